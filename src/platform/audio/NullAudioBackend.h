#pragma once
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace bw {

// What a source asked to hear, as the null backend recorded it.
struct PlayRecord {
    std::string clip;     // the clip's name
    std::string source;   // the source's object name
    float volume = 1.0f;  // the source's volume times the one-shot scale
    float gain = 1.0f;    // what would reach the speaker: after mute and mixer
    float pitch = 1.0f;
    bool oneShot = false;
    bool loop = false;
    double time = 0.0;    // Time::time of the frame of the request
    long long frame = 0;  // Time::frameCount of that frame
};

// Plays nothing, records every play request, and lets voices run on the simulated clock
// (Time::unscaledTime): a voice ends after the clip's length divided by its pitch.
class NullAudioBackend : public AudioBackend {
public:
    VoiceId StartVoice(const PlayRequest& request) override;
    void UpdateVoice(VoiceId voice, const VoiceParams& params) override;
    void StopVoice(VoiceId voice) override;
    bool IsVoiceAlive(VoiceId voice) const override;
    float VoiceTime(VoiceId voice) const override;

    // Every request since the start or the last Clear, in order.
    const std::vector<PlayRecord>& plays() const { return plays_; }
    // The requests that would have been audible (gain above 0 when they started).
    std::vector<PlayRecord> Heard() const;
    void Clear() { plays_.clear(); }
    int AliveVoiceCount() const;

private:
    struct Voice {
        VoiceId id = 0;
        double length = 0.0;    // clip seconds
        double position = 0.0;  // clip seconds at `since`
        double since = 0.0;     // Time::unscaledTime of the last change
        VoiceParams params;

        double PositionNow() const;
        bool Alive() const { return params.loop || PositionNow() < length; }
    };

    Voice* Find(VoiceId voice);  // alive voices only
    const Voice* Find(VoiceId voice) const;
    void RemoveEnded();

    std::vector<PlayRecord> plays_;
    std::vector<Voice> voices_;
};

}  // namespace bw
