#pragma once
#include <cstdint>

#include "content/sounds/synth/Biquad.h"
#include "content/sounds/synth/Noise.h"
#include "content/sounds/synth/Signal.h"

namespace bw::synth {

// `seconds` of `colour` noise through a band pass (quality `q`) whose centre follows `centreHzAt(t)`,
// scaled by `levelAt(t)`; both are called with t in seconds.
template <class CentreAt, class LevelAt>
Signal SweptNoise(float seconds, NoiseColour colour, float q, uint64_t seed, CentreAt&& centreHzAt, LevelAt&& levelAt) {
    constexpr size_t kRetuneEvery = 8;
    Noise noise(seed);
    Biquad band;
    Signal out(SampleCount(seconds));
    for (size_t i = 0; i < out.size(); ++i) {
        float t = static_cast<float>(i) * kSampleTime;
        if (i % kRetuneEvery == 0) band.Set(Biquad::Mode::BandPass, centreHzAt(t), q);
        out[i] = band.Process(noise.Next(colour)) * levelAt(t);
    }
    FadeTail(out);
    return out;
}

}  // namespace bw::synth
