#pragma once

namespace bw::synth {

enum class Waveform { Sine, Triangle, Saw, Square };

// Sine of a phase given in cycles, from a table (fast and identical everywhere).
float SineCycles(float phase);

// Phase-accumulating oscillator; saw and square are band-limited (PolyBLEP) so high notes stay clean.
class Oscillator {
public:
    explicit Oscillator(Waveform waveform = Waveform::Sine, float startPhase = 0.0f)
        : waveform_(waveform), phase_(startPhase) {}

    // One sample at `frequencyHz`, then advance.
    float Next(float frequencyHz);
    // Sine with its phase pushed by `offsetCycles` (phase modulation, the FM of synthesisers).
    float NextModulated(float frequencyHz, float offsetCycles);

private:
    float Advance(float frequencyHz);

    Waveform waveform_;
    float phase_;
};

}  // namespace bw::synth
