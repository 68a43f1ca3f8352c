#pragma once
#include <filesystem>

namespace bw {

// The application's persistent data folder: records, preferences and the icon pictures live here.
class DataFolder {
public:
    // The folder, created if it does not exist yet. Defaults to the platform's per-user folder.
    static std::filesystem::path Path();
    // Replaces the folder for the rest of the run (--data-dir, tests). Main thread, before saves are queued.
    static void Set(const std::filesystem::path& folder);
    // Call after each change written to the folder. Where the folder lives in memory and is kept in the
    // browser's storage, this queues its write-back there; on a disk there is nothing to do. Any thread.
    static void Changed();
};

}  // namespace bw
