/*
 * Adds a decaying tail to a signal by feeding a quiet copy through eight parallel combs, whose sum
 * then passes four all-passes in series. The delay lines keep their contents between calls, so
 * samples must arrive in time order and one object serves one stream. Mono uses the left channel's
 * lines only.
 */
#include "content/sounds/synth/Reverb.h"

namespace bw::synth {
namespace {

// Mutually prime delays (samples at 44.1 kHz) so the echoes never line up into a metallic ring.
constexpr size_t kCombDelays[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr size_t kAllPassDelays[] = {556, 441, 341, 225};
constexpr size_t kStereoSpread = 23;
// Eight recirculating combs add up, so the input is scaled down first.
constexpr float kInputGain = 0.015f;

}  // namespace

// Feedback runs from 0.7 to 0.98 for room sizes 0 to 1; staying below 1 makes the echoes die out.
Reverb::Reverb(const ReverbSettings& settings)
    : settings_(settings), feedback_(0.7f + 0.28f * settings.roomSize), damp_(0.4f * settings.damping) {
    auto build = [](Channel& channel, size_t spread) {
        for (size_t delay : kCombDelays) channel.combs.push_back({std::vector<float>(delay + spread, 0.0f)});
        for (size_t delay : kAllPassDelays) channel.allPasses.push_back({std::vector<float>(delay + spread, 0.0f)});
    };
    build(left_, 0);
    build(right_, kStereoSpread);
}

float Reverb::Run(Channel& channel, float input) {
    float out = 0.0f;
    for (Comb& comb : channel.combs) {
        float delayed = comb.line[comb.index];
        // Low pass inside the loop, so treble fades faster than bass with each repeat.
        comb.store = delayed * (1.0f - damp_) + comb.store * damp_;
        comb.line[comb.index] = input + comb.store * feedback_;
        if (++comb.index == comb.line.size()) comb.index = 0;
        out += delayed;
    }
    for (AllPass& pass : channel.allPasses) {
        float delayed = pass.line[pass.index];
        pass.line[pass.index] = out + delayed * 0.5f;
        if (++pass.index == pass.line.size()) pass.index = 0;
        out = delayed - out;
    }
    return out;
}

float Reverb::ProcessMono(float x) { return x + settings_.wet * Run(left_, x * kInputGain); }

void Reverb::ProcessStereo(float& left, float& right) {
    float input = (left + right) * 0.5f * kInputGain;
    float l = Run(left_, input);
    float r = Run(right_, input);
    // Width 1 keeps the channels apart; width 0 gives both sides the same average.
    float wide = 0.5f + 0.5f * settings_.width;
    float narrow = 1.0f - wide;
    left += settings_.wet * (l * wide + r * narrow);
    right += settings_.wet * (r * wide + l * narrow);
}

void Reverb::ApplyMono(Signal& signal) {
    for (float& sample : signal) sample = ProcessMono(sample);
}

void Reverb::ApplyStereo(Signal& interleaved) {
    for (size_t i = 0; i + 1 < interleaved.size(); i += 2) ProcessStereo(interleaved[i], interleaved[i + 1]);
}

}  // namespace bw::synth
