#pragma once

namespace bw::synth {

// 6 dB per octave filter: cheap smoothing (low pass) or DC and rumble removal (high pass).
class OnePole {
public:
    enum class Mode { LowPass, HighPass };

    OnePole(Mode mode, float cutoffHz) : mode_(mode) { SetCutoff(cutoffHz); }

    void SetCutoff(float cutoffHz);
    float Process(float x);

private:
    Mode mode_;
    float coefficient_ = 0.0f;
    float state_ = 0.0f;
};

}  // namespace bw::synth
