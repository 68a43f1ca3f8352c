#pragma once
#include <filesystem>

namespace bw {

// What `brindlewick --export-sounds DIR` does: writes every clip and every set member of the shared
// sound bank to DIR as NAME.wav and logs how many were written. Returns the process exit code: 0 when
// every file was written, 1 otherwise (each failure has its own log line).
int ExportSounds(const std::filesystem::path& dir);

}  // namespace bw
