/*
 * Stands in for a push service on the device itself. A request for ids goes through UserId, which
 * looks in memory, then in the file, and only then makes a new id and stores it.
 */
#include "platform/services/LocalPushNotifications.h"

#include <optional>
#include <random>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/FileStore.h"

namespace bw {
namespace {

// An id is a few dozen characters; a bigger file is not ours.
constexpr std::size_t kMaxFileBytes = 4096;

std::string NewUserId() {
    static constexpr char kHex[] = "0123456789abcdef";
    std::random_device entropy;
    std::string id = "local-";
    // Sixteen hex digits of 4 bits each carry 64 random bits, which makes equal ids on two devices
    // unlikely.
    for (int i = 0; i < 16; ++i) id += kHex[entropy() % 16];
    return id;
}

}  // namespace

std::string LocalPushNotifications::UserId() {
    if (!userId_.empty()) return userId_;
    const std::filesystem::path file = DataFolder::Path() / kFileName;
    std::string error;
    if (const std::optional<std::string> kept = FileStore::ReadAll(file, error, kMaxFileBytes)) {
        // Reading one word drops the newline written after the id; a blank file leaves userId_
        // empty, so a new id is made.
        std::istringstream(*kept) >> userId_;
    }
    if (userId_.empty()) {
        userId_ = NewUserId();
        error = FileStore::WriteAtomically(file, userId_ + '\n');
        // A failed write is no failure for the caller: the id in memory serves until the program
        // ends.
        if (!error.empty()) log::Warning("push: cannot keep the device id (" + error + "); it changes next run");
    }
    return userId_;
}

void LocalPushNotifications::Start(const std::string& appId, OpenedCallback onOpened) {
    onOpened_ = std::move(onOpened);
    log::Info("push: notifications stay on this device (application " + appId + ")");
}

void LocalPushNotifications::RequestDeviceIds(IdsCallback callback) {
    PostDeviceIds(std::move(callback), DeviceIds{UserId(), ""});
}

void LocalPushNotifications::PostNotification(const std::string& title, const std::string& message) {
    log::Info("notification: " + title + ": " + message);
}

}  // namespace bw
