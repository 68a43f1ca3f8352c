#include "platform/services/LocalPushNotifications.h"

#include <fstream>
#include <random>

#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"

namespace bw {
namespace {

std::string NewUserId() {
    static constexpr char kHex[] = "0123456789abcdef";
    std::random_device entropy;
    std::string id = "local-";
    for (int i = 0; i < 16; ++i) id += kHex[entropy() % 16];
    return id;
}

}  // namespace

std::string LocalPushNotifications::UserId() {
    if (!userId_.empty()) return userId_;
    const std::filesystem::path file = DataFolder::Path() / kFileName;
    std::ifstream(file) >> userId_;
    if (userId_.empty()) {
        userId_ = NewUserId();
        std::ofstream out(file, std::ios::trunc);
        out << userId_ << '\n';
        if (!out) log::Warning("push: cannot keep the device id in " + file.string() + "; it changes next run");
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
