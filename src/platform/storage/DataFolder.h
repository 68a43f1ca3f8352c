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
};

}  // namespace bw
