#pragma once
#include <memory>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioMixer.h"

namespace bw {

class NullAudioBackend;

// The audio of the run, chosen once at start-up. While one exists it is Current(); sources play through
// it, and without one they are silent.
class AudioSystem {
public:
    static constexpr const char* kSfxVolumeParameter = "SFXVolume";

    // A null backend stands in for a missing one.
    explicit AudioSystem(std::unique_ptr<AudioBackend> backend);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // Headless runs get the null backend; otherwise the SDL device, or the null backend (after one log
    // line) when it cannot open.
    static std::unique_ptr<AudioBackend> ChooseBackend(bool headless);

    AudioBackend& backend() { return *backend_; }
    // The recording backend when it is the one in use; null with a sound device.
    NullAudioBackend* nullBackend() { return nullBackend_; }
    // The game's effects mixer; its exposed "SFXVolume" starts at 0 dB.
    const AudioMixerPtr& sfxMixer() const { return sfxMixer_; }

    // The most recently created system, until it is destroyed; null otherwise.
    static AudioSystem* Current();

private:
    std::unique_ptr<AudioBackend> backend_;
    NullAudioBackend* nullBackend_;
    AudioMixerPtr sfxMixer_;
};

}  // namespace bw
