#pragma once
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/audio/AudioClip.h"

namespace bw {

// A sounding clip inside a backend. Never reused within a run, so an id kept past its backend's life
// is simply unknown to the next one. 0 is never a voice.
using VoiceId = uint64_t;

inline VoiceId NewVoiceId() {
    static std::atomic<VoiceId> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

// What a voice plays like; sent at the start and whenever its source changes.
struct VoiceParams {
    float gain = 1.0f;   // linear, after the source's volume, mute and mixer
    float pitch = 1.0f;  // playback rate; backends keep it within [kMinPitch, kMaxPitch]
    bool loop = false;

    static constexpr float kMinPitch = 0.01f;
    static constexpr float kMaxPitch = 16.0f;
    float ClampedPitch() const { return std::isfinite(pitch) ? std::clamp(pitch, kMinPitch, kMaxPitch) : 1.0f; }
    bool operator==(const VoiceParams&) const = default;
};

// One request of a source to play a clip.
struct PlayRequest {
    AudioClipPtr clip;
    std::string sourceName;  // the name of the source's object
    float volume = 1.0f;     // the source's volume times the one-shot scale, before mute and mixer
    VoiceParams params;
    bool oneShot = false;
};

// The sources' voices. Main thread only; ids that are unknown or have ended are ignored.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Starts the clip from its beginning. Returns 0 (and logs) when no voice could start.
    virtual VoiceId StartVoice(const PlayRequest& request) = 0;
    virtual void UpdateVoice(VoiceId voice, const VoiceParams& params) = 0;
    // Fades out within a few milliseconds; the voice is gone for the caller at once.
    virtual void StopVoice(VoiceId voice) = 0;
    // False once the voice has ended (a clip that does not loop reached its end) or was stopped.
    virtual bool IsVoiceAlive(VoiceId voice) const = 0;
    // Seconds into the clip; 0 for a voice that is not alive.
    virtual float VoiceTime(VoiceId voice) const = 0;
};

}  // namespace bw
