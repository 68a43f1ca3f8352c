/*
 * Builds short drum voices as per-sample functions run by Render in time order, so the captured
 * oscillators, noise and filters carry their state from one sample to the next.
 */
#include "content/sounds/synth/Percussion.h"

#include <cmath>

#include "content/sounds/synth/Biquad.h"
#include "content/sounds/synth/Envelope.h"
#include "content/sounds/synth/Noise.h"
#include "content/sounds/synth/Oscillator.h"

namespace bw::synth {

Signal SoftKick() {
    Oscillator body;
    return Render(0.28f, [&](float t) {
        float hz = ExpGlide(150.0f, 50.0f, 0.08f, t);
        return body.Next(hz) * AttackDecay(t, 0.002f, 0.09f);
    });
}

Signal Shaker(float seconds, float tone, uint64_t seed) {
    Noise noise(seed);
    Biquad band(Biquad::Mode::HighPass, 3500.0f + 4000.0f * tone, 0.7f);
    // For 0.2 s: a linear rise over 0.06 s, then decay with time constant 0.05 s.
    float rise = seconds * 0.3f;
    return Render(seconds, [&](float t) {
        float shape = t < rise ? t / rise : std::exp(-(t - rise) / (0.25f * seconds));
        return 1.6f * band.Process(noise.White()) * shape;
    });
}

Signal WoodBlock(float hz, uint64_t seed) {
    Noise noise(seed);
    Biquad body(Biquad::Mode::BandPass, hz, 8.0f);
    Oscillator tone;
    return Render(0.12f, [&](float t) {
        // After the 3 ms burst the filter is fed zeros and rings on by itself.
        float strike = t < 0.003f ? noise.White() : 0.0f;
        float ring = tone.Next(hz) * AttackDecay(t, 0.0008f, 0.025f);
        return 0.6f * ring + 3.0f * body.Process(strike);
    });
}

}  // namespace bw::synth
