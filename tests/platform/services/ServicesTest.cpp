/*
 * Checks the set of platform services that the program reaches through one global access point,
 * and the behaviour of the fakes that stand in for devices. Install puts a set in place and fills
 * its gaps with null implementations, so a caller of Get can use a service without testing for
 * null. The null services record the calls they receive instead of acting on them, which lets the
 * tests read back what was asked. Vibration and ads add rules of their own: value limits, and what
 * happens when ads are off.
 */
#include <gtest/gtest.h>

#include "platform/core/MainThreadQueue.h"
#include "platform/services/LocalAnalytics.h"
#include "platform/services/NullAds.h"
#include "platform/services/NullAnalytics.h"
#include "platform/services/NullEmailComposer.h"
#include "platform/services/NullPushNotifications.h"
#include "platform/services/NullShareSheet.h"
#include "platform/services/NullUrlOpener.h"
#include "platform/services/NullVibrator.h"
#include "platform/services/Services.h"
#include "support/LogCapture.h"

namespace bw {
namespace {

TEST(Services, TheNullSetRecordsEveryCallMadeThroughGet) {
    NullServiceRecorders recorded;
    // Null also fills the recorders, which give access to the same fakes by their concrete types;
    // calls made through the general interfaces can then be read back.
    Services::Install(Services::Null(&recorded));
    Services& services = Services::Get();

    services.analytics->LogEvent("level_complete");
    services.urlOpener->OpenURL("https://example.org/rate");
    services.shareSheet->Share("I cut a soap duck!", {});
    EXPECT_TRUE(services.emailComposer->Compose("help@example.org", "Hi"));
    services.pushNotifications->PostNotification("Daily tasks", "New tasks are waiting");
    services.vibrator->Vibrate(100, 10);
    services.ads->ShowInterstitial();
    // The main queue is shared by the whole process, so it is emptied here to keep queued work
    // from running in a later test.
    MainThreadQueue::Main().Drain();

    EXPECT_EQ(recorded.analytics->events, std::vector<std::string>{"level_complete"});
    EXPECT_EQ(recorded.urlOpener->urls, std::vector<std::string>{"https://example.org/rate"});
    EXPECT_EQ(recorded.shareSheet->texts, std::vector<std::string>{"I cut a soap duck!"});
    // The fake composer records the finished mailto URL, not the address and subject it was given.
    EXPECT_EQ(recorded.emailComposer->urls, std::vector<std::string>{"mailto:help@example.org?subject=Hi"});
    ASSERT_EQ(recorded.pushNotifications->notifications.size(), 1u);
    EXPECT_EQ(recorded.pushNotifications->notifications[0].title, "Daily tasks");
    ASSERT_EQ(recorded.vibrator->vibrations.size(), 1u);
    EXPECT_EQ(recorded.vibrator->vibrations[0].milliseconds, 100);
    EXPECT_EQ(recorded.vibrator->vibrations[0].amplitude, 10);
    EXPECT_EQ(recorded.ads->shown, std::vector<NullAds::Shown>{NullAds::Shown::Interstitial});
}

TEST(Services, MissingMembersGetTheNullImplementations) {
    Services partial;
    partial.analytics = std::make_unique<NullAnalytics>();
    // Taken before the move, because partial no longer owns the object afterwards. The same
    // pointer after Install proves that a service already set is left alone.
    Analytics* kept = partial.analytics.get();
    Services::Install(std::move(partial));
    Services& services = Services::Get();
    EXPECT_EQ(services.analytics.get(), kept);
    EXPECT_NE(services.urlOpener, nullptr);
    EXPECT_NE(services.shareSheet, nullptr);
    EXPECT_NE(services.emailComposer, nullptr);
    EXPECT_NE(services.pushNotifications, nullptr);
    EXPECT_NE(services.ads, nullptr);
    EXPECT_NE(services.vibrator, nullptr);
}

TEST(Services, AHeadlessRunReachesNoOtherProgramOrDevice) {
    // True asks for the headless set. Analytics still writes to its local file, while the services
    // that would open a browser, a mail program, a share sheet, ads or a motor are null ones.
    const Services local = Services::Local(true);
    EXPECT_NE(dynamic_cast<LocalAnalytics*>(local.analytics.get()), nullptr);
    EXPECT_NE(dynamic_cast<NullUrlOpener*>(local.urlOpener.get()), nullptr);
    EXPECT_NE(dynamic_cast<NullShareSheet*>(local.shareSheet.get()), nullptr);
    EXPECT_NE(dynamic_cast<NullEmailComposer*>(local.emailComposer.get()), nullptr);
    EXPECT_NE(dynamic_cast<NullVibrator*>(local.vibrator.get()), nullptr);
    EXPECT_NE(dynamic_cast<NullAds*>(local.ads.get()), nullptr);
}

TEST(Vibrator, BadValuesAreCorrectedOrDroppedWithALogLine) {
    LogCapture logs;
    NullVibrator vibrator;
    vibrator.Vibrate(5, 10);
    vibrator.Vibrate(250, 0);
    vibrator.Vibrate(250, 1000);
    vibrator.Vibrate(0, 10);
    vibrator.Vibrate(-5, 10);
    // Of five calls, three are recorded: amplitude 0 is raised to the minimum and 1000 lowered to
    // the maximum, while durations of 0 and -5 are dropped. These four each log a line; the first
    // call is valid and stays quiet.
    ASSERT_EQ(vibrator.vibrations.size(), 3u);
    EXPECT_EQ(vibrator.vibrations[1].amplitude, Vibrator::kMinAmplitude);
    EXPECT_EQ(vibrator.vibrations[2].amplitude, Vibrator::kMaxAmplitude);
    EXPECT_EQ(logs.Problems("vibrator"), 4);
}

TEST(Ads, WithAdsOffNothingShowsAndARewardIsGrantedAtOnce) {
    NullAds ads;
    // Skipped and not ready are set so that the Completed and ready seen below can only come from
    // ads being off, not from the fake's own settings.
    ads.rewardedResult = AdResult::Skipped;
    ads.ready = false;
    ads.SetAdsOff(true);
    std::vector<AdResult> results;
    ads.ShowRewarded([&](AdResult r) { results.push_back(r); });
    ads.ShowInterstitial();
    ads.ShowBanner();
    EXPECT_EQ(results, std::vector<AdResult>{AdResult::Completed});
    EXPECT_TRUE(ads.shown.empty());
    EXPECT_TRUE(ads.IsReady(AdKind::Rewarded));
    EXPECT_FALSE(ads.IsReady(AdKind::Interstitial));
    EXPECT_FALSE(ads.IsReady(AdKind::Banner));
}

TEST(Ads, TheNullAdsCompleteAtOnceWithTheirResult) {
    NullAds ads;
    ads.rewardedResult = AdResult::Failed;
    std::vector<AdResult> results;
    ads.ShowRewarded([&](AdResult r) { results.push_back(r); });
    // An empty callback is allowed: the ad is still recorded as shown, but no result is delivered,
    // so results holds one entry for two ads.
    ads.ShowRewarded({});
    ads.ShowBanner();
    EXPECT_TRUE(ads.bannerVisible);
    ads.SetAdsOff(true);
    ads.HideBanner();  // switching ads off must not strand a banner
    EXPECT_FALSE(ads.bannerVisible);
    EXPECT_EQ(results, std::vector<AdResult>{AdResult::Failed});
    EXPECT_EQ(ads.shown, (std::vector<NullAds::Shown>{NullAds::Shown::Rewarded, NullAds::Shown::Rewarded,
                                                      NullAds::Shown::BannerShown, NullAds::Shown::BannerHidden}));
}

}  // namespace
}  // namespace bw
