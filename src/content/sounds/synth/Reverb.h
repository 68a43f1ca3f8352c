#pragma once
#include <vector>

#include "content/sounds/synth/Signal.h"

namespace bw::synth {

struct ReverbSettings {
    float roomSize = 0.5f;  // 0..1: longer tails for bigger rooms
    float damping = 0.5f;   // 0..1: darker tails when higher
    float wet = 0.2f;       // level of the reverberated sound added to the dry one
    float width = 1.0f;     // stereo spread of the tail, 0..1
};

// A small Schroeder–Moorer room: parallel damped combs into series all-passes, one set per channel.
class Reverb {
public:
    explicit Reverb(const ReverbSettings& settings);

    float ProcessMono(float x);
    void ProcessStereo(float& left, float& right);

    // Whole buffers; the dry sound is kept and the tail added (mono, or interleaved stereo).
    void ApplyMono(Signal& signal);
    void ApplyStereo(Signal& interleaved);

private:
    struct Comb {
        std::vector<float> line;
        size_t index = 0;
        float store = 0.0f;
    };
    struct AllPass {
        std::vector<float> line;
        size_t index = 0;
    };
    struct Channel {
        std::vector<Comb> combs;
        std::vector<AllPass> allPasses;
    };

    float Run(Channel& channel, float input);

    ReverbSettings settings_;
    float feedback_;
    float damp_;
    Channel left_, right_;
};

}  // namespace bw::synth
