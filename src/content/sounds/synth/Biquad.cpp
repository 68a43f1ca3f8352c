/*
 * Computes second-order filter coefficients and runs samples through them one by one. Setting a
 * new frequency leaves the two state values alone, so a sweep continues without a restart.
 */
#include "content/sounds/synth/Biquad.h"

#include <algorithm>
#include <cmath>

#include "content/sounds/synth/Signal.h"

namespace bw::synth {

void Biquad::Set(Mode mode, float frequencyHz, float q) {
    // Both limits keep the sine below positive, and with the minimum q this keeps alpha finite and
    // above zero.
    float f = std::clamp(frequencyHz, 10.0f, 0.45f * kSampleRate);
    float w = 2.0f * static_cast<float>(M_PI) * f * kSampleTime;
    float cosW = std::cos(w);
    float alpha = std::sin(w) / (2.0f * std::max(q, 0.05f));
    float b0 = 0, b1 = 0, b2 = 0;
    float a0 = 1.0f + alpha, a1 = -2.0f * cosW, a2 = 1.0f - alpha;
    switch (mode) {
        case Mode::LowPass:
            b1 = 1.0f - cosW;
            b0 = b2 = b1 * 0.5f;
            break;
        case Mode::HighPass:
            b1 = -(1.0f + cosW);
            b0 = b2 = -b1 * 0.5f;
            break;
        case Mode::BandPass:
            b0 = alpha;
            b2 = -alpha;
            break;
    }
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = a1 / a0;
    a2_ = a2 / a0;
}

float Biquad::Process(float x) {
    // Transposed direct form II: good numerical behaviour while sweeping.
    float y = b0_ * x + z1_;
    // Must run before the next line, because it needs the old z2_.
    z1_ = b1_ * x - a1_ * y + z2_;
    z2_ = b2_ * x - a2_ * y;
    return y;
}

}  // namespace bw::synth
