#pragma once
#include <cstdint>
#include <memory>

#include "platform/audio/VoiceMixer.h"

namespace bw {

// The sound device through SDL: float stereo at 48 kHz, voices mixed in the device's callback. The main
// thread holds the device lock only while it changes the voice list.
class SdlAudioBackend : public AudioBackend {
public:
    // Null (and one log line) when SDL audio or the device cannot open.
    static std::unique_ptr<SdlAudioBackend> Open();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    VoiceId StartVoice(const PlayRequest& request) override;
    void UpdateVoice(VoiceId voice, const VoiceParams& params) override;
    void StopVoice(VoiceId voice) override;
    bool IsVoiceAlive(VoiceId voice) const override;
    float VoiceTime(VoiceId voice) const override;

private:
    SdlAudioBackend() = default;
    static void Callback(void* self, uint8_t* stream, int bytes);
    // Runs `change` on the mixer under the device lock.
    template <class F>
    auto Locked(F&& change) const;

    static constexpr int kSampleRate = 48000;

    uint32_t device_ = 0;
    // Changed by the callback, so const queries lock it as well.
    mutable VoiceMixer mixer_{VoiceMixerSettings{.sampleRate = kSampleRate}};
};

}  // namespace bw
