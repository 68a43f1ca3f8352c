/*
 * Draws random knots up front and eases between neighbours with a curve that is flat at each knot,
 * so the joins are smooth.
 */
#include "content/sounds/synth/SmoothRandom.h"

#include <algorithm>
#include <cmath>

namespace bw::synth {

SmoothRandom::SmoothRandom(Rng& rng, float rateHz, float seconds, float low, float high) : rateHz_(rateHz) {
    // 2.5 s at 2 Hz makes 7 knots, so position 5 still has a successor.
    auto count = static_cast<size_t>(std::ceil(seconds * rateHz)) + 2;
    for (size_t i = 0; i < count; ++i) knots_.push_back(rng.Range(low, high));
}

float SmoothRandom::At(float t) const {
    float position = std::max(t, 0.0f) * rateHz_;
    auto index = std::min(static_cast<size_t>(position), knots_.size() - 2);
    float k = std::min(position - static_cast<float>(index), 1.0f);
    float smooth = k * k * (3.0f - 2.0f * k);
    return knots_[index] + (knots_[index + 1] - knots_[index]) * smooth;
}

}  // namespace bw::synth
