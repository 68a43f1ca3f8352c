/*
 * Gives gain and pitch curves as plain functions of time, with no state kept between calls.
 */
#include "content/sounds/synth/Envelope.h"

#include <algorithm>
#include <cmath>

namespace bw::synth {

float Adsr::At(float t, float gate) const {
    if (t < 0.0f) return 0.0f;
    auto held = [this](float time) {
        if (time < attack) return time / attack;
        float intoDecay = time - attack;
        if (intoDecay < decay) return 1.0f + (sustain - 1.0f) * (intoDecay / decay);
        return sustain;
    };
    if (t < gate) return held(t);
    float released = t - gate;
    if (released >= release) return 0.0f;
    float fall = 1.0f - released / release;
    // Release starts from the level reached at the gate, so a note let go during its attack does
    // not jump.
    return held(gate) * fall * fall;
}

float AttackDecay(float t, float attack, float tau) {
    if (t < 0.0f) return 0.0f;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / std::max(tau, 1e-4f));
}

float ExpGlide(float from, float to, float duration, float t) {
    if (duration <= 0.0f || t >= duration) return to;
    float k = std::max(t, 0.0f) / duration;
    // Equal times give equal ratios: halfway from 3000 to 7500 Hz is about 4743. Both ends must be
    // positive.
    return from * std::pow(to / from, k);
}

}  // namespace bw::synth
