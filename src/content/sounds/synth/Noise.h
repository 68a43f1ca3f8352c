#pragma once
#include <cstdint>

#include "content/sounds/synth/Rng.h"

namespace bw::synth {

enum class NoiseColour { White, Pink, Brown };

// Deterministic noise in about [-1, 1] for each colour: white (flat), pink (-3 dB per octave, soft
// hiss), brown (-6 dB per octave, rumble).
class Noise {
public:
    explicit Noise(uint64_t seed) : rng_(seed) {}

    float White() { return rng_.Bipolar(); }
    float Pink();
    float Brown();
    float Next(NoiseColour colour);

private:
    Rng rng_;
    float pink_[7] = {};
    float brown_ = 0.0f;
};

}  // namespace bw::synth
