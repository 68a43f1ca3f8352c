#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace bw {

// Crash-safe file primitives shared by the save system, the preferences and the icon pictures.
class FileStore {
public:
    // The largest record, script or picture read whole; anything bigger is refused, not read.
    static constexpr std::size_t kMaxReadBytes = 16u << 20;
    static constexpr std::string_view kTempSuffix = ".tmp";

    // Writes `contents` to "<path><tempSuffix>" in the same folder, flushes it to disk and renames it over
    // `path`, so `path` always holds either the old or the new contents. Whatever already has the
    // temporary name (a writer's leftover, a link planted there) is removed first and never written
    // through. One writer per temporary name at a time: writers in several processes give each their own
    // suffix. Returns an empty string on success, otherwise what failed.
    [[nodiscard]] static std::string WriteAtomically(const std::filesystem::path& path, std::string_view contents,
                                                     std::string_view tempSuffix = kTempSuffix);

    // The whole file, or nothing when it cannot be read (`error` says why). Only a regular file of at most
    // `maxBytes` is read: a pipe, a device or a folder is refused at once instead of blocking or running on.
    [[nodiscard]] static std::optional<std::string> ReadAll(const std::filesystem::path& path, std::string& error,
                                                            std::size_t maxBytes = kMaxReadBytes);

    // Adds `contents` at the end of the regular file `path`, made when missing. Never writes through a link
    // and never waits on a pipe. Returns an empty string on success, otherwise what failed.
    [[nodiscard]] static std::string Append(const std::filesystem::path& path, std::string_view contents);

    // Renames a broken file to "<path>.corrupt-YYYYMMDD-HHMMSS" (with "-2", "-3"... when taken) so it is
    // kept for inspection. Returns the new path, or an empty path when the rename failed (`error` says why).
    [[nodiscard]] static std::filesystem::path MoveAside(const std::filesystem::path& path, std::string& error);

    // Removes the "<name>.tmp" files a killed writer left in `folder` (not in its subfolders); the number
    // removed. Call before anything writes there.
    static int RemoveStaleTemporaries(const std::filesystem::path& folder);
};

}  // namespace bw
