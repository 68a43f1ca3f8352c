/*
 * Runs the daily card game from the gallery button through shuffle, pick and payout, with the
 * clock and the sponsor breaks under the tests' control. StartWith writes a save of 40 coins,
 * starts the game and swaps in recording services, so it comes before anything that touches the
 * recorders. After that the tests open the panel, shuffle, tap a card by its place on the screen
 * and let game time run until the reward and the day's record are due.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>

#include "core/GameController.h"
#include "core/TimeDifference.h"
#include "interface/UIController.h"
#include "platform/physics/HingeJoint.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/services/NullAds.h"
#include "platform/services/Services.h"
#include "platform/ui/CanvasGroup.h"
#include "rewards/CardObj.h"
#include "rewards/DailyCardGame.h"
#include "support/FixedClock.h"
#include "support/GameFixture.h"

namespace bw {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

class DailyCardGameTest : public GameFixture {
protected:
    void StartWith(const std::string& extraStats = "") {
        folder.Write("StatData.json", R"({"PLAYERNAME":"ROWAN","SET_NAME":true,"COINS":40)" + extraStats + "}");
        StartAndLoad();
        Advance(1.0);
        Services::Install(Services::Null(&recorders));
    }
    DailyCardGame& cards() const { return *controller().scene().FindObjectOfType<DailyCardGame>(true); }
    // Taps the card where the player sees it.
    void TapCard(int index) {
        const Transform& card = *cards().Cards[static_cast<size_t>(index)]->CardTransform;
        const glm::vec3 screen = controller().CanvasCam->WorldToScreenPoint(card.position());
        TapAt({screen.x, screen.y});
    }
    // Seconds from the shuffle until the cards can be picked.
    float ShuffleUntilPickable() {
        Tap("ShuffleCardsButton");
        float seconds = 3.0f * frameSeconds;
        // Ten seconds ends the wait if the cards never become pickable; the result then exceeds
        // the 5.1 s limit and fails the timing check instead of hanging the test.
        while (!cards().SelectCardText->activeSelf() && seconds < 10.0f) {
            Advance(frameSeconds);
            seconds += frameSeconds;
        }
        return seconds;
    }

    FixedClock clock{sys_days{2026y / 12 / 21} + 18h};
    NullServiceRecorders recorders;
};

// At three frame rates: the cards spin for their random time and settle with their backs to the player,
// the tapped card's amount is paid and nothing else, and the day is recorded.
TEST_F(DailyCardGameTest, AGamePaysExactlyTheTappedCardAndRecordsTheDay) {
    // The step is set before StartWith and the save is written afresh in every pass, so each one
    // begins with 40 coins and an unused day.
    for (float step : {1.0f / 20.0f, 1.0f / 60.0f, 1.0f / 144.0f}) {
        SCOPED_TRACE(step);
        frameSeconds = step;
        StartWith();
        Tap("PlayCardsButton");
        Advance(0.5);
        EXPECT_TRUE(controller().CanvasCam->enabled()) << "the cards stand in front of the interface";
        TapCard(3);
        EXPECT_EQ(cards().AmountToReward, 0) << "no picking before the shuffle";
        const float seconds = ShuffleUntilPickable();
        // The shuffle lasts a random 3.9 to 5.1 s; the 0.1 s allowed on either side is two frames
        // at the slowest rate, 20 a second.
        EXPECT_GE(seconds, 3.9f - 0.1f);
        EXPECT_LE(seconds, 5.1f + 0.1f);
        EXPECT_FALSE(cards().CloseButton->activeSelf());
        for (const Ref<CardObj>& card : cards().Cards) {
            // The remainder folds whole turns away into -180 to 180: a joint at 725 degrees gives
            // 5 and one at 355 gives -5, and both pass the 12 degree limit.
            EXPECT_LT(std::abs(std::remainder(card->Joint->angle(), 360.0f)), 12.0f)
                << card->gameObject().name << " rests with its back to the player";
        }
        const int amount = cards().Cards[3]->AmountToBeRewarded;
        TapCard(3);
        // This tap comes when card 3 is already chosen; were it taken as well, the payout would no
        // longer match card 3's amount alone.
        TapCard(1);
        Advance(2.0);
        EXPECT_EQ(GameController::COINS, 40) << "paid after the flight";
        Advance(2.6);
        EXPECT_EQ(GameController::COINS, 40 + amount);
        EXPECT_EQ(cards().AmountToReward, amount);
        EXPECT_TRUE(GameController::StatData_Current->DAILY_PLAYING_CARDS_DONE);
        EXPECT_EQ(GameController::StatData_Current->LAST_TIMESTAMP_CARDS, FixedClock::StampAt(clock.now));
        Advance(1.0);
        EXPECT_FALSE(controller().CanvasCam->enabled());
        EXPECT_EQ(ui().DAILYCARDSPANEL->alpha(), 0.0f);
        // A copy left behind could answer to the same name, so the search must come back with the
        // original.
        EXPECT_EQ(controller().scene().Find("Card3", true), cards().CardGOs[3].Get()) << "the copies are gone";
        EXPECT_FLOAT_EQ(controller().PlayCardsButton->alpha(), 0.3f);
        EXPECT_EQ(controller().Cards24Icon->alpha(), 1.0f);
        EXPECT_FALSE(CanTap("PlayCardsButton"));
        FlushSaves();
        EXPECT_EQ(ReadRecord("StatData.json")["COINS"], 40 + amount);
        app.reset();
    }
}

TEST_F(DailyCardGameTest, TheChosenCardFliesToTheFrontAndTheOthersVanish) {
    StartWith();
    Tap("PlayCardsButton");
    Advance(0.5);
    ShuffleUntilPickable();
    TapCard(0);
    Advance(2.6);
    const Camera& camera = *controller().CanvasCam;
    int shown = 0;
    float chosenDepth = 0.0f, otherDepth = 0.0f;
    for (CardObj* copy : controller().scene().FindObjectsOfType<CardObj>(false)) {
        if (copy->Canvas->alpha() > 0.0f) ++shown;
        // The copies are told apart by amount, so card 0's amount must differ from the others'.
        // otherDepth ends up with the last other card visited, and the smaller depth is nearer to
        // the camera.
        const float depth = camera.WorldToScreenPoint(copy->transform().position()).z;
        (copy->AmountToBeRewarded == cards().Cards[0]->AmountToBeRewarded ? chosenDepth : otherDepth) = depth;
    }
    EXPECT_EQ(shown, 1) << "the other faces went one after another";
    EXPECT_LT(chosenDepth, otherDepth - 2.0f) << "the chosen card is in front";
}

TEST_F(DailyCardGameTest, ClosingBeforeAGameLeavesTheDayUnused) {
    StartWith();
    recorders.ads->ready = false;
    Tap("PlayCardsButton");
    Advance(0.5);
    Tap("ShuffleCardsButton");
    // Longer than the slowest shuffle of 5.1 s, so a shuffle that had started would have shown the
    // text by now.
    Advance(6.0);
    EXPECT_FALSE(cards().SelectCardText->activeSelf()) << "no break, no shuffle";
    Tap("DAILYCARDSPANELCloseButton");
    Advance(0.5);
    EXPECT_FALSE(controller().CanvasCam->enabled());
    EXPECT_FALSE(cards().CardGOs[0]->activeSelf());
    EXPECT_FALSE(GameController::StatData_Current->DAILY_PLAYING_CARDS_DONE);
    EXPECT_TRUE(CanTap("PlayCardsButton"));
}

}  // namespace
}  // namespace bw
