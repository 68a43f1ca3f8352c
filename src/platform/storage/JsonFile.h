#pragma once
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace bw {

enum class LoadStatus {
    Missing,  // no file there
    Ok,       // `record` holds the stored object
    Corrupt,  // the file could not be read as a JSON object; it was moved aside and kept
};

struct LoadResult {
    LoadStatus status = LoadStatus::Missing;
    nlohmann::ordered_json record;
};

// One JSON object per file, written crash-safely. Blocking; callers pick the thread.
class JsonFile {
public:
    // A broken file is renamed "<name>.corrupt-<local time>" and logged, never deleted.
    [[nodiscard]] static LoadResult Read(const std::filesystem::path& path);
    // Returns an empty string on success, otherwise what failed (not logged here).
    [[nodiscard]] static std::string Write(const std::filesystem::path& path, const nlohmann::ordered_json& record);
};

}  // namespace bw
