/*
 * Sums voices of differing sample rates and pitches into one stereo buffer. Start, Update and Stop
 * only edit a voice's state; the sound follows in Mix, which ramps gains, advances positions and
 * marks finished voices. A finished voice leaves the list at the end of Mix, while its clip waits
 * in ended_ until ReleaseEndedClips.
 */
#include "platform/audio/VoiceMixer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Log.h"

namespace bw {
namespace {

struct Frame {
    float left;
    float right;
};

// Mono clips feed both sides; of clips with more than two channels only the first two are read.
Frame ReadFrame(const AudioClip& clip, size_t index) {
    const size_t base = index * static_cast<size_t>(clip.channels);
    const float left = clip.At(base);
    return {left, clip.channels > 1 ? clip.At(base + 1) : left};
}

// Linear interpolation between the frame at the position and the next one (the first again in a loop).
Frame Interpolate(const AudioClip& clip, size_t frameCount, double position, bool loop) {
    // Position 2.25 blends three quarters of frame 2 with one quarter of frame 3. The last frame
    // of a clip that does not loop blends with itself.
    const size_t index = std::min(static_cast<size_t>(position), frameCount - 1);
    size_t next = index + 1;
    if (next >= frameCount) next = loop ? 0 : index;
    const float t = static_cast<float>(position - static_cast<double>(index));
    const Frame a = ReadFrame(clip, index);
    const Frame b = ReadFrame(clip, next);
    return {a.left + (b.left - a.left) * t, a.right + (b.right - a.right) * t};
}

// Lands exactly on the target instead of stepping past it, which the comparison with 0 in MixVoice
// relies on.
float RampTowards(float current, float target, float step) {
    if (current < target) return std::min(current + step, target);
    return std::max(current - step, target);
}

}  // namespace

// The defaults give 0.005 * 48000 = 240 frames, so a step of 1/240. The inner max keeps a zero
// ramp time from dividing by zero; the full gain of 1 is then reached in one frame.
VoiceMixer::VoiceMixer(VoiceMixerSettings settings)
    : settings_(settings),
      gainStep_(1.0f / std::max(1.0f, settings.rampSeconds * static_cast<float>(settings.sampleRate))) {
    // Start refuses voices beyond maxVoices, so the list never outgrows this space.
    voices_.reserve(static_cast<size_t>(settings_.maxVoices));
    // Between two releases at most every voice can end once.
    ended_.reserve(static_cast<size_t>(settings_.maxVoices));
}

VoiceId VoiceMixer::Start(const AudioClipPtr& clip, const VoiceParams& params) {
    if (!clip || clip->FrameCount() == 0) {
        log::Warning("audio: cannot play clip \"" + (clip ? clip->name : std::string("null")) +
                     "\": it holds no samples");
        return 0;
    }
    // Voices still fading out after a stop hold their place, so a start right after a stop can be
    // refused.
    if (VoiceCount() >= settings_.maxVoices) {
        log::Warning("audio: all " + std::to_string(settings_.maxVoices) + " voices busy, dropping \"" + clip->name +
                     "\"");
        return 0;
    }
    Voice voice;
    voice.id = NewVoiceId();
    voice.clip = clip;
    voice.params = params;
    voices_.push_back(std::move(voice));
    return voices_.back().id;
}

// Stopping and ended voices are hidden, so a late Update cannot bring back a voice that is fading
// out.
VoiceMixer::Voice* VoiceMixer::Find(VoiceId voice) {
    for (Voice& v : voices_) {
        if (v.id == voice && !v.stopping && !v.ended) return &v;
    }
    return nullptr;
}

const VoiceMixer::Voice* VoiceMixer::Find(VoiceId voice) const { return const_cast<VoiceMixer*>(this)->Find(voice); }

void VoiceMixer::Update(VoiceId voice, const VoiceParams& params) {
    if (Voice* v = Find(voice)) v->params = params;
}

void VoiceMixer::Stop(VoiceId voice) {
    // The voice stays in the list until Mix has ramped it down to silence.
    if (Voice* v = Find(voice)) v->stopping = true;
}

bool VoiceMixer::IsAlive(VoiceId voice) const { return Find(voice) != nullptr; }

float VoiceMixer::Time(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v ? static_cast<float>(v->position / v->clip->sampleRate) : 0.0f;
}

void VoiceMixer::MixVoice(Voice& voice, float* out, int frames) const {
    const AudioClip& clip = *voice.clip;
    const size_t frameCount = clip.FrameCount();
    const double length = static_cast<double>(frameCount);
    // Clip frames per output frame: a 44100 Hz clip at pitch 1 into 48000 Hz advances by 0.91875.
    const double step = static_cast<double>(voice.params.ClampedPitch()) * clip.sampleRate / settings_.sampleRate;
    const float target = voice.stopping ? 0.0f : std::max(0.0f, voice.params.gain);

    for (int f = 0; f < frames; ++f) {
        voice.gain = RampTowards(voice.gain, target, gainStep_);
        // Tested after the ramp, so a voice stopped before its first Mix ends without adding a
        // sample.
        if (voice.stopping && voice.gain == 0.0f) {
            voice.ended = true;
            return;
        }
        const Frame s = Interpolate(clip, frameCount, voice.position, voice.params.loop);
        out[2 * f] += s.left * voice.gain;
        out[2 * f + 1] += s.right * voice.gain;
        voice.position += step;
        if (voice.position >= length) {
            if (!voice.params.loop) {
                voice.ended = true;
                return;
            }
            // Keeps the overshoot so that loops stay in time, and copes with a step longer than
            // the clip.
            voice.position = std::fmod(voice.position, length);
        }
    }
}

// Voices add to the buffer, so it is cleared first; clipping comes last because only the finished
// sum shows the real level.
void VoiceMixer::Mix(float* out, int frames) {
    std::fill(out, out + 2 * frames, 0.0f);
    for (Voice& v : voices_) MixVoice(v, out, frames);
    for (int i = 0; i < 2 * frames; ++i) out[i] = SoftClip(out[i], settings_.softClipKnee);
    RemoveEnded();
}

void VoiceMixer::RemoveEnded() {
    for (Voice& v : voices_) {
        // Moving the clip out keeps the erase below from dropping what may be its last reference
        // on the audio thread.
        if (v.ended) ended_.push_back(std::move(v.clip));
    }
    std::erase_if(voices_, [](const Voice& v) { return v.ended; });
}

// Identity below the knee, then a tanh shoulder that meets it with the same slope and never reaches 1.
float VoiceMixer::SoftClip(float sample, float knee) {
    const float magnitude = std::fabs(sample);
    if (magnitude <= knee) return sample;
    const float room = 1.0f - knee;
    // With knee 0.9 a sample of 1.1 gives 0.9 + 0.1 * tanh(2), about 0.996.
    const float shaped = knee + room * std::tanh((magnitude - knee) / room);
    return std::copysign(shaped, sample);
}

}  // namespace bw
