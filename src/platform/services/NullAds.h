/*
 * Turns ad requests into entries of one list, in call order. Public fields let the owner set the
 * answers beforehand and read the requests afterwards.
 */
#pragma once
#include <vector>

#include "platform/services/Ads.h"

namespace bw {

// Shows nothing: records what would have been shown and completes a rewarded break at once with
// `rewardedResult`.
class NullAds : public Ads {
public:
    enum class Shown { Rewarded, Interstitial, BannerShown, BannerHidden };

    void Initialize() override { ++initializations; }

    std::vector<Shown> shown;
    int initializations = 0;
    AdResult rewardedResult = AdResult::Completed;
    bool ready = true;
    bool bannerVisible = false;

protected:
    void DoShowRewarded(RewardedCallback done) override {
        shown.push_back(Shown::Rewarded);
        // Runs inside the call, after the entry is recorded, so the callback already finds this
        // break in `shown`.
        if (done) done(rewardedResult);
    }
    void DoShowInterstitial() override { shown.push_back(Shown::Interstitial); }
    void DoShowBanner() override {
        shown.push_back(Shown::BannerShown);
        bannerVisible = true;
    }
    void DoHideBanner() override {
        shown.push_back(Shown::BannerHidden);
        bannerVisible = false;
    }
    // One flag answers for every kind of ad.
    bool DoIsReady(AdKind) const override { return ready; }
};

}  // namespace bw
