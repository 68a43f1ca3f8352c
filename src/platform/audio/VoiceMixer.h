#pragma once
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace bw {

struct VoiceMixerSettings {
    int sampleRate = 48000;      // output frames per second
    float rampSeconds = 0.005f;  // fade of starts, stops and gain changes, so nothing clicks
    int maxVoices = 64;
    float softClipKnee = 0.9f;  // output below this level passes unchanged
};

// Mixes voices into an interleaved float stereo buffer: resampling for pitch (linear interpolation),
// loops, click-free ramps and a soft clipper on the sum. Not thread-safe: the owner serialises calls.
// Mix never allocates or frees, so it may run on the audio device's thread.
class VoiceMixer {
public:
    explicit VoiceMixer(VoiceMixerSettings settings = {});

    // 0 (and a log line) for an empty clip or when every voice is taken.
    VoiceId Start(const AudioClipPtr& clip, const VoiceParams& params);
    void Update(VoiceId voice, const VoiceParams& params);
    void Stop(VoiceId voice);
    bool IsAlive(VoiceId voice) const;
    float Time(VoiceId voice) const;  // seconds into the clip
    // Voices still sounding, those fading out after a stop included.
    int VoiceCount() const { return static_cast<int>(voices_.size()); }

    // Writes `frames` stereo frames (2 * frames floats) over `out`; voices advance by that much.
    void Mix(float* out, int frames);
    // Frees the clips of voices that ended inside Mix (outside the device's thread).
    void ReleaseEndedClips() { ended_.clear(); }

    static float SoftClip(float sample, float knee);

private:
    struct Voice {
        VoiceId id = 0;
        AudioClipPtr clip;
        VoiceParams params;
        double position = 0.0;  // clip frames
        float gain = 0.0f;      // the gain heard now; ramps towards params.gain
        bool stopping = false;  // fading out; gone for callers
        bool ended = false;
    };

    Voice* Find(VoiceId voice);
    const Voice* Find(VoiceId voice) const;
    void MixVoice(Voice& voice, float* out, int frames) const;
    void RemoveEnded();

    VoiceMixerSettings settings_;
    float gainStep_;  // largest gain change per output frame
    std::vector<Voice> voices_;
    std::vector<AudioClipPtr> ended_;
};

}  // namespace bw
