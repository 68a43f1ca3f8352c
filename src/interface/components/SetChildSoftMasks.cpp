/*
 * Runs each switch as a delayed routine and keeps its handle, so a newer request can cancel it.
 */
#include "interface/components/SetChildSoftMasks.h"

namespace bw {
namespace {
constexpr float kDisableDelaySeconds = 0.5f;  // about a panel's close animation
}  // namespace

void SetChildSoftMasks::SetSoftMasks(bool enab) {
    // Without this, a panel closed and reopened within 0.5 s would lose its masks to the earlier
    // routine.
    HideMasksCR.Stop();
    HideMasksCR = StartRoutine(SwitchMasks(enab));
}

Routine SetChildSoftMasks::SwitchMasks(bool enab) {
    if (enab) {
        co_await NextFrame();
    } else {
        co_await WaitSeconds(kDisableDelaySeconds);
    }
    for (const Ref<SoftMask>& mask : SoftMasks) {
        if (mask) mask->SetEnabled(enab);
    }
    for (const Ref<SoftMaskable>& maskable : SoftMaskables) {
        if (maskable) maskable->SetEnabled(enab);
    }
}

}  // namespace bw
