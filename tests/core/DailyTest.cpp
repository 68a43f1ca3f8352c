/*
 * Runs the game on a clock that the tests set, to check when the daily games open again and when
 * daily tasks pay out. A test sets the time, writes a StatData.json and starts the game, in that
 * order, because loading reads both. It then looks at the controller's widgets, the live record
 * and the saved file.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "core/GameController.h"
#include "core/TimeDifference.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "support/GameFixture.h"

namespace bw {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

class DailyTest : public GameFixture {
protected:
    void SetUp() override {
        // The lambda reads the fixture's own field, so a later change to now reaches the game at
        // once. TearDown has to clear it, or it would outlive the fixture it points to.
        TimeDifference::Now = [this] { return now; };
    }
    void TearDown() override { TimeDifference::Now = nullptr; }
    std::string StampAt(system_clock::time_point t) const {
        // Cuts the time to the tick precision of the stored stamps, so the strings can be compared
        // directly.
        return TimeDifference::Encode(time_point_cast<TimeDifference::Ticks>(t));
    }
    void StartWith(const std::string& statsJson) {
        folder.Write("StatData.json", statsJson);
        StartAndLoad();
    }
    // A fixed instant keeps the results independent of the real clock. It must be declared before
    // now, which is initialised from it.
    system_clock::time_point tenOClock = sys_days{2026y / 12 / 20} + 10h;
    system_clock::time_point now = tenOClock;
};

TEST_F(DailyTest, FirstStartStampsBothGamesAndShowsNoBadge) {
    StartAndLoad();
    EXPECT_EQ(GameController::StatData_Current->LAST_TIMESTAMP_CARDS, StampAt(now));
    EXPECT_EQ(GameController::StatData_Current->LAST_TIMESTAMP_WHEEL, StampAt(now));
    EXPECT_EQ(controller().Cards24Icon->alpha(), 0.0f);
    EXPECT_EQ(controller().Wheel24Icon->alpha(), 0.0f);
    EXPECT_EQ(ReadRecord("StatData.json")["LAST_TIMESTAMP_CARDS"], StampAt(now));
}

TEST_F(DailyTest, PlayedGameWaitsUntilMoreThanTwentyTwoRoundedHours) {
    struct Case {
        minutes later;
        bool usable;
    };
    // The wait is rounded to whole hours and must exceed 22: 22 h 30 min still counts as 22, while
    // 22 h 31 min rounds to 23 and opens the game.
    const Case cases[] = {{10h, false}, {22h + 30min, false}, {22h + 31min, true}, {23h, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.later.count());
        now = tenOClock + c.later;
        // The wheel is stamped with the current time and not marked as played, so only the cards'
        // wait varies between cases.
        StartWith(R"({"SET_NAME":true,"DAILY_PLAYING_CARDS_DONE":true,"LAST_TIMESTAMP_CARDS":")" + StampAt(tenOClock) +
                  R"(","LAST_TIMESTAMP_WHEEL":")" + StampAt(now) + "\"}");
        Advance(0.5);  // the usable button has popped in
        CanvasGroup& button = *controller().PlayCardsButton;
        EXPECT_FLOAT_EQ(button.alpha(), c.usable ? 1.0f : 0.3f);
        EXPECT_EQ(button.interactable, c.usable);
        EXPECT_EQ(controller().Cards24Icon->alpha(), c.usable ? 0.0f : 1.0f);
        // Opening the game renews its stamp; while it is still waiting the old stamp must stay, or
        // each start would put the wait back to the beginning.
        EXPECT_EQ(GameController::StatData_Current->LAST_TIMESTAMP_CARDS, StampAt(c.usable ? now : tenOClock));
        EXPECT_EQ(controller().Wheel24Icon->alpha(), 0.0f) << "the wheel was never played";
        // Ends this run so that the next case loads its own record.
        app.reset();
    }
}

TEST_F(DailyTest, TaskRewardsArePaidOnlyAfterTheFirstSecondsAndOnce) {
    StartWith(R"({"SET_NAME":true,"DAILY_NO_OF_CHALLENGES":4,"DAILY_WATCHED_ADS":1})");
    GameController& gc = controller();
    EXPECT_EQ(gc.ChallengeProgressSlider[0]->fillAmount(), 1.0f);
    // Four challenges out of the six needed, so task 1 stays unfinished while 0 and 2 are
    // complete.
    EXPECT_NEAR(gc.ChallengeProgressSlider[1]->fillAmount(), 4.0f / 6.0f, 1e-6f);
    EXPECT_TRUE(gc.ChallengeDoneTick[0]->activeSelf());
    EXPECT_FALSE(gc.ChallengeDoneTick[1]->activeSelf());
    EXPECT_TRUE(GameController::StatData_Current->DAILYTASKSFINISHED[0]);
    EXPECT_FALSE(GameController::StatData_Current->TASKS_REWARDED[0]) << "nothing is paid at start-up";
    // Later checks measure the gain from here, whatever the starting balance is.
    const int coins = GameController::COINS;

    Advance(3.1);
    gc.UpdateDailyBox();
    EXPECT_EQ(GameController::COINS, coins + 200) << "tasks 0 and 2 in one update";
    EXPECT_TRUE(gc.ChallengeRewardEffect[0]->activeSelf());
    EXPECT_FALSE(gc.Challenge_RewardedText[2]->activeSelf()) << "the texts follow at the next refresh";
    gc.UpdateDailyBox();
    EXPECT_TRUE(gc.Challenge_RewardedText[2]->activeSelf());
    EXPECT_FALSE(gc.Challenge_ToRewardText[2]->activeSelf());
    EXPECT_EQ(GameController::COINS, coins + 200) << "paid once";
    EXPECT_FALSE(gc.CloseDailyTasksButton[0]->interactable);
    // The close buttons unlock about three seconds after the payout: still locked at 2.9 s, open
    // at 3.1 s.
    Advance(2.9);
    EXPECT_FALSE(gc.CloseDailyTasksButton[1]->interactable);
    Advance(0.2);
    EXPECT_TRUE(gc.CloseDailyTasksButton[1]->interactable);

    gc.UpdateDailyBox();
    EXPECT_EQ(GameController::COINS, coins + 200);
    // The paid flags must reach the saved file, as they are what stops a second payout after a
    // restart.
    EXPECT_EQ(ReadRecord("StatData.json")["TASKS_REWARDED"], nlohmann::ordered_json::array({true, false, true}));
    // The tasks are numbered 0 to 2, so an index past the end must simply give false.
    EXPECT_FALSE(GameController::DailyTaskConditionMet(3));
}

}  // namespace
}  // namespace bw
