#pragma once

namespace bw::synth {

// Second-order filter (RBJ cookbook designs). Set may be called between samples to sweep it.
class Biquad {
public:
    enum class Mode { LowPass, HighPass, BandPass };

    Biquad() = default;
    Biquad(Mode mode, float frequencyHz, float q) { Set(mode, frequencyHz, q); }

    // Band pass has 0 dB at its centre.
    void Set(Mode mode, float frequencyHz, float q);
    float Process(float x);

private:
    float b0_ = 1.0f, b1_ = 0.0f, b2_ = 0.0f, a1_ = 0.0f, a2_ = 0.0f;
    float z1_ = 0.0f, z2_ = 0.0f;
};

}  // namespace bw::synth
