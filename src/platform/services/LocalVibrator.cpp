/*
 * Drives the first haptic device through SDL's simple rumble. Open gives an object only when the
 * device is ready to play, so the other methods need no check for a missing one.
 */
#include "platform/services/LocalVibrator.h"

#include <SDL.h>

#include <string>

#include "platform/core/Log.h"

namespace bw {

std::unique_ptr<LocalVibrator> LocalVibrator::Open() {
    // SDL counts these starts, so a successful one is matched by a quit, below on failure or else
    // in the destructor.
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return nullptr;
    SDL_Haptic* haptic = SDL_NumHaptics() > 0 ? SDL_HapticOpen(0) : nullptr;
    if (haptic && SDL_HapticRumbleSupported(haptic) == SDL_TRUE && SDL_HapticRumbleInit(haptic) == 0) {
        const char* name = SDL_HapticName(0);
        log::Info(std::string("vibrator: ") + (name ? name : "haptic device"));
        return std::unique_ptr<LocalVibrator>(new LocalVibrator(haptic));
    }
    if (haptic) SDL_HapticClose(haptic);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    return nullptr;
}

LocalVibrator::~LocalVibrator() {
    // The device is closed before the subsystem it belongs to.
    SDL_HapticClose(static_cast<SDL_Haptic*>(haptic_));
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void LocalVibrator::DoVibrate(int milliseconds, int amplitude) {
    // Converted before dividing, as whole numbers would give 0 for anything below kMaxAmplitude.
    const float strength = static_cast<float>(amplitude) / static_cast<float>(kMaxAmplitude);
    if (SDL_HapticRumblePlay(static_cast<SDL_Haptic*>(haptic_), strength, static_cast<Uint32>(milliseconds)) != 0) {
        log::Warning(std::string("vibrator: ") + SDL_GetError());
    }
}

}  // namespace bw
