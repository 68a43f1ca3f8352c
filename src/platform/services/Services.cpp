/*
 * Assembles sets of platform services and holds the installed one. Null, Local and Install share
 * one last step that puts a recording service into each slot still empty, so a set leaves them
 * complete. Get hands out a reference to a single static set, which Install overwrites in place.
 */
#include "platform/services/Services.h"

#include "platform/services/LocalAnalytics.h"
#include "platform/services/LocalEmailComposer.h"
#include "platform/services/LocalPushNotifications.h"
#include "platform/services/LocalShareSheet.h"
#include "platform/services/LocalUrlOpener.h"
#include "platform/services/LocalVibrator.h"
#include "platform/services/NullAds.h"
#include "platform/services/NullAnalytics.h"
#include "platform/services/NullEmailComposer.h"
#include "platform/services/NullPushNotifications.h"
#include "platform/services/NullShareSheet.h"
#include "platform/services/NullUrlOpener.h"
#include "platform/services/NullVibrator.h"

namespace bw {
namespace {

// A filled slot is left alone, and so is its `typed` pointer. The raw pointer is taken before the
// move, which empties `null`.
template <class Null, class Interface>
void FillWithNull(std::unique_ptr<Interface>& service, Null** typed) {
    if (service) return;
    auto null = std::make_unique<Null>();
    *typed = null.get();
    service = std::move(null);
}

// Gives every missing member its null implementation; `typed` receives those that were added.
void FillMissing(Services& s, NullServiceRecorders* typed) {
    // Takes the typed pointers when the caller wants none, so the calls below need no null checks.
    NullServiceRecorders ignored;
    NullServiceRecorders& t = typed ? *typed : ignored;
    FillWithNull(s.analytics, &t.analytics);
    FillWithNull(s.urlOpener, &t.urlOpener);
    FillWithNull(s.shareSheet, &t.shareSheet);
    FillWithNull(s.emailComposer, &t.emailComposer);
    FillWithNull(s.pushNotifications, &t.pushNotifications);
    FillWithNull(s.ads, &t.ads);
    FillWithNull(s.vibrator, &t.vibrator);
}

// Built on first use, so it does not depend on the initialization order of other globals.
Services& Installed() {
    static Services services = Services::Null();
    return services;
}

}  // namespace

Services Services::Null(NullServiceRecorders* recorders) {
    Services s;
    FillMissing(s, recorders);
    return s;
}

Services Services::Local(bool headless) {
    Services s;
    s.analytics = std::make_unique<LocalAnalytics>();
    s.pushNotifications = std::make_unique<LocalPushNotifications>();
    if (!headless) {
        s.urlOpener = std::make_unique<LocalUrlOpener>();
        s.shareSheet = std::make_unique<LocalShareSheet>();
        // Dereferences the URL opener, which must therefore be created first.
        s.emailComposer = std::make_unique<LocalEmailComposer>(*s.urlOpener);
        s.vibrator = LocalVibrator::Open();
    }
    FillMissing(s, nullptr);
    return s;
}

void Services::Install(Services services) {
    FillMissing(services, nullptr);
    // Destroys the previous set's services; pointers and recorders taken from that set dangle
    // afterwards.
    Installed() = std::move(services);
}

Services& Services::Get() { return Installed(); }

}  // namespace bw
