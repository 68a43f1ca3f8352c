#pragma once

namespace bw::synth {

// Attack, decay, sustain, release in seconds (sustain a level); the gate is how long the note is held.
struct Adsr {
    float attack = 0.005f;
    float decay = 0.1f;
    float sustain = 0.7f;
    float release = 0.2f;

    float At(float t, float gate) const;
    float Length(float gate) const { return gate + release; }
};

// Linear rise over `attack`, then exponential fall with time constant `tau` (gain 1/e after tau).
float AttackDecay(float t, float attack, float tau);

// Exponential glide from `from` to `to` over `duration` seconds, then held (pitch sweeps).
float ExpGlide(float from, float to, float duration, float t);

}  // namespace bw::synth
