#pragma once
#include <functional>

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/services/Ads.h"

namespace bw {

class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
class UIController;

// The game-drawn sponsor break: a full-screen panel with a countdown and a close control, and the banner
// strip below the screens. A rewarded break that counts down to the end completes; closed earlier it is
// skipped.
class SponsorBreak : public Component {
public:
    static inline Ref<SponsorBreak> instance;

    Ref<UIController> UI;
    Ref<CanvasGroup> Panel, Banner;
    // The root of every screen: it stands above the banner while the banner shows.
    Ref<RectTransform> Screens;
    Ref<Text> CountdownText, Caption;
    Ref<Image> ProgressFill;
    float RewardedSeconds = 5.0f;
    float InterstitialSeconds = 3.0f;

    bool Showing() const { return static_cast<bool>(done_) || countdownCR_.IsRunning(); }
    // `done` runs once, when the break ends.
    void ShowRewarded(Ads::RewardedCallback done);
    void ShowInterstitial();
    void SetBannerVisible(bool visible);
    // The close control.
    void Close();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Open(float seconds, const char* caption);
    Routine Countdown(float seconds);
    void Finish(AdResult result);

    RoutineHandle countdownCR_;
    Ads::RewardedCallback done_;
};

}  // namespace bw
