#pragma once
#include <string>

#include "platform/services/PushNotifications.h"

namespace bw {

// No push server: the user id is made once and kept in "DeviceId.txt" of the data folder, the push token
// is empty, and notifications go to the log.
class LocalPushNotifications : public PushNotifications {
public:
    static constexpr const char* kFileName = "DeviceId.txt";

    void Start(const std::string& appId, OpenedCallback onOpened) override;
    void RequestDeviceIds(IdsCallback callback) override;
    void PostNotification(const std::string& title, const std::string& message) override;

private:
    std::string UserId();

    std::string userId_;  // read or made on first request
    OpenedCallback onOpened_;
};

}  // namespace bw
