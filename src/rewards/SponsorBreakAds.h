#pragma once
#include "platform/services/Ads.h"

namespace bw {

// The ads service the game draws itself: every break goes to the scene's SponsorBreak. Without one (no
// game scene yet) a rewarded break fails and the others show nothing.
class SponsorBreakAds : public Ads {
protected:
    void DoShowRewarded(RewardedCallback done) override;
    void DoShowInterstitial() override;
    void DoShowBanner() override;
    void DoHideBanner() override;
    bool DoIsReady(AdKind kind) const override;
};

}  // namespace bw
