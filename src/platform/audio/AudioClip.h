#pragma once
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace bw {

// Decoded sound in memory: interleaved 16-bit samples, as a WAV file holds them (half the memory of
// floats, and what the device plays anyway). kFullScale is 1.0.
struct AudioClip {
    static constexpr float kFullScale = 32767.0f;

    std::string name;
    int sampleRate = 44100;
    int channels = 1;
    std::vector<int16_t> samples;

    // Nearest step to `value`, clamped to [-1, 1].
    static int16_t ToSample(float value) {
        return static_cast<int16_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * kFullScale));
    }
    // Sample `index` in [-1, 1].
    float At(size_t index) const { return static_cast<float>(samples[index]) / kFullScale; }
    // Every sample in [-1, 1], for measuring.
    std::vector<float> Floats() const {
        std::vector<float> values(samples.size());
        for (size_t i = 0; i < samples.size(); ++i) values[i] = At(i);
        return values;
    }
    void SetFloats(const std::vector<float>& values) {
        samples.resize(values.size());
        for (size_t i = 0; i < values.size(); ++i) samples[i] = ToSample(values[i]);
    }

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
