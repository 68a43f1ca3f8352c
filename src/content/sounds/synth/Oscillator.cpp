/*
 * Turns a phase counted in cycles into waveform samples. Next and NextModulated compute a value
 * from the current phase, then let Advance move it by frequency times sample time and wrap it into
 * one cycle, so the pitch may change between samples without a jump in phase. Sines come from one
 * shared table; saw and square steps are smoothed by PolyBlep.
 */
#include "content/sounds/synth/Oscillator.h"

#include <array>
#include <cmath>

#include "content/sounds/synth/Signal.h"

namespace bw::synth {
namespace {

constexpr int kTableSize = 4096;

// Built on first use; the extra entry at 4096 gives index 4095 a right-hand neighbour to
// interpolate towards.
const std::array<float, kTableSize + 1>& SineTable() {
    static const std::array<float, kTableSize + 1> table = [] {
        std::array<float, kTableSize + 1> t{};
        for (int i = 0; i <= kTableSize; ++i) t[i] = static_cast<float>(std::sin(2.0 * M_PI * i / kTableSize));
        return t;
    }();
    return table;
}

// Residual that removes the step's aliasing around a discontinuity (t: phase, dt: phase step).
float PolyBlep(float t, float dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

}  // namespace

float SineCycles(float phase) {
    phase -= std::floor(phase);
    float position = phase * kTableSize;
    int index = static_cast<int>(position);
    float fraction = position - static_cast<float>(index);
    const auto& table = SineTable();
    return table[index] + (table[index + 1] - table[index]) * fraction;
}

float Oscillator::Advance(float frequencyHz) {
    float step = frequencyHz * kSampleTime;
    phase_ += step;
    phase_ -= std::floor(phase_);
    return step;
}

float Oscillator::Next(float frequencyHz) {
    float p = phase_;
    float dt = frequencyHz * kSampleTime;
    float value = 0.0f;
    switch (waveform_) {
        case Waveform::Sine:
            value = SineCycles(p);
            break;
        case Waveform::Triangle:
            value = 1.0f - 4.0f * std::fabs(p - 0.5f);
            break;
        case Waveform::Saw:
            // The saw drops from 1 to -1 at the wrap; at p = 0 the residual is -1, giving the
            // midpoint 0.
            value = 2.0f * p - 1.0f - PolyBlep(p, dt);
            break;
        case Waveform::Square: {
            // Moves the falling edge at half a cycle to phase 0, where PolyBlep expects a step.
            float shifted = p + 0.5f - std::floor(p + 0.5f);
            value = (p < 0.5f ? 1.0f : -1.0f) + PolyBlep(p, dt) - PolyBlep(shifted, dt);
            break;
        }
    }
    Advance(frequencyHz);
    return value;
}

float Oscillator::NextModulated(float frequencyHz, float offsetCycles) {
    float value = SineCycles(phase_ + offsetCycles);
    Advance(frequencyHz);
    return value;
}

}  // namespace bw::synth
