#pragma once
#include <memory>

#include "platform/services/Ads.h"
#include "platform/services/Analytics.h"
#include "platform/services/EmailComposer.h"
#include "platform/services/PushNotifications.h"
#include "platform/services/ShareSheet.h"
#include "platform/services/UrlOpener.h"
#include "platform/services/Vibrator.h"

namespace bw {

class NullAds;
class NullAnalytics;
class NullEmailComposer;
class NullPushNotifications;
class NullShareSheet;
class NullUrlOpener;
class NullVibrator;

// The null implementations of a set made by Services::Null, typed, so tests can read what was asked.
// They live as long as the set that owns them.
struct NullServiceRecorders {
    NullAnalytics* analytics = nullptr;
    NullUrlOpener* urlOpener = nullptr;
    NullShareSheet* shareSheet = nullptr;
    NullEmailComposer* emailComposer = nullptr;
    NullPushNotifications* pushNotifications = nullptr;
    NullAds* ads = nullptr;
    NullVibrator* vibrator = nullptr;
};

// The platform services the game calls, chosen once at start-up: Services::Get().analytics->LogEvent(...).
// Every member is set once installed.
struct Services {
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<UrlOpener> urlOpener;
    std::unique_ptr<ShareSheet> shareSheet;
    std::unique_ptr<EmailComposer> emailComposer;
    std::unique_ptr<PushNotifications> pushNotifications;
    std::unique_ptr<Ads> ads;
    std::unique_ptr<Vibrator> vibrator;

    // Every service recording and doing nothing else; `recorders` (optional) receives them typed.
    static Services Null(NullServiceRecorders* recorders = nullptr);
    // The local implementations. Headless runs record what would reach another program or a device (URLs,
    // share, e-mail, vibration) instead; ads are recorded until the drawn break exists, and a device without
    // a vibrator gets the recording one.
    static Services Local(bool headless);

    // Makes `services` the set of the run (start-up; tests per test). Missing members get the null ones.
    static void Install(Services services);
    // The installed set; the null set until something is installed.
    static Services& Get();
};

}  // namespace bw
