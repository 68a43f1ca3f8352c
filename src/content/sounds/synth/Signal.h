#pragma once
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace bw::synth {

// Every clip is made at this rate.
inline constexpr int kSampleRate = 44100;
inline constexpr float kSampleTime = 1.0f / static_cast<float>(kSampleRate);
inline constexpr float kTwoPi = 6.28318530718f;

// Mono samples, or interleaved stereo where a function says so.
using Signal = std::vector<float>;

inline size_t SampleCount(float seconds) {
    return seconds <= 0.0f ? 0 : static_cast<size_t>(std::lround(seconds * static_cast<float>(kSampleRate)));
}

// Equal-tempered pitch of a MIDI note number (69 = A4 = 440 Hz).
inline float NoteHz(float midi) { return 440.0f * std::exp2((midi - 69.0f) / 12.0f); }

// Every voice ends with this fade, so one cut at its length never clicks in the middle of a mix.
inline constexpr float kTailFadeSeconds = 0.012f;

// Raised-cosine fade of the last kTailFadeSeconds (or of the last half of a shorter signal) to silence.
inline void FadeTail(Signal& signal) {
    size_t length = std::min(signal.size() / 2, SampleCount(kTailFadeSeconds));
    for (size_t i = 0; i < length; ++i) {
        float k = static_cast<float>(i + 1) / static_cast<float>(length + 1);
        signal[signal.size() - 1 - i] *= 0.5f - 0.5f * std::cos(3.14159265f * k);
    }
    if (!signal.empty()) signal.back() = 0.0f;
}

// `seconds` of mono samples, each `sampleAt(t)` with t in seconds, called in order (it may keep state);
// the tail is faded with FadeTail.
template <class SampleAt>
Signal Render(float seconds, SampleAt&& sampleAt) {
    Signal signal(SampleCount(seconds));
    for (size_t i = 0; i < signal.size(); ++i) signal[i] = sampleAt(static_cast<float>(i) * kSampleTime);
    FadeTail(signal);
    return signal;
}

inline float DbToGain(float db) { return std::pow(10.0f, db / 20.0f); }
inline float GainToDb(float gain) { return gain <= 1e-9f ? -180.0f : 20.0f * std::log10(gain); }

}  // namespace bw::synth
