#pragma once
#include <cstddef>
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

    // Whole frames; 0 for a clip whose format makes no sense.
    size_t FrameCount() const {
        return channels > 0 && sampleRate > 0 ? samples.size() / static_cast<size_t>(channels) : 0;
    }
    // Seconds at pitch 1.
    float Length() const {
        return static_cast<float>(FrameCount()) / static_cast<float>(sampleRate > 0 ? sampleRate : 1);
    }
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace bw
