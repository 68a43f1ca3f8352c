#include "platform/services/Ads.h"

namespace bw {

void Ads::ShowRewarded(RewardedCallback done) {
    if (!adsOff_) {
        DoShowRewarded(std::move(done));
    } else if (done) {
        done(AdResult::Completed);
    }
}

void Ads::ShowInterstitial() {
    if (!adsOff_) DoShowInterstitial();
}

void Ads::ShowBanner() {
    if (!adsOff_) DoShowBanner();
}

// Hiding always goes through, so switching ads off never strands a banner on screen.
void Ads::HideBanner() { DoHideBanner(); }

bool Ads::IsReady(AdKind kind) const { return adsOff_ ? kind == AdKind::Rewarded : DoIsReady(kind); }

}  // namespace bw
