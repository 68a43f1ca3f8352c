#pragma once
#include <memory>
#include <string>
#include <vector>

namespace bw {

// Decoded sound in memory: interleaved float samples in [-1, 1].
struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    int channels = 1;
    std::vector<float> samples;

    float Length() const {
        return samples.empty() ? 0.0f
                               : static_cast<float>(samples.size() / channels) / static_cast<float>(sampleRate);
    }
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace bw
