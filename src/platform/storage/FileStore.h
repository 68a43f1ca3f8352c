#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace bw {

// Crash-safe file primitives shared by the save system and the preferences.
class FileStore {
public:
    // Writes `contents` to "<path><tempSuffix>" in the same folder, flushes it to disk and renames it over
    // `path`, so `path` always holds either the old or the new contents. One writer per temporary name at a
    // time: writers in several processes give each their own suffix.
    // Returns an empty string on success, otherwise what failed.
    [[nodiscard]] static std::string WriteAtomically(const std::filesystem::path& path, std::string_view contents,
                                                     std::string_view tempSuffix = ".tmp");

    // The whole file, or nothing when it cannot be read (`error` says why).
    [[nodiscard]] static std::optional<std::string> ReadAll(const std::filesystem::path& path, std::string& error);

    // Renames a broken file to "<path>.corrupt-YYYYMMDD-HHMMSS" (with "-2", "-3"... when taken) so it is
    // kept for inspection. Returns the new path, or an empty path when the rename failed (`error` says why).
    [[nodiscard]] static std::filesystem::path MoveAside(const std::filesystem::path& path, std::string& error);
};

}  // namespace bw
