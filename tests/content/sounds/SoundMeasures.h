#pragma once
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "content/sounds/SoundBank.h"
#include "content/sounds/synth/SignalOps.h"

namespace bw {

inline float Db(float gain) { return synth::GainToDb(gain); }

// Largest absolute sample within `seconds` of the start (or, with `fromEnd`, of the end), any channel.
inline float EdgePeak(const AudioClip& clip, float seconds, bool fromEnd) {
    size_t count = std::min(clip.samples.size(), synth::SampleCount(seconds) * static_cast<size_t>(clip.channels));
    size_t first = fromEnd ? clip.samples.size() - count : 0;
    float peak = 0.0f;
    for (size_t i = first; i < first + count; ++i) peak = std::max(peak, std::fabs(clip.At(i)));
    return peak;
}

// How much bigger the step across a loop's joint (last sample to first) is than the biggest step
// within 5 ms on either side of it, on `channel`: at most about 1 when the loop is seamless.
inline float SeamStepRatio(const AudioClip& clip, int channel) {
    const std::vector<float> s = clip.Floats();
    auto ch = static_cast<size_t>(channel);
    auto stride = static_cast<size_t>(clip.channels);
    size_t frames = s.size() / stride;
    auto at = [&](size_t frame) { return s[stride * frame + ch]; };
    float joint = std::fabs(at(0) - at(frames - 1));
    float nearby = 0.0f;
    for (size_t f = 1; f < synth::SampleCount(0.005f); ++f) {
        nearby = std::max(nearby, std::fabs(at(f) - at(f - 1)));
        nearby = std::max(nearby, std::fabs(at(frames - f) - at(frames - f - 1)));
    }
    return joint / (nearby + 1e-6f);
}

// A folder under the system's temporary folder, removed with its contents afterwards.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "bw-sounds-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace bw
