/*
 * Opens an SDL output device and lets its callback pull samples from the voice mixer. The callback
 * runs on SDL's audio thread, so the voice calls of the other side go through Locked, which keeps
 * the callback out while they touch the mixer.
 */
#include "platform/audio/SdlAudioBackend.h"

#include <SDL.h>

#include <string>

#include "platform/core/Log.h"

namespace bw {
namespace {
constexpr Uint16 kBufferFrames = 512;  // about 11 ms: short enough for taps to feel immediate
}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::Warning(std::string("audio: no sound (SDL audio: ") + SDL_GetError() + "); playing silently");
        return nullptr;
    }
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend());
    SDL_AudioSpec want{};
    want.freq = kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = kBufferFrames;
    want.callback = &SdlAudioBackend::Callback;
    // The callback keeps this raw address; moving the unique_ptr to the caller leaves the object
    // where it is.
    want.userdata = backend.get();
    // No allowed changes: SDL converts to whatever the device really takes.
    SDL_AudioSpec have{};
    backend->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    // With device_ at 0 the destructor returns early, so the subsystem is shut down here, once.
    if (backend->device_ == 0) {
        log::Warning(std::string("audio: no sound device (") + SDL_GetError() + "); playing silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // SDL opens devices paused; the callback starts running from here.
    SDL_PauseAudioDevice(backend->device_, 0);
    return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
    if (device_ == 0) return;
    // Closing ends the callback before mixer_, which it uses, is destroyed.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::Callback(void* self, uint8_t* stream, int bytes) {
    auto* backend = static_cast<SdlAudioBackend*>(self);
    // A stereo frame is two floats, 8 bytes, so 4096 bytes are 512 frames.
    const int frames = bytes / static_cast<int>(2 * sizeof(float));
    backend->mixer_.Mix(reinterpret_cast<float*>(stream), frames);
}

// The guard unlocks in its destructor, after the result of the change has been computed and on
// every way out.
template <class F>
auto SdlAudioBackend::Locked(F&& change) const {
    struct Guard {
        SDL_AudioDeviceID device;
        explicit Guard(SDL_AudioDeviceID d) : device(d) { SDL_LockAudioDevice(device); }
        ~Guard() { SDL_UnlockAudioDevice(device); }
    } guard(device_);
    // Clips that ended in the callback are let go here, on the calling thread, so the callback
    // never has to free their samples.
    mixer_.ReleaseEndedClips();
    return change(mixer_);
}

VoiceId SdlAudioBackend::StartVoice(const PlayRequest& request) {
    return Locked([&](VoiceMixer& m) { return m.Start(request.clip, request.params); });
}

void SdlAudioBackend::UpdateVoice(VoiceId voice, const VoiceParams& params) {
    Locked([&](VoiceMixer& m) { m.Update(voice, params); });
}

void SdlAudioBackend::StopVoice(VoiceId voice) {
    Locked([&](VoiceMixer& m) { m.Stop(voice); });
}

bool SdlAudioBackend::IsVoiceAlive(VoiceId voice) const {
    return Locked([&](VoiceMixer& m) { return m.IsAlive(voice); });
}

float SdlAudioBackend::VoiceTime(VoiceId voice) const {
    return Locked([&](VoiceMixer& m) { return m.Time(voice); });
}

}  // namespace bw
