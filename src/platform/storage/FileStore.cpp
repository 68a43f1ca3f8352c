#include "platform/storage/FileStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/storage/DataFolder.h"

namespace bw {
namespace {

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

std::string LocalTimeSuffix() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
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
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Describe("cannot create", temp);
    std::string failure;
    if (!WriteFully(fd, contents)) {
        failure = Describe("cannot write", temp);
    } else if (::fsync(fd) != 0) {
        failure = Describe("cannot flush", temp);
    }
    if (::close(fd) != 0 && failure.empty()) failure = Describe("cannot close", temp);
    if (failure.empty() && ::rename(temp.c_str(), path.c_str()) != 0) {
        failure = Describe("cannot replace " + path.string() + " with", temp);
    }
    if (!failure.empty()) {
        ::unlink(temp.c_str());
        return failure;
    }
    SyncFolder(path.parent_path());
    DataFolder::Changed();
    return {};
}

std::optional<std::string> FileStore::ReadAll(const std::filesystem::path& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = Describe("cannot open", path);
        return std::nullopt;
    }
    std::ostringstream contents;
    contents << in.rdbuf();
    if (in.bad()) {
        error = Describe("cannot read", path);
        return std::nullopt;
    }
    return std::move(contents).str();
}

std::filesystem::path FileStore::MoveAside(const std::filesystem::path& path, std::string& error) {
    std::filesystem::path base = path;
    base += ".corrupt-" + LocalTimeSuffix();
    std::filesystem::path target = base;
    std::error_code ignored;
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

}  // namespace bw
