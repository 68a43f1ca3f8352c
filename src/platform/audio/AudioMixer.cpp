/*
 * Keeps named volume settings in decibels and turns them into one linear gain on request. Values
 * are checked and clamped when they are set, so OutputGain can multiply the converted entries
 * without checking them again.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace bw {

AudioMixer::AudioMixer(std::string mixerName) : name_(std::move(mixerName)) {}

void AudioMixer::ExposeParameter(std::string parameter, float decibels) {
    // The entry goes in at 0 dB first because SetFloat accepts existing names only. If SetFloat
    // refuses a non-finite starting value, the parameter stays at 0 dB.
    auto [it, added] = parameters_.try_emplace(std::move(parameter), 0.0f);
    if (added) SetFloat(it->first, decibels);
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    auto it = parameters_.find(parameter);
    if (it == parameters_.end()) {
        log::Warning("audio mixer " + name_ + ": no exposed parameter \"" + std::string(parameter) + "\"");
        return false;
    }
    if (!std::isfinite(decibels)) {
        log::Warning("audio mixer " + name_ + ": ignoring a value that is not finite for \"" + std::string(parameter) +
                     "\"");
        return false;
    }
    it->second = std::clamp(decibels, kSilentDecibels, kMaxDecibels);
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& decibels) const {
    auto it = parameters_.find(parameter);
    if (it == parameters_.end()) return false;
    decibels = it->second;
    return true;
}

float AudioMixer::OutputGain() const {
    float gain = 1.0f;
    for (const auto& [parameter, decibels] : parameters_) gain *= DecibelsToGain(decibels);
    return gain;
}

float AudioMixer::DecibelsToGain(float decibels) {
    // The formula would still give 0.0001 at -80 dB; an exact 0 lets one silent parameter silence
    // the whole product.
    if (decibels <= kSilentDecibels) return 0.0f;
    return std::pow(10.0f, decibels / 20.0f);
}

}  // namespace bw
