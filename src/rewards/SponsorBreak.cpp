/*
 * Runs a timed break over the interface and reports how it ended. Both kinds of break store their
 * callback, or none, and pass through Open, which starts the countdown routine. The countdown
 * running out or the close control then leads to Finish, which hides the panel and hands the
 * result to the stored callback. The banner shares none of this state and can change during a
 * break.
 */
#include "rewards/SponsorBreak.h"

#include <cmath>

#include "core/MyUtils.h"
#include "core/TextFormat.h"
#include "interface/UIController.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace bw {

void SponsorBreak::Awake() { instance = this; }

void SponsorBreak::OnDestroy() {
    if (instance == this) instance.Reset();
}

void SponsorBreak::ShowRewarded(Ads::RewardedCallback done) {
    done_ = std::move(done);
    Open(RewardedSeconds, "Watch to the end for your reward");
}

void SponsorBreak::ShowInterstitial() {
    done_ = nullptr;
    Open(InterstitialSeconds, "A little break from our sponsors");
}

void SponsorBreak::Open(float seconds, const char* caption) {
    if (Caption) Caption->text = caption;
    // Over every other panel, whatever was built after it.
    if (Panel) Panel->transform().SetAsLastSibling();
    if (UI) UI->OpenNormalPanel(Panel.Get());
    countdownCR_.Stop();
    countdownCR_ = StartRoutine(Countdown(seconds));
}

Routine SponsorBreak::Countdown(float seconds) {
    // The number is rounded up: a five-second break with 4.2 seconds left shows 5 while the bar
    // stands at 0.16. A length of zero or less skips the loop and completes at once.
    for (float left = seconds; left > 0.0f; left -= Time::deltaTime) {
        if (CountdownText) CountdownText->text = TextFormat("{0}", static_cast<int>(std::ceil(left)));
        if (ProgressFill) ProgressFill->SetFillAmount(1.0f - left / seconds);
        co_await NextFrame();
    }
    Finish(AdResult::Completed);
}

void SponsorBreak::Close() {
    if (Showing()) Finish(AdResult::Skipped);
}

void SponsorBreak::Finish(AdResult result) {
    countdownCR_.Stop();
    if (UI) UI->CloseNormalPanel(Panel.Get());
    // Cleared before the call: the callback may start the next break.
    Ads::RewardedCallback done = std::move(done_);
    // A moved-from function may still hold a target, and Showing would then go on reporting a
    // break.
    done_ = nullptr;
    if (done) done(result);
}

void SponsorBreak::SetBannerVisible(bool visible) {
    if (visible) {
        MyUtils::EnableCG(Banner.Get());
    } else {
        MyUtils::DisableCG(Banner.Get());
    }
    const auto* strip = Banner ? dynamic_cast<const RectTransform*>(&Banner->transform()) : nullptr;
    if (!Screens || !strip) return;
    const float inset = visible ? strip->RectSize().y : 0.0f;
    Screens->Stretch();
    // With a centred pivot, a banner 100 high shortens the screens by 100 and lifts their centre
    // by 50, so the top edge stays in place.
    Screens->anchoredPosition.y = inset / 2.0f;
    Screens->sizeDelta.y = -inset;
}

}  // namespace bw
