#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace bw {

// A mixer whose output volume is set through named exposed parameters in decibels (0 dB = unchanged,
// -80 dB = silent). Shared by the sources that output to it; main thread only.
class AudioMixer {
public:
    static constexpr float kSilentDecibels = -80.0f;
    static constexpr float kMaxDecibels = 20.0f;

    explicit AudioMixer(std::string mixerName = "Mixer");

    const std::string& name() const { return name_; }

    // Adds a volume parameter at `decibels`; exposing one again keeps its value.
    void ExposeParameter(std::string parameter, float decibels = 0.0f);
    // False (and a log line) for a parameter that is not exposed or a value that is not finite.
    // Values are clamped to [-80, 20] dB.
    bool SetFloat(std::string_view parameter, float decibels);
    // False, leaving `decibels` alone, for a parameter that is not exposed.
    bool GetFloat(std::string_view parameter, float& decibels) const;

    // The linear gain of the output: the product of 10^(dB/20) over the exposed parameters.
    float OutputGain() const;

    // 10^(dB/20); exactly 0 at -80 dB and below.
    static float DecibelsToGain(float decibels);

private:
    std::string name_;
    std::map<std::string, float, std::less<>> parameters_;
};

using AudioMixerPtr = std::shared_ptr<AudioMixer>;

}  // namespace bw
