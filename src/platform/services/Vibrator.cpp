/*
 * Screens each vibration before the device-specific override sees it: too short a duration ends
 * the call, a bad amplitude is corrected.
 */
#include "platform/services/Vibrator.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"

namespace bw {

void Vibrator::Vibrate(int milliseconds, int amplitude) {
    if (milliseconds < 1) {
        log::Warning("vibrator: ignoring a vibration of " + std::to_string(milliseconds) + " ms");
        return;
    }
    if (amplitude < kMinAmplitude || amplitude > kMaxAmplitude) {
        log::Warning("vibrator: amplitude " + std::to_string(amplitude) + " is outside 1..255");
        // 300 goes on as 255 and 0 as 1, so the vibration still happens.
        amplitude = std::clamp(amplitude, kMinAmplitude, kMaxAmplitude);
    }
    DoVibrate(milliseconds, amplitude);
}

}  // namespace bw
