/*
 * Keeps requests in public fields for the owner to read; only the device ids travel on, through
 * the main-thread queue.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/services/PushNotifications.h"

namespace bw {

struct PostedNotification {
    std::string title;
    std::string message;
};

// Records the notifications and hands out `ids` on the main thread.
class NullPushNotifications : public PushNotifications {
public:
    void Start(const std::string& appId, OpenedCallback onOpened) override {
        // A second call replaces both values. The callback is just stored, so the owner can invoke
        // it to imitate an opened notification.
        startedAppId = appId;
        this->onOpened = std::move(onOpened);
    }
    void RequestDeviceIds(IdsCallback callback) override {
        ++idRequests;
        // Passes a copy of `ids`, so later changes to the field leave a queued answer alone.
        PostDeviceIds(std::move(callback), ids);
    }
    void PostNotification(const std::string& title, const std::string& message) override {
        notifications.push_back({title, message});
    }

    std::string startedAppId;  // empty until started
    OpenedCallback onOpened;
    DeviceIds ids{"null-user", "null-token"};
    int idRequests = 0;
    std::vector<PostedNotification> notifications;
};

}  // namespace bw
