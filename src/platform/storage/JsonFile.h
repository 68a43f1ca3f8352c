#pragma once
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace bw {

enum class LoadStatus {
    Missing,  // no file there, and no earlier version either
    Ok,       // `record` holds the stored object, or its last good version when the file itself was broken
    Corrupt,  // the file could not be read as a JSON object and had no good earlier version; moved aside
};

struct LoadResult {
    LoadStatus status = LoadStatus::Missing;
    nlohmann::ordered_json record;
};

// One JSON object per file, written crash-safely, with the last good version kept beside it as
// "<name>.bak". Blocking; callers pick the thread.
class JsonFile {
public:
    // A broken file is renamed "<name>.corrupt-<local time>" and logged, never deleted; then the last good
    // version, when it reads, takes its place. The log says which one the caller got.
    [[nodiscard]] static LoadResult Read(const std::filesystem::path& path);
    // Keeps the file being replaced as the last good version first (a broken one is moved aside instead).
    // Returns an empty string on success, otherwise what failed (not logged here).
    [[nodiscard]] static std::string Write(const std::filesystem::path& path, const nlohmann::ordered_json& record);
    // "<name>.bak" beside `path`.
    static std::filesystem::path LastGoodPath(const std::filesystem::path& path);
};

}  // namespace bw
