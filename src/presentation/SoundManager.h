#pragma once
#include <vector>

#include "core/links/GameSounds.h"
#include "core/links/Link.h"
#include "core/links/Tutorial.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bw {

class AudioSource;
class Toggle;

// Owns the game's audio outputs and the sound, music, vibration and tips switches; plays every named clip.
class SoundManager : public Component, public GameSounds, public HasLinks {
public:
    static inline Ref<SoundManager> instance;

    Ref<AudioSource> sfx_src;
    Ref<AudioSource> music_src;
    AudioMixerPtr MasterSFXMixer;
    std::vector<Ref<AudioSource>> SoapSounds;
    Ref<Toggle> Sfx_Toggle, Music_Toggle, Vib_Toggle, Tips_Toggle;
    // The tips switch tells the tutorial.
    Link<Tutorial> Tuts;

    bool VibrationsEnabled = false;
    bool TipsEnabled = false;
    bool LetPlayClip_Deferred = true;
    RoutineHandle DeferClipCR;
    bool AllowPlayBackAfterStartOneShot = false;

    static constexpr float kMusicVolume = 0.7f;
    static constexpr float kMutedDecibels = -80.0f;
    static constexpr float kThrottleSeconds = 0.05f;
    static constexpr float kSilentStartSeconds = 0.3f;
    static constexpr float kQuietInterfaceSeconds = 2.7f;  // after the silent start
    static constexpr float kSoapPitchMin = 2.0f;
    static constexpr float kSoapPitchMax = 3.5f;
    static constexpr int kMusicChoices = 4;
    static constexpr int kVibrationAmplitude = 10;
    static constexpr int kSwitchOnVibrationMs = 250;

    void PlayOneShot(const AudioClipPtr& clip) override;
    // Dropped during the first seconds, so the start-up's interface changes stay silent.
    void PlayOneShot_AvoidPlayAtGameStart(const AudioClipPtr& clip);
    void PlayRandomizedOneShot(const ClipSet& ClipSet, AudioSource* src, float Volume) override;
    // As PlayRandomizedOneShot, at most one clip per kThrottleSeconds.
    void PlayRandomizedOneShot_Deferred(const ClipSet& ClipSet, AudioSource* src, float Volume);
    void PlaySoapSound();
    void PlayRandomBGMusic();
    void Vibrate(int durationInMs);

    void ToggleValueChangedSFX(bool enabled);
    void ToggleValueChangedMusic(bool enabled);
    void ToggleValueChangedVibrations(bool enabled);
    void ToggleValueChangedTips(bool enabled);

    void ListLinks(LinkCheck& check) const override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Routine StartUp();
    Routine ReleaseThrottle();
    void ApplySfx(bool on);
};

}  // namespace bw
