#pragma once
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"

namespace bw {

// A mono clip of `seconds` holding `value` in every sample.
inline AudioClipPtr ConstantClip(std::string name, float seconds, float value = 0.5f, int sampleRate = 48000) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->sampleRate = sampleRate;
    clip->samples.assign(static_cast<size_t>(seconds * static_cast<float>(sampleRate)), AudioClip::ToSample(value));
    return clip;
}

}  // namespace bw
