// Once-a-day availability of the card game and the wheel, and the box of three daily tasks.
#include <algorithm>

#include "core/GameController.h"
#include "core/TimeDifference.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace bw {
namespace {

// Compared with "greater than": 22 whole hours still belong to the same day, 23 begin a new one.
constexpr int kNewDayAfterHours = 22;
constexpr int kTaskReward = 100;
constexpr double kRewardsAfterSeconds = 3.0;
constexpr float kCloseBlockSeconds = 3.0f;
constexpr int kFirstTaskLevels = 3;
constexpr int kSecondTaskLevels = 6;

void Show(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// A missing object counts as not shown.
bool Shown(const Ref<GameObject>& object) { return object && object->activeSelf(); }

}  // namespace

void GameController::CheckDailyData() {
    if (!StatData_Current) return;
    StatData& stats = *StatData_Current;
    CheckDailyFeature(stats.LAST_TIMESTAMP_CARDS, stats.DAILY_PLAYING_CARDS_DONE, PlayCardsButton.Get(),
                      Cards24Icon.Get());
    CheckDailyFeature(stats.LAST_TIMESTAMP_WHEEL, stats.DAILY_SPIN_WHEEL_DONE, SpinWheelButton.Get(),
                      Wheel24Icon.Get());
}

void GameController::CheckDailyFeature(std::string& stamp, bool done, CanvasGroup* button, CanvasGroup* badge) {
    const int hours = TimeDifference::CheckTimeDifference(stamp);
    // Played 5 hours ago, the feature waits: its button is dimmed and its badge visible. Not
    // played yet, or 23 hours after the stamp, the button opens and the badge is hidden. The hours
    // are read before the stamp is renewed, so this call still judges by the old gap.
    const bool waiting = hours <= kNewDayAfterHours && done;
    if (hours > kNewDayAfterHours) TimeDifference::SaveCurrentTime(stamp);
    if (button) {
        if (waiting) {
            UI->SemiTransDisablePanel(button);
        } else {
            UI->OpenNormalPanel(button);
        }
    }
    if (badge) badge->SetAlpha(waiting ? 1.0f : 0.0f);
}

bool GameController::DailyTaskConditionMet(int num) {
    if (!StatData_Current) return false;
    switch (num) {
        case 0:
            // More than 3 - 1 means that the third completed level meets the task.
            return StatData_Current->DAILY_NO_OF_CHALLENGES > kFirstTaskLevels - 1;
        case 1:
            return StatData_Current->DAILY_NO_OF_CHALLENGES > kSecondTaskLevels - 1;
        case 2:
            return StatData_Current->DAILY_WATCHED_ADS > 0;
        default:
            return false;
    }
}

void GameController::UpdateDailyBox() {
    if (!StatData_Current) return;
    StatData& stats = *StatData_Current;
    const float levels = static_cast<float>(stats.DAILY_NO_OF_CHALLENGES);
    // The division is done in float: 2 levels fill the first bar to about 0.67 and the second to
    // about 0.33.
    const float fills[kDailyTasks] = {levels / kFirstTaskLevels, levels / kSecondTaskLevels,
                                      stats.DAILY_WATCHED_ADS > 0 ? 1.0f : 0.0f};
    for (int i = 0; i < kDailyTasks; ++i) {
        if (ChallengeProgressSlider[i]) ChallengeProgressSlider[i]->SetFillAmount(fills[i]);
    }
    Show(AllChallengesCompleted, std::all_of(stats.DAILYTASKSFINISHED.begin(), stats.DAILYTASKSFINISHED.end(),
                                             [](bool finished) { return finished; }));
    // Holds payments back just after loading. A task that finishes in that time gets its tick and
    // finished flag now, and a later call pays it through the last branch below.
    const bool rewardsAllowed = Time::timeSinceLevelLoad > kRewardsAfterSeconds;
    for (int i = 0; i < kDailyTasks; ++i) {
        Show(Challenge_ToRewardText[i], !stats.TASKS_REWARDED[i]);
        Show(Challenge_RewardedText[i], stats.TASKS_REWARDED[i]);
        // The tick's visibility is part of the state. A finished task from the records first only
        // gets its tick back; if it is still unpaid, a following call finds the tick shown and
        // pays.
        if (!Shown(ChallengeDoneTick[i])) {
            if (stats.DAILYTASKSFINISHED[i]) {
                Show(ChallengeDoneTick[i], true);
            } else if (DailyTaskConditionMet(i)) {
                Show(ChallengeDoneTick[i], true);
                stats.DAILYTASKSFINISHED[i] = true;
                if (rewardsAllowed) {
                    if (!stats.TASKS_REWARDED[i]) {
                        PayDailyTask(i);
                    } else {
                        SaveStatData();
                    }
                }
            }
        } else if (!stats.TASKS_REWARDED[i] && rewardsAllowed) {
            PayDailyTask(i);
        }
    }
}

// Needs loaded records; UpdateDailyBox has tested for them before it calls this.
void GameController::PayDailyTask(int task) {
    DailyTasksBlockClosingBoxDuringReward();
    Show(ChallengeRewardEffect[task], true);
    // Set before the coins change, so a save or a refresh of the box reached from UpdateCoins
    // already finds the task paid and cannot pay it twice.
    StatData_Current->TASKS_REWARDED[task] = true;
    UpdateCoins(COINS + kTaskReward);
    Snd->PlayOneShot(Snd->SpinWheelCoins);
}

void GameController::DailyTasksBlockClosingBoxDuringReward() {
    // When two tasks are paid in one pass, the first routine would free the buttons too early;
    // restarting it counts the 3 seconds from the last payment.
    DailyTasksCloseBtn_CR.Stop();
    DailyTasksCloseBtn_CR = StartRoutine(DailyTasksCloseBtn_DisableEnable());
}

Routine GameController::DailyTasksCloseBtn_DisableEnable() {
    for (const Ref<Button>& button : CloseDailyTasksButton) {
        if (button) button->interactable = false;
    }
    // A routine stopped during this wait leaves the buttons off, so whoever stops it must start a
    // new one to turn them on again.
    co_await WaitSeconds(kCloseBlockSeconds);
    for (const Ref<Button>& button : CloseDailyTasksButton) {
        if (button) button->interactable = true;
    }
}

}  // namespace bw
