#pragma once
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioMixer.h"
#include "platform/scene/Component.h"

namespace bw {

// Plays clips of its object through the current AudioSystem. Changes to the fields reach the voices that
// are sounding at the end of the frame. A source whose object is deactivated, or that is disabled, stops.
class AudioSource : public Cloneable<AudioSource> {
public:
    AudioSource() = default;
    AudioSource(const AudioSource& other) = default;  // settings only: a copy starts silent
    ~AudioSource() override;
    uint8_t ContactCallsAnswered() const override { return kNoContactCalls; }

    AudioClipPtr clip;          // what Play() plays
    float volume = 1.0f;        // 0..1
    float pitch = 1.0f;         // playback rate: 2 is an octave up and half as long
    bool loop = false;          // for Play(); one-shots never loop
    bool playOnAwake = false;   // Play() each time the source becomes active and enabled
    bool mute = false;          // silent, but voices keep running
    AudioMixerPtr outputMixer;  // its output gain scales every voice; null for none

    // Plays `clip` from its start, replacing an earlier Play() (one-shots go on).
    void Play();
    // Plays `oneShotClip` once beside whatever sounds already, at volume * volumeScale.
    void PlayOneShot(const AudioClipPtr& oneShotClip, float volumeScale = 1.0f);
    // Stops Play() and every one-shot.
    void Stop();
    // True while the Play() clip or any one-shot sounds.
    bool isPlaying() const;
    // Seconds into the Play() clip; 0 when it does not play.
    float time() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Voice {
        VoiceId id = 0;
        float volumeScale = 1.0f;
        bool oneShot = false;
        VoiceParams sent;
    };
    // The sounding voices; a copy of a source starts with none.
    struct Voices {
        Voices() = default;
        Voices(const Voices&) {}
        Voices& operator=(const Voices&) = delete;
        VoiceId main = 0;
        std::vector<Voice> list;
    };

    VoiceParams ParamsFor(const Voice& voice) const;
    bool CanPlay(const AudioClipPtr& playClip, const char* what) const;
    void StartVoice(const AudioClipPtr& playClip, float volumeScale, bool oneShot);
    void StopVoice(VoiceId voice);
    void RemoveEnded();

    Voices voices_;
};

}  // namespace bw
