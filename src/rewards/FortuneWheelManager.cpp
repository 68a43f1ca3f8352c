/*
 * Runs the wheel from opening the panel to the end of the day's spin. The sector is drawn before
 * the disc moves: TurnWheelAfterWatchingAd fixes _finalAngle, Update only eases the disc towards
 * it, and GiveAwardByAngle reads the reward back from the same angle. Coin sectors are paid here,
 * while gift sectors go to GameController::RandomAward. RewardCoins, SetGiftBoxForAward and
 * ShowAlreadyUnlockedBox all lead to ComeTomorrowFinalState, which records the day and brings the
 * close button back. _isStarted marks a running spin.
 */
#include "rewards/FortuneWheelManager.h"

#include <algorithm>
#include <cmath>

#include "core/GameController.h"
#include "core/MyUtils.h"
#include "core/StringConstants.h"
#include "core/TextFormat.h"
#include "core/TimeDifference.h"
#include "interface/UIController.h"
#include "platform/anim/Animator.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/SoundManager.h"
#include "rewards/AdmobManager.h"

namespace bw {
namespace {

constexpr float kTurningButtonAlpha = 0.5f;
constexpr float kCoinsDeltaSeconds = 1.0f;
constexpr float kAlreadyUnlockedSeconds = 3.0f;
constexpr float kUnboxSoundSeconds = 1.5f;
// Counted from the unbox sound, so a gift stays for 1.5 + 5 = 6.5 seconds before
// CloseGiftAfterAwardObject hides it.
constexpr float kGiftShownSeconds = 5.0f;
constexpr float kCloseFadePerSecond = 1.0f;
// ShowAlreadyUnlockedBox fills {0} with its Message.
constexpr const char* kAlreadyUnlockedMessage = "You Have Already\nUnlocked\nAll {0}";

// Smootherstep: no speed at either end.
float Smootherstep(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // Half the time gives half the way: t = 0.5 yields 0.125 * (0.5 * (3 - 15) + 10) = 0.5.
    return t * t * t * (t * (6.0f * t - 15.0f) + 10.0f);
}

// Visibility and use are set apart, so a group can be seen without taking taps or blocking what
// lies behind it.
void SetShown(CanvasGroup* group, float alpha, bool usable) {
    if (!group) return;
    group->SetAlpha(alpha);
    group->interactable = usable;
    group->blocksRaycasts = usable;
}

}  // namespace

// fmod keeps the sign of its first argument: -1845 gives -45, and -2160, the target for the
// table's 360, gives 0. The cases in GiveAwardByAngle are therefore zero or negative.
int FortuneWheelManager::StopAngle(float finalAngle) { return static_cast<int>(std::fmod(finalAngle, 360.0f)); }

// The controls are reset before the panel shows, so it does not open with the state the last spin
// left.
void FortuneWheelManager::OpenWheelPanel() {
    OnPanelOpened();
    GC->UI->OpenNormalPanel(Panel.Get());
}

void FortuneWheelManager::OnPanelOpened() {
    if (GlowRingAnim) GlowRingAnim->SetBool(StringConstants::GlowRing, false);
    TurnButton->interactable = true;
    SetTurnButtonAlpha(1.0f);
    MyUtils::EnableCG(TurnButtonCG.Get());
    MyUtils::DisableCG(ComebackTomorrowForMoreBtn.Get());
    MyUtils::EnableCG(CloseBtn.Get());
    // The disc starts the next spin where the last one stopped.
    Circle->transform().SetLocalEulerAngles({0.0f, 0.0f, _startAngle});
}

// A tap during a spin is dropped here, before a sponsor break is requested.
void FortuneWheelManager::TurnWheel() {
    if (_isStarted) return;
    Ads->PrepareAndShowRewardedVideoType(static_cast<int>(AdmobManager::TypeOfRewardAd::FortuneWheelSpin));
}

void FortuneWheelManager::TurnWheelAfterWatchingAd() {
    if (GlowRingAnim) GlowRingAnim->SetBool(StringConstants::GlowRing, true);
    MyUtils::DisableCG(CloseBtn.Get());
    Snd->PlayOneShot(Snd->FWSpinButton);
    Snd->PlayOneShot(Snd->SpinWheelStart);
    Snd->PlayOneShot(Snd->StartBonusSpin);
    TurnButton->interactable = false;
    _currentLerpRotationTime = 0.0f;
    _sectorsAngles = kSectorTable;
    Random::InitState(static_cast<uint32_t>(TimeDifference::CurrentMillisecond()));
    // The gift angles 45, 135, 225 and 315 stand twice in the table and the coin angles once, so 8
    // of the 12 entries lead to a gift.
    const float drawn = _sectorsAngles[static_cast<size_t>(Random::Range(0, static_cast<int>(_sectorsAngles.size())))];
    _isStarted = true;
    // 1800 degrees are five whole turns, which lengthen the spin without changing the sector. A
    // drawn 45 gives -1845, and StopAngle turns that back into -45.
    _finalAngle = -(drawn + kFullTurns);
    // Clears a coin count still showing from an earlier payment; its one second is over well
    // before the four-second spin ends.
    StartRoutine(HideCoinsDelta());
}

void FortuneWheelManager::Update() {
    if (!_isStarted) return;
    // Repeated on each frame of the spin because OnPanelOpened enables the button and would
    // otherwise leave it usable if the panel were opened again mid-spin.
    TurnButton->interactable = false;
    SetTurnButtonAlpha(kTurningButtonAlpha);
    _currentLerpRotationTime += Time::deltaTime;
    if (_currentLerpRotationTime > kSpinSeconds) {
        _currentLerpRotationTime = kSpinSeconds;
        // Cleared in the frame that gives the award, so the next Update returns early and one spin
        // pays once.
        _isStarted = false;
        // Drops the whole turns but keeps the disc's orientation: after -1845 the next spin starts
        // from -45. Without this the start would lie near the next target and the disc would
        // hardly move.
        _startAngle = static_cast<float>(StopAngle(_finalAngle));
        GiveAwardByAngle();
        // Started after the award, which may just have shown the coin count, so the count stays up
        // for about a second.
        StartRoutine(HideCoinsDelta());
        // The disc rests exactly on the target in the stopping frame, before the next spin counts from it.
        Circle->transform().SetLocalEulerAngles({0.0f, 0.0f, _finalAngle});
        return;
    }
    const float t = _currentLerpRotationTime / kSpinSeconds;
    const float angle = _startAngle + (_finalAngle - _startAngle) * Smootherstep(t);
    Circle->transform().SetLocalEulerAngles({0.0f, 0.0f, angle});
}

void FortuneWheelManager::GiveAwardByAngle() {
    if (GlowRingAnim) GlowRingAnim->SetBool(StringConstants::GlowRing, false);
    using From = GameController::RandomRewardFrom;
    // Every value in kSectorTable needs a case here. An unmatched angle grants nothing and never
    // reaches ComeTomorrowFinalState, so the close button hidden at the start of the spin would
    // stay hidden.
    switch (StopAngle(_finalAngle)) {
        case 0:
            RewardCoins(80);
            break;
        case -90:
            RewardCoins(250);
            break;
        case -180:
            RewardCoins(160);
            break;
        case -270:
            RewardCoins(130);
            break;
        case -45:
            GC->RandomAward(1, From::FortuneWheel);
            break;
        case -135:
            GC->RandomAward(3, From::FortuneWheel);
            break;
        case -225:
            GC->RandomAward(2, From::FortuneWheel);
            break;
        case -315:
            GC->RandomAward(0, From::FortuneWheel);
            break;
        default:
            break;
    }
}

void FortuneWheelManager::RewardCoins(int awardCoins) {
    PayCoins(awardCoins);
    // Passes 0 because the coins are already paid; any other amount would be paid a second time.
    StartRoutine(ComeTomorrowFinalState(0));
}

void FortuneWheelManager::PayCoins(int awardCoins) {
    Snd->PlayOneShot(Snd->SpinWheelCoins);
    // UpdateCoins is given the new total, not the difference: 500 coins and an award of 80 pass
    // 580.
    GC->UpdateCoins(GameController::COINS + awardCoins);
    if (CoinsDeltaText) {
        CoinsDeltaText->text = "+" + std::to_string(awardCoins);
        CoinsDeltaText->gameObject().SetActive(true);
    }
    GC->ShowPresentStuff_FW(0, nullptr, true);
}

void FortuneWheelManager::SetGiftBoxForAward(GiftPictures pictures, int Identifier, int type) {
    Snd->PlayOneShot(Snd->SpinWheelNEWUnlocked);
    GC->ShowPresentStuff_FW(type, pictures.At(Identifier), false);
    StartRoutine(ComeTomorrowFinalState(0));
    StartRoutine(CloseGiftAfterAwardObject());
}

Routine FortuneWheelManager::CloseGiftAfterAwardObject() {
    co_await WaitSeconds(kUnboxSoundSeconds);
    Snd->PlayOneShot(Snd->UnboxNewItem);
    co_await WaitSeconds(kGiftShownSeconds);
    GC->HidePresentStuff();
}

Routine FortuneWheelManager::ShowAlreadyUnlockedBox(int rewardCoins, std::string Message) {
    Snd->PlayOneShot(Snd->SpinWheelAlreadyUnlocked);
    if (AlreadyUnlockedBox_Message) AlreadyUnlockedBox_Message->text = TextFormat(kAlreadyUnlockedMessage, Message);
    if (AlreadyUnlockedBox_CoinAmount) AlreadyUnlockedBox_CoinAmount->text = std::to_string(rewardCoins);
    GC->UI->OpenNormalPanel(AlreadyUnlockedBox.Get());
    co_await WaitSeconds(kAlreadyUnlockedSeconds);
    GC->UI->CloseNormalPanel(AlreadyUnlockedBox.Get());
    Snd->PlayOneShot(Snd->SpinWheelAlreadyUnlocked);
    // The coins are handed on instead of being paid here, so their sound and present come after
    // the box has closed.
    StartRoutine(ComeTomorrowFinalState(rewardCoins));
}

Routine FortuneWheelManager::ComeTomorrowFinalState(int rewardCoins) {
    StatData& stats = *GameController::StatData_Current;
    // Set before SaveCurrentTime, so the save made there already includes the finished spin.
    stats.DAILY_SPIN_WHEEL_DONE = true;
    TimeDifference::SaveCurrentTime(stats.LAST_TIMESTAMP_WHEEL);  // saves the statistics
    GC->CheckDailyData();
    MyUtils::DisableCG(TurnButtonCG.Get());
    // Fully visible but not usable: it is a notice, not a control.
    SetShown(ComebackTomorrowForMoreBtn.Get(), 1.0f, false);
    MyUtils::DisableCG(CloseBtn.Get());
    if (rewardCoins != 0) PayCoins(rewardCoins);
    // Fades in over about a second at any frame rate.
    while (CloseBtn && CloseBtn->alpha() < 1.0f) {
        CloseBtn->SetAlpha(CloseBtn->alpha() + kCloseFadePerSecond * Time::deltaTime);
        co_await NextFrame();
    }
    MyUtils::EnableCG(CloseBtn.Get());
}

Routine FortuneWheelManager::HideCoinsDelta() {
    co_await WaitSeconds(kCoinsDeltaSeconds);
    if (CoinsDeltaText) CoinsDeltaText->gameObject().SetActive(false);
}

void FortuneWheelManager::SetTurnButtonAlpha(float alpha) {
    // Changes the alpha of the button's own image, which is separate from the TurnButtonCG group;
    // a button without an Image is left as it is.
    if (auto* image = TurnButton->GetComponent<Image>()) image->color.a = alpha;
}

}  // namespace bw
