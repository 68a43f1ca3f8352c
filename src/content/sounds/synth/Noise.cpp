#include "content/sounds/synth/Noise.h"

namespace bw::synth {

float Noise::Pink() {
    // Paul Kellet's filter bank: a sum of leaky integrators approximating a 1/f slope.
    float white = White();
    pink_[0] = 0.99886f * pink_[0] + white * 0.0555179f;
    pink_[1] = 0.99332f * pink_[1] + white * 0.0750759f;
    pink_[2] = 0.96900f * pink_[2] + white * 0.1538520f;
    pink_[3] = 0.86650f * pink_[3] + white * 0.3104856f;
    pink_[4] = 0.55000f * pink_[4] + white * 0.5329522f;
    pink_[5] = -0.7616f * pink_[5] - white * 0.0168980f;
    float pink = pink_[0] + pink_[1] + pink_[2] + pink_[3] + pink_[4] + pink_[5] + pink_[6] + white * 0.5362f;
    pink_[6] = white * 0.115926f;
    return pink * 0.2f;
}

float Noise::Brown() {
    // Leaky integration keeps the walk bounded and free of DC drift.
    brown_ = 0.995f * brown_ + 0.06f * White();
    return brown_ * 3.0f;
}

float Noise::Next(NoiseColour colour) {
    switch (colour) {
        case NoiseColour::White:
            return White();
        case NoiseColour::Pink:
            return Pink();
        case NoiseColour::Brown:
            return Brown();
    }
    return 0.0f;
}

}  // namespace bw::synth
