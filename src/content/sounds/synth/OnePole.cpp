/*
 * Moves a stored state a fixed fraction of the way towards each input; low pass returns that
 * state, high pass the input minus it.
 */
#include "content/sounds/synth/OnePole.h"

#include <algorithm>
#include <cmath>

#include "content/sounds/synth/Signal.h"

namespace bw::synth {

void OnePole::SetCutoff(float cutoffHz) {
    float clamped = std::clamp(cutoffHz, 1.0f, 0.45f * kSampleRate);
    coefficient_ = 1.0f - std::exp(-2.0f * static_cast<float>(M_PI) * clamped * kSampleTime);
}

float OnePole::Process(float x) {
    state_ += coefficient_ * (x - state_);
    return mode_ == Mode::LowPass ? state_ : x - state_;
}

}  // namespace bw::synth
