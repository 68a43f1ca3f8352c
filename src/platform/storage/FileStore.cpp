/*
 * Reads, writes, appends to and sets aside files through POSIX calls, reporting failures as text.
 * WriteAtomically goes through a temporary file and a rename, while ReadAll checks type and size
 * on the opened descriptor before and during the read. Successful writes and moves call
 * DataFolder::Changed so that a browser build can persist them. RemoveStaleTemporaries cannot tell
 * a live temporary from a leftover, so it has to run before any writer starts.
 */
#include "platform/storage/FileStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <system_error>

#include "platform/storage/DataFolder.h"

namespace bw {
namespace {

constexpr std::size_t kReadChunk = 16u << 10;

// Reads errno, so it must be called right after the failing call, before another one overwrites
// it.
std::string Describe(const std::string& what, const std::filesystem::path& path) {
    return what + " " + path.string() + ": " + std::strerror(errno);
}

// Writes everything, retrying after interruptions and short writes.
bool WriteFully(int fd, std::string_view contents) {
    while (!contents.empty()) {
        ssize_t written = ::write(fd, contents.data(), contents.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // A write may take only part: if 4 of 10 bytes went out, the next one starts at the fifth.
        contents.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// Makes the rename itself durable; some file systems cannot sync a folder, which is harmless.
void SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::string TooLarge(const std::filesystem::path& path, std::size_t maxBytes) {
    return path.string() + " is larger than " + std::to_string(maxBytes) + " bytes";
}

std::optional<std::string> ReadRegularFile(int fd, const std::filesystem::path& path, std::size_t maxBytes,
                                           std::string& error) {
    struct stat info {};
    // Asks the descriptor, not the path, so the file checked is the file read even if the name
    // changes hands in between.
    if (::fstat(fd, &info) != 0) {
        error = Describe("cannot read", path);
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        error = path.string() + " is not a regular file";
        return std::nullopt;
    }
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        error = TooLarge(path, maxBytes);
        return std::nullopt;
    }
    // The size is only a hint: the file may grow while it is read, but what is kept never passes the cap.
    std::string contents;
    contents.reserve(static_cast<std::size_t>(info.st_size));
    char chunk[kReadChunk];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            error = Describe("cannot read", path);
            return std::nullopt;
        }
        if (got == 0) return contents;
        contents.append(chunk, static_cast<std::size_t>(got));
        // Checked after each chunk, so the buffer passes the cap by at most one chunk, 16 KiB,
        // before the file is refused.
        if (contents.size() > maxBytes) {
            error = TooLarge(path, maxBytes);
            return std::nullopt;
        }
    }
}

std::string LocalTimeSuffix() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    // Fills a local buffer instead of the shared one localtime uses, so threads cannot mix up
    // their times.
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

}  // namespace

std::string FileStore::WriteAtomically(const std::filesystem::path& path, std::string_view contents,
                                       std::string_view tempSuffix) {
    std::filesystem::path temp = path;
    temp += tempSuffix;
    // Opening an existing name would write through a planted link to wherever it points.
    if (::unlink(temp.c_str()) != 0 && errno != ENOENT) return Describe("cannot remove the stale", temp);
    // O_EXCL makes this fail if the name has reappeared since the unlink, instead of opening
    // whatever is there.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return Describe("cannot create", temp);
    std::string failure;
    // The data has to be flushed before the rename; otherwise a crash could leave the final name
    // on a file with missing contents.
    if (!WriteFully(fd, contents)) {
        failure = Describe("cannot write", temp);
    } else if (::fsync(fd) != 0) {
        failure = Describe("cannot flush", temp);
    }
    // Closes after a failure too, but reports its own error only when there is no earlier one to
    // hide.
    if (::close(fd) != 0 && failure.empty()) failure = Describe("cannot close", temp);
    // Both names are in one folder, so the rename replaces the target in a single step.
    if (failure.empty() && ::rename(temp.c_str(), path.c_str()) != 0) {
        failure = Describe("cannot replace " + path.string() + " with", temp);
    }
    // On each failure path the target is untouched and still has its old contents; only the
    // temporary has to go.
    if (!failure.empty()) {
        ::unlink(temp.c_str());
        return failure;
    }
    // The new contents are already in place, so a failed folder sync is not reported as a failed
    // write.
    SyncFolder(path.parent_path());
    DataFolder::Changed();
    return {};
}

std::optional<std::string> FileStore::ReadAll(const std::filesystem::path& path, std::string& error,
                                              std::size_t maxBytes) {
    // Non-blocking, so that opening a pipe returns at once; it is refused below.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = Describe("cannot open", path);
        return std::nullopt;
    }
    // ReadRegularFile leaves the descriptor open on all its returns, so the one close below covers
    // them.
    std::optional<std::string> contents = ReadRegularFile(fd, path, maxBytes, error);
    ::close(fd);
    return contents;
}

std::string FileStore::Append(const std::filesystem::path& path, std::string_view contents) {
    // O_APPEND puts each write at the current end, even if another process has added to the file.
    // O_NONBLOCK makes opening a pipe without a reader fail instead of wait.
    int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) return Describe("cannot open", path);
    struct stat info {};
    std::string failure;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        failure = path.string() + " is not a regular file";
    } else if (!WriteFully(fd, contents)) {
        // Unlike WriteAtomically, a failure here can leave part of the contents in the file.
        failure = Describe("cannot write", path);
    }
    ::close(fd);
    if (failure.empty() && !contents.empty()) DataFolder::Changed();
    return failure;
}

std::filesystem::path FileStore::MoveAside(const std::filesystem::path& path, std::string& error) {
    std::filesystem::path base = path;
    base += ".corrupt-" + LocalTimeSuffix();
    std::filesystem::path target = base;
    std::error_code ignored;
    // Each try starts again from base, giving "-2" and then "-3" rather than "-2-3". If the check
    // itself fails, exists returns false and the rename below reports the problem.
    for (int n = 2; std::filesystem::exists(target, ignored); ++n) {
        target = base;
        target += "-" + std::to_string(n);
    }
    if (::rename(path.c_str(), target.c_str()) != 0) {
        error = Describe("cannot move aside", path);
        return {};
    }
    DataFolder::Changed();
    return target;
}

int FileStore::RemoveStaleTemporaries(const std::filesystem::path& folder) {
    int removed = 0;
    std::error_code error;
    // A folder that cannot be opened yields an empty range, so the result is 0.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::filesystem::path& name = entry.path();
        std::error_code ignored;
        // Looks at the entry itself without following links, so a link to a folder is not taken
        // for a folder; unlink then removes the link and not its target.
        const bool isFolder = entry.symlink_status(ignored).type() == std::filesystem::file_type::directory;
        // Temporaries written with a custom suffix are found only if that suffix also ends in
        // kTempSuffix.
        if (isFolder || !name.filename().string().ends_with(kTempSuffix)) continue;
        // Files that cannot be removed are left out of the count and do not stop the loop.
        if (::unlink(name.c_str()) == 0) ++removed;
    }
    return removed;
}

}  // namespace bw
