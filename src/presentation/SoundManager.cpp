/*
 * Turns the stored sound, music, vibration and tips switches into volumes, a mixer level and
 * flags, and sends clips to their audio sources. Awake sets a first effects volume, then Start
 * launches StartUp, which reads the preferences and opens up the effects in two timed steps. Later
 * each ToggleValueChanged method applies its switch at once, answers a switch-on with a tap or a
 * buzz, and stores the choice. The play methods never look at the sound switch: muting works
 * through volume and mixer level alone.
 */
#include "presentation/SoundManager.h"

#include "core/StringConstants.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/random/Random.h"
#include "platform/services/Services.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Toggle.h"

namespace bw {
namespace {

constexpr int kOn = 1;

// A missing key counts as on, so a first run has all four switches on; a stored value other than 1
// counts as off.
bool PreferenceOn(const char* key) { return Preferences::GetInt(key, kOn) == kOn; }

void StorePreference(const char* key, bool on) {
    Preferences::SetInt(key, on ? 1 : 0);
    Preferences::Save();
}

}  // namespace

void SoundManager::Awake() {
    instance = this;
    // Effects start silent only when the key exists. Without it they can be heard at once, until
    // StartUp sets the volume from the sound switch.
    if (sfx_src) sfx_src->volume = Preferences::HasKey(StringConstants::WelcomeGallery_Pref_Shown_Str) ? 0.0f : 1.0f;
}

void SoundManager::Start() { StartRoutine(StartUp()); }

void SoundManager::OnDestroy() {
    // Another instance may have taken the pointer in its own Awake, and that one must stay.
    if (instance == this) instance.Reset();
}

Routine SoundManager::StartUp() {
    const bool sounds = PreferenceOn(StringConstants::SoundStr);
    const bool music = PreferenceOn(StringConstants::MusicStr);
    const bool vibrations = PreferenceOn(StringConstants::VibrationStr);
    const bool tips = PreferenceOn(StringConstants::TipStr);
    if (Sfx_Toggle) Sfx_Toggle->SetIsOn(sounds);
    if (Music_Toggle) Music_Toggle->SetIsOn(music);
    if (Vib_Toggle) Vib_Toggle->SetIsOn(vibrations);
    if (Tips_Toggle) Tips_Toggle->SetIsOn(tips);
    VibrationsEnabled = vibrations;
    TipsEnabled = tips;
    if (music_src) music_src->volume = music ? kMusicVolume : 0.0f;
    if (MasterSFXMixer) MasterSFXMixer->SetFloat(StringConstants::SFXVolStr, sounds ? 0.0f : kMutedDecibels);
    // The mixer has its level by now, but sfx_src keeps the volume from Awake for 0.3 s more.
    // PlayOneShot_AvoidPlayAtGameStart opens 2.7 s after that, about 3.0 s from the start.
    co_await WaitSeconds(kSilentStartSeconds);
    if (sfx_src) sfx_src->volume = sounds ? 1.0f : 0.0f;
    co_await WaitSeconds(kQuietInterfaceSeconds);
    AllowPlayBackAfterStartOneShot = true;
}

void SoundManager::PlayOneShot(const AudioClipPtr& clip) {
    if (sfx_src && clip) sfx_src->PlayOneShot(clip);
}

void SoundManager::PlayOneShot_AvoidPlayAtGameStart(const AudioClipPtr& clip) {
    if (AllowPlayBackAfterStartOneShot) PlayOneShot(clip);
}

void SoundManager::PlayRandomizedOneShot(const ClipSet& ClipSet, AudioSource* src, float Volume) {
    if (ClipSet.empty()) return;
    AudioSource* target = src != nullptr ? src : sfx_src.Get();
    const AudioClipPtr& clip = ClipSet[Random::Range(0, static_cast<int>(ClipSet.size()))];
    if (target && clip) target->PlayOneShot(clip, Volume);
}

// The first call plays at once and closes the gate until ReleaseThrottle reopens it. After a clip
// at 0 ms, a call at 30 ms is dropped, not queued. An empty set closes the gate too.
void SoundManager::PlayRandomizedOneShot_Deferred(const ClipSet& ClipSet, AudioSource* src, float Volume) {
    if (!LetPlayClip_Deferred) return;
    LetPlayClip_Deferred = false;
    DeferClipCR.Stop();
    DeferClipCR = StartRoutine(ReleaseThrottle());
    PlayRandomizedOneShot(ClipSet, src, Volume);
}

Routine SoundManager::ReleaseThrottle() {
    co_await WaitSeconds(kThrottleSeconds);
    LetPlayClip_Deferred = true;
}

void SoundManager::PlaySoapSound() {
    if (SoapSounds.empty()) return;
    AudioSource* source = SoapSounds[Random::Range(0, static_cast<int>(SoapSounds.size()))].Get();
    // A busy source keeps its sound and pitch; the call is dropped and no other source is tried.
    if (source == nullptr || source->isPlaying()) return;
    source->pitch = Random::Range(kSoapPitchMin, kSoapPitchMax);
    source->Play();
}

void SoundManager::PlayRandomBGMusic() {
    // With fewer than four clips no music starts; clips after the fourth are never picked.
    if (!music_src || MusicClips.size() < kMusicChoices) return;
    music_src->clip = MusicClips[Random::Range(0, kMusicChoices)];
    music_src->Play();
}

void SoundManager::Vibrate(int durationInMs) {
    if (VibrationsEnabled) Services::Get().vibrator->Vibrate(durationInMs, kVibrationAmplitude);
}

void SoundManager::ApplySfx(bool on) {
    if (sfx_src) sfx_src->volume = on ? 1.0f : 0.0f;
    if (MasterSFXMixer) MasterSFXMixer->SetFloat(StringConstants::SFXVolStr, on ? 0.0f : kMutedDecibels);
}

void SoundManager::ToggleValueChangedSFX(bool enabled) {
    ApplySfx(enabled);
    // The volume has to be up before the tap, or switching on would make no sound.
    if (enabled) PlayOneShot(Tap);
    StorePreference(StringConstants::SoundStr, enabled);
}

void SoundManager::ToggleValueChangedMusic(bool enabled) {
    if (music_src) music_src->volume = enabled ? kMusicVolume : 0.0f;
    if (enabled) PlayOneShot(Tap);
    StorePreference(StringConstants::MusicStr, enabled);
}

void SoundManager::ToggleValueChangedVibrations(bool enabled) {
    VibrationsEnabled = enabled;
    // Vibrate checks VibrationsEnabled, so the flag must be set first for this buzz to be felt.
    if (enabled) Vibrate(kSwitchOnVibrationMs);
    StorePreference(StringConstants::VibrationStr, enabled);
}

void SoundManager::ToggleValueChangedTips(bool enabled) {
    Tuts->SetTipsInSettings(enabled);
    TipsEnabled = enabled;
    if (enabled) PlayOneShot(Tap);
    StorePreference(StringConstants::TipStr, enabled);
}

void SoundManager::ListLinks(LinkCheck& check) const { check.Need(Tuts, "SoundManager", "Tuts"); }

}  // namespace bw
