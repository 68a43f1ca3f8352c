/*
 * Spins the fortune wheel from the gallery under a fixed clock and follows the outcome into coins,
 * unlocks, presents and the saved day. The wheel's draw is seeded from the clock's millisecond, so
 * AimAt picks the sector by setting the clock and has to come before the spin. StartWith loads a
 * save of 100 coins and installs the recording services, whose ads decide whether a spin is
 * granted. SpinFromTheGallery leaves off as soon as the disc turns, and the tests that use it time
 * their checks from there.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>

#include "core/GameController.h"
#include "core/PlatformData.h"
#include "core/TimeDifference.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/services/NullAds.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "presentation/TableAndLightingThemer.h"
#include "rewards/FortuneWheelManager.h"
#include "support/FixedClock.h"
#include "support/GameFixture.h"

namespace bw {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

class FortuneWheelTest : public GameFixture {
protected:
    // extraStats is pasted into the JSON object after COINS, so it must be empty or start with a
    // comma.
    void StartWith(const std::string& extraStats = "") {
        folder.Write("StatData.json", R"({"PLAYERNAME":"WREN","SET_NAME":true,"COINS":100)" + extraStats + "}");
        StartAndLoad();
        Advance(1.0);
        Services::Install(Services::Null(&recorders));
    }
    // The clock's millisecond reseeds the wheel's draw: the one that stops the wheel on `angle`.
    static int MillisecondFor(float angle) {
        for (int ms = 0; ms < 1000; ++ms) {
            // Repeats the wheel's own seed and first draw, so it has to stay in step with how the
            // manager draws; the first matching millisecond wins. Angles are compared exactly
            // because the tests pass values that stand in the table, and an angle the table lacks
            // fails the test.
            Random::InitState(static_cast<uint32_t>(ms));
            const int entry = Random::Range(0, static_cast<int>(FortuneWheelManager::kSectorTable.size()));
            if (FortuneWheelManager::kSectorTable[static_cast<size_t>(entry)] == angle) return ms;
        }
        ADD_FAILURE() << "no millisecond draws " << angle;
        return 0;
    }
    // day lies on a whole second, so the sum's millisecond part is exactly the one found.
    void AimAt(float angle) { clock.now = day + milliseconds(MillisecondFor(angle)); }
    FortuneWheelManager& wheel() const { return dynamic_cast<FortuneWheelManager&>(*controller().FortuneWheel); }
    // Opens the wheel from the gallery and pays for a spin; returns once the disc turns.
    void SpinFromTheGallery() {
        Tap("SpinWheelButton");
        Advance(0.5);
        Tap("TurnWheelButton");
        // The spin starts once the break has been granted, which may take some frames after the
        // tap; the wait gives up after 20.
        for (int i = 0; i < 20 && !wheel()._isStarted; ++i) Advance(frameSeconds);
        ASSERT_TRUE(wheel()._isStarted);
    }
    // The disc's turn in (-180, 180] degrees.
    float DiscAngle() const { return std::remainder(wheel().Circle->transform().localEulerAngles().z, 360.0f); }
    int UnlockedKnives() const {
        int count = 0;
        for (bool unlocked : controller()
                                 .scene()
                                 .FindObjectOfType<TableAndLightingThemer>(true)
                                 ->PlatformData_Current->Knife_Is_Unlocked)
            count += unlocked ? 1 : 0;
        return count;
    }

    system_clock::time_point day = sys_days{2026y / 12 / 21} + 10h;
    // Members are initialised in order of declaration, so day must stay above the clock that
    // starts from it.
    FixedClock clock{day};
    NullServiceRecorders recorders;
};

TEST_F(FortuneWheelTest, StopAngleIsTheRemainderWithTheTargetsSign) {
    // 2160 is six full turns, which leaves 0; 1845 is five turns and 45; 2070 is five turns and
    // 270, which stays -270 and is not folded to 90.
    EXPECT_EQ(FortuneWheelManager::StopAngle(-2160.0f), 0);
    EXPECT_EQ(FortuneWheelManager::StopAngle(-1845.0f), -45);
    EXPECT_EQ(FortuneWheelManager::StopAngle(-(270.0f + 1800.0f)), -270);
}

// A coin sector, at three frame rates: the spin takes four seconds and stops in the first frame past them,
// the disc rests on the sector, the coins are paid and the day's spin is recorded.
TEST_F(FortuneWheelTest, ASpinOnANewDayPaysItsSectorsCoinsAndRecordsTheDay) {
    for (float step : {1.0f / 20.0f, 1.0f / 60.0f, 1.0f / 144.0f}) {
        SCOPED_TRACE(step);
        frameSeconds = step;
        AimAt(90.0f);
        StartWith();
        EXPECT_FLOAT_EQ(controller().SpinWheelButton->alpha(), 1.0f);
        SpinFromTheGallery();
        EXPECT_EQ(wheel().CloseBtn->alpha(), 0.0f) << "no leaving a turning wheel";
        EXPECT_FALSE(wheel().TurnButton->interactable);
        int frames = 0;
        while (wheel()._isStarted && frames < 1000) {
            Advance(step);
            ++frames;
            if (frames == static_cast<int>(2.0f / step))
                EXPECT_EQ(GameController::COINS, 100) << "nothing paid mid-spin";
        }
        // The spin counts from the frame after the one the break's grant started it in.
        const float seconds = static_cast<float>(frames) * step;
        EXPECT_GT(seconds, FortuneWheelManager::kSpinSeconds);
        // At 20 frames a second, 80 frames make four seconds, which is not yet past them, so the
        // wheel stops on the 81st at 4.05 s. The extra 1e-4 absorbs float rounding.
        EXPECT_LE(seconds, FortuneWheelManager::kSpinSeconds + step + 1e-4f);
        // Five full turns, 1800 degrees, plus the sector's 90, turned negatively: -1890, which
        // comes to rest at -90.
        EXPECT_EQ(wheel()._finalAngle, -(90.0f + 1800.0f));
        EXPECT_NEAR(DiscAngle(), -90.0f, 0.01f) << "the disc rests on the sector under the pointer";
        EXPECT_EQ(GameController::COINS, 350);
        EXPECT_EQ(wheel().CoinsDeltaText->text, "+250");
        EXPECT_TRUE(wheel().CoinsDeltaText->gameObject().activeSelf());
        EXPECT_TRUE(controller().lastPresentStuff) << "the coins come in a present";
        EXPECT_TRUE(GameController::StatData_Current->DAILY_SPIN_WHEEL_DONE);
        EXPECT_EQ(GameController::StatData_Current->LAST_TIMESTAMP_WHEEL, FixedClock::StampAt(clock.now));
        EXPECT_EQ(wheel().ComebackTomorrowForMoreBtn->alpha(), 1.0f);
        EXPECT_EQ(wheel().TurnButtonCG->alpha(), 0.0f);
        Advance(1.1);
        EXPECT_FALSE(wheel().CoinsDeltaText->gameObject().activeSelf());
        EXPECT_TRUE(wheel().CloseBtn->interactable) << "the close control fades in within about a second";
        FlushSaves();
        EXPECT_EQ(ReadRecord("StatData.json")["COINS"], 350);
        EXPECT_EQ(ReadRecord("StatData.json")["DAILY_SPIN_WHEEL_DONE"], true);
        EXPECT_FALSE(CanTap("TurnWheelButton")) << "one spin a day";
        Tap("FORTUNEWHEELCloseButton");
        Advance(0.5);
        EXPECT_FLOAT_EQ(controller().SpinWheelButton->alpha(), 0.3f);
        EXPECT_EQ(controller().Wheel24Icon->alpha(), 1.0f);
        EXPECT_FALSE(CanTap("SpinWheelButton"));
        app.reset();
    }
}

TEST_F(FortuneWheelTest, AnItemSectorUnlocksALockedKnifeInAPresentThatCloses) {
    AimAt(45.0f);
    StartWith();
    const int knives = UnlockedKnives();
    SpinFromTheGallery();
    Advance(4.1);
    EXPECT_EQ(UnlockedKnives(), knives + 1);
    EXPECT_EQ(GameController::COINS, 100);
    EXPECT_NEAR(DiscAngle(), -45.0f, 0.01f);
    EXPECT_TRUE(controller().lastPresentStuff);
    EXPECT_TRUE(GameController::StatData_Current->DAILY_SPIN_WHEEL_DONE);
    // The present appears at about 4 s, so this stands about 6.4 s after it, just short of the
    // close; the next second takes it to 7.4 s.
    Advance(6.3);
    EXPECT_TRUE(controller().lastPresentStuff);
    Advance(1.0);
    EXPECT_FALSE(controller().lastPresentStuff) << "the gift's present closes 6.5 s after it appeared";
}

TEST_F(FortuneWheelTest, NothingLeftOfTheKindShowsTheBoxThenPaysItsCoins) {
    AimAt(45.0f);
    StartWith();
    // Goes in after StartWith, once the data is loaded. With no knife left locked, the 45 degree
    // sector that gives a knife in the test above pays 200 coins here, taking 100 to 300.
    controller().scene().FindObjectOfType<TableAndLightingThemer>(true)->PlatformData_Current->Knife_Is_Unlocked.fill(
        true);
    SpinFromTheGallery();
    Advance(4.5);
    EXPECT_EQ(wheel().AlreadyUnlockedBox->alpha(), 1.0f);
    EXPECT_EQ(wheel().AlreadyUnlockedBox_Message->text, "You Have Already\nUnlocked\nAll Knives");
    EXPECT_EQ(wheel().AlreadyUnlockedBox_CoinAmount->text, "200");
    EXPECT_FALSE(GameController::StatData_Current->DAILY_SPIN_WHEEL_DONE) << "recorded when the box has gone";
    // Moves the clock on while the box is showing, so the stamp checked below tells the moment the
    // box went from the moment the wheel stopped.
    clock.now += 3s;
    Advance(2.7);
    EXPECT_EQ(GameController::COINS, 300);
    EXPECT_TRUE(GameController::StatData_Current->DAILY_SPIN_WHEEL_DONE);
    EXPECT_EQ(GameController::StatData_Current->LAST_TIMESTAMP_WHEEL, FixedClock::StampAt(clock.now));
}

TEST_F(FortuneWheelTest, WithoutASponsorBreakNothingTurnsAndNothingIsSaved) {
    StartWith();
    recorders.ads->ready = false;
    Tap("SpinWheelButton");
    Advance(0.5);
    Tap("TurnWheelButton");
    // Longer than a whole four-second spin, so a disc that had turned would have given its prize
    // and recorded the day by now.
    Advance(5.0);
    EXPECT_FALSE(wheel()._isStarted);
    EXPECT_NEAR(DiscAngle(), 0.0f, 0.01f);
    EXPECT_FALSE(GameController::StatData_Current->DAILY_SPIN_WHEEL_DONE);
    EXPECT_EQ(GameController::COINS, 100);
    EXPECT_TRUE(CanTap("TurnWheelButton")) << "the player may try again";
}

// The daily check runs again on every return to the gallery: a day that turns while the game runs opens
// the used button without a restart.
TEST_F(FortuneWheelTest, AUsedWheelWaitsForANewDayWhichAReturnToTheGalleryShows) {
    StartWith(R"(,"DAILY_SPIN_WHEEL_DONE":true,"LAST_TIMESTAMP_WHEEL":")" + FixedClock::StampAt(day - 10h) + "\"");
    EXPECT_FLOAT_EQ(controller().SpinWheelButton->alpha(), 0.3f);
    EXPECT_FALSE(CanTap("SpinWheelButton"));
    // The stamp was 10 hours old when the game started, which kept the wheel closed; now it is 23
    // hours and 1 minute old, which counts as a new day.
    clock.now = day + 13h + 1min;
    Tap("NewToyButton");
    Advance(0.5);
    Tap("BackToGalleryButton");
    Advance(0.5);
    EXPECT_FLOAT_EQ(controller().SpinWheelButton->alpha(), 1.0f);
    EXPECT_EQ(controller().Wheel24Icon->alpha(), 0.0f);
    // The daily check itself writes the new stamp, with no spin taken.
    EXPECT_EQ(GameController::StatData_Current->LAST_TIMESTAMP_WHEEL, FixedClock::StampAt(clock.now));
    EXPECT_TRUE(CanTap("SpinWheelButton"));
}

}  // namespace
}  // namespace bw
