/*
 * Counts the files the shared bank should produce, has it write them, and turns a full or short
 * count into the exit code.
 */
#include "content/sounds/ExportSounds.h"

#include <string>

#include "content/sounds/SoundBank.h"
#include "platform/core/Log.h"

namespace bw {

int ExportSounds(const std::filesystem::path& dir) {
    size_t expected = SoundBank::ClipNames().size();
    // SetNames includes the music set, so music tracks count too.
    for (const std::string& name : SoundBank::SetNames()) expected += static_cast<size_t>(SoundBank::SetSize(name));
    size_t written = SoundBank::Shared().ExportAll(dir).size();
    log::Info("Exported " + std::to_string(written) + " of " + std::to_string(expected) + " sounds to " + dir.string());
    return written == expected ? 0 : 1;
}

}  // namespace bw
