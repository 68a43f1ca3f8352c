#pragma once
#include <array>
#include <string>

#include "core/links/GiftDisplays.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bw {

class AdmobManager;
class Animator;
class Button;
class CanvasGroup;
class GameController;
class GameObject;
class SoundManager;
class Text;

// The once-a-day wheel: a watched sponsor break pays for a spin of four seconds that stops on one of
// eight sectors, four of coins and four of a random locked item of one kind; the result shows in a present
// (or an already-unlocked box that pays coins instead), and the day's spin is recorded.
class FortuneWheelManager : public Component, public WheelGifts {
public:
    Ref<GameController> GC;
    Ref<SoundManager> Snd;
    Ref<AdmobManager> Ads;
    bool _isStarted = false;
    std::array<float, 12> _sectorsAngles{};
    float _finalAngle = 0.0f;  // degrees about the disc's z axis
    float _startAngle = 0.0f;
    float _currentLerpRotationTime = 0.0f;  // seconds
    Ref<Button> TurnButton;
    Ref<GameObject> Circle;
    Ref<Text> CoinsDeltaText;
    Ref<Text> AlreadyUnlockedBox_Message, AlreadyUnlockedBox_CoinAmount;
    Ref<CanvasGroup> AlreadyUnlockedBox;
    Ref<CanvasGroup> TurnButtonCG, ComebackTomorrowForMoreBtn, CloseBtn;
    Ref<Animator> GlowRingAnim;
    // The wheel's own panel, which OpenWheelPanel shows.
    Ref<CanvasGroup> Panel;

    static constexpr float kSpinSeconds = 4.0f;
    static constexpr float kFullTurns = 1800.0f;
    static constexpr std::array<float, 12> kSectorTable = {45, 45, 90, 135, 135, 180, 225, 225, 270, 315, 315, 360};

    // The gallery's wheel button: shows the panel ready for a spin.
    void OpenWheelPanel();
    // The spin button: a rewarded sponsor break, whose grant calls TurnWheelAfterWatchingAd.
    void TurnWheel();
    void TurnWheelAfterWatchingAd();
    void RewardCoins(int awardCoins);
    // The coins, their sound, count and present, without the day's ending RewardCoins starts.
    void PayCoins(int awardCoins);
    void SetGiftBoxForAward(GiftPictures pictures, int Identifier, int type) override;
    Routine ShowAlreadyUnlockedBox(int rewardCoins, std::string Message) override;

    // The whole-degree stop angle of a target rotation: its remainder by 360 with the target's sign.
    static int StopAngle(float finalAngle);

    void Update() override;

private:
    void OnPanelOpened();
    void GiveAwardByAngle();
    Routine HideCoinsDelta();
    Routine ComeTomorrowFinalState(int rewardCoins);
    Routine CloseGiftAfterAwardObject();
    void SetTurnButtonAlpha(float alpha);
};

}  // namespace bw
