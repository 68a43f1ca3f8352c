/*
 * Passes each ads request to the break panel, looked up anew on every call so that no pointer is
 * kept between scenes. A rewarded request that cannot be shown still answers its callback, with
 * Failed, while an interstitial in the same position is dropped silently.
 */
#include "rewards/SponsorBreakAds.h"

#include "platform/core/Log.h"
#include "rewards/SponsorBreak.h"

namespace bw {

void SponsorBreakAds::DoShowRewarded(RewardedCallback done) {
    SponsorBreak* panel = SponsorBreak::instance.Get();
    if (panel == nullptr || panel->Showing()) {
        log::Warning("No sponsor break can be shown now");
        if (done) done(AdResult::Failed);
        return;
    }
    panel->ShowRewarded(std::move(done));
}

void SponsorBreakAds::DoShowInterstitial() {
    SponsorBreak* panel = SponsorBreak::instance.Get();
    if (panel != nullptr && !panel->Showing()) panel->ShowInterstitial();
}

void SponsorBreakAds::DoShowBanner() {
    if (SponsorBreak* panel = SponsorBreak::instance.Get()) panel->SetBannerVisible(true);
}

void SponsorBreakAds::DoHideBanner() {
    if (SponsorBreak* panel = SponsorBreak::instance.Get()) panel->SetBannerVisible(false);
}

bool SponsorBreakAds::DoIsReady(AdKind kind) const {
    const SponsorBreak* panel = SponsorBreak::instance.Get();
    if (panel == nullptr) return false;
    // A banner is ready even during a break, as it uses neither the break's panel nor its
    // countdown.
    return kind == AdKind::Banner || !panel->Showing();
}

}  // namespace bw
