/*
 * Tracks the voices a source has started and keeps the backend in step with the source's fields.
 * Play and PlayOneShot go through CanPlay and then StartVoice, which stores the id the backend
 * returns; LateUpdate compares the fields with what was last sent and forwards the differences.
 * The backend is looked up on every call, so a source keeps no pointer to it and does nothing
 * audible without a current system.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"

namespace bw {
namespace {

AudioBackend* CurrentBackend() {
    AudioSystem* system = AudioSystem::Current();
    return system ? &system->backend() : nullptr;
}

// NaN and infinities become 0, so a bad volume is silent instead of spreading through the gain
// product.
float NonNegative(float value) { return std::isfinite(value) ? std::max(0.0f, value) : 0.0f; }

}  // namespace

AudioSource::~AudioSource() { Stop(); }

// Volume is capped at 1 before the scale applies, so a one-shot scale above 1 can still raise the
// result: volume 0.5, scale 2 and mixer gain 0.1 give 0.1.
VoiceParams AudioSource::ParamsFor(const Voice& voice) const {
    const float mixerGain = outputMixer ? outputMixer->OutputGain() : 1.0f;
    const float gain = mute ? 0.0f : std::min(NonNegative(volume), 1.0f) * voice.volumeScale * mixerGain;
    return VoiceParams{gain, pitch, !voice.oneShot && loop};
}

bool AudioSource::CanPlay(const AudioClipPtr& playClip, const char* what) const {
    const std::string& owner = gameObject().name;
    if (!IsActiveAndEnabled()) {
        log::Warning(std::string("audio: ") + what + " on \"" + owner + "\" ignored: the source is inactive");
        return false;
    }
    if (!playClip) {
        log::Warning(std::string("audio: ") + what + " on \"" + owner + "\" ignored: no clip");
        return false;
    }
    return true;
}

void AudioSource::StartVoice(const AudioClipPtr& playClip, float volumeScale, bool oneShot) {
    AudioBackend* backend = CurrentBackend();
    if (!backend) return;
    RemoveEnded();
    Voice voice{0, NonNegative(volumeScale), oneShot, {}};
    voice.sent = ParamsFor(voice);
    // The request carries the volume without mute and mixer gain, next to the parameters that
    // include both.
    const PlayRequest request{playClip, gameObject().name, std::min(NonNegative(volume), 1.0f) * voice.volumeScale,
                              voice.sent, oneShot};
    voice.id = backend->StartVoice(request);
    // Id 0 means the backend refused the clip, so there is no voice to track.
    if (voice.id == 0) return;
    voices_.list.push_back(voice);
    if (!oneShot) voices_.main = voice.id;
}

void AudioSource::Play() {
    if (!CanPlay(clip, "Play")) return;
    // Runs after CanPlay, so a refused Play leaves the earlier sound going.
    StopVoice(voices_.main);
    StartVoice(clip, 1.0f, false);
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShotClip, float volumeScale) {
    if (!CanPlay(oneShotClip, "PlayOneShot")) return;
    StartVoice(oneShotClip, volumeScale, true);
}

void AudioSource::StopVoice(VoiceId voice) {
    if (voice == 0) return;
    if (AudioBackend* backend = CurrentBackend()) backend->StopVoice(voice);
    std::erase_if(voices_.list, [voice](const Voice& v) { return v.id == voice; });
    if (voices_.main == voice) voices_.main = 0;
}

void AudioSource::Stop() {
    if (AudioBackend* backend = CurrentBackend()) {
        for (const Voice& v : voices_.list) backend->StopVoice(v.id);
    }
    voices_.list.clear();
    voices_.main = 0;
}

bool AudioSource::isPlaying() const {
    const AudioBackend* backend = CurrentBackend();
    return backend && std::any_of(voices_.list.begin(), voices_.list.end(),
                                  [backend](const Voice& v) { return backend->IsVoiceAlive(v.id); });
}

float AudioSource::time() const {
    const AudioBackend* backend = CurrentBackend();
    return backend && voices_.main != 0 ? backend->VoiceTime(voices_.main) : 0.0f;
}

// Forgets voices that ran out by themselves; without a backend every voice counts as ended.
void AudioSource::RemoveEnded() {
    const AudioBackend* backend = CurrentBackend();
    std::erase_if(voices_.list, [backend](const Voice& v) { return !backend || !backend->IsVoiceAlive(v.id); });
    if (!backend || !backend->IsVoiceAlive(voices_.main)) voices_.main = 0;
}

void AudioSource::OnEnable() {
    // Testing the clip here keeps a source without one from logging a warning at each enable.
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::LateUpdate() {
    RemoveEnded();
    AudioBackend* backend = CurrentBackend();
    if (!backend) return;
    for (Voice& v : voices_.list) {
        const VoiceParams now = ParamsFor(v);
        // Unchanged voices cost no backend call.
        if (now == v.sent) continue;
        backend->UpdateVoice(v.id, now);
        v.sent = now;
    }
}

}  // namespace bw
