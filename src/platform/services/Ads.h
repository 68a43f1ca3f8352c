#pragma once
#include <functional>

namespace bw {

enum class AdResult { Completed, Skipped, Failed };
enum class AdKind { Rewarded, Interstitial, Banner };

// The sponsor breaks. With ads off nothing is shown and a rewarded break counts as completed at once;
// otherwise the implementation decides. Main thread only.
class Ads {
public:
    using RewardedCallback = std::function<void(AdResult result)>;

    virtual ~Ads() = default;

    // Gets the service ready at start-up; nothing waits for it.
    virtual void Initialize() {}
    // `done` (may be empty) runs once, when the break is over.
    void ShowRewarded(RewardedCallback done);
    void ShowInterstitial();
    void ShowBanner();
    void HideBanner();
    // With ads off only a rewarded break is ready (it grants at once).
    bool IsReady(AdKind kind) const;

    void SetAdsOff(bool off) { adsOff_ = off; }
    bool adsOff() const { return adsOff_; }

protected:
    virtual void DoShowRewarded(RewardedCallback done) = 0;
    virtual void DoShowInterstitial() = 0;
    virtual void DoShowBanner() = 0;
    virtual void DoHideBanner() = 0;
    virtual bool DoIsReady(AdKind kind) const = 0;

private:
    bool adsOff_ = false;
};

}  // namespace bw
