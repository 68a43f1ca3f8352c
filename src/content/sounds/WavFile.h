#pragma once
#include <filesystem>
#include <optional>

#include "platform/audio/AudioClip.h"

namespace bw {

// Writes `clip` as a 16-bit PCM RIFF WAV file; samples beyond [-1, 1] are clamped. False (logged) when
// the file cannot be written.
bool WriteWav(const std::filesystem::path& path, const AudioClip& clip);

// Reads a 16-bit PCM RIFF WAV file; the clip is named after the file's stem. Empty (logged) when the
// file is missing, truncated or in another format.
std::optional<AudioClip> ReadWav(const std::filesystem::path& path);

}  // namespace bw
