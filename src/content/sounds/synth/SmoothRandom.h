#pragma once
#include <vector>

#include "content/sounds/synth/Rng.h"

namespace bw::synth {

// A value that wanders smoothly and at random between `low` and `high`, changing direction about
// `rateHz` times a second: hand pressure, speed, a drifting filter. Same generator state, same curve.
class SmoothRandom {
public:
    SmoothRandom(Rng& rng, float rateHz, float seconds, float low, float high);

    // The value at `t` seconds; past the last knot it holds.
    float At(float t) const;

private:
    float rateHz_;
    std::vector<float> knots_;
};

}  // namespace bw::synth
