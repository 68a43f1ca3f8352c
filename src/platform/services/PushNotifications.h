#pragma once
#include <functional>
#include <string>

namespace bw {

struct DeviceIds {
    std::string userId;     // stable for this installation
    std::string pushToken;  // empty when no push server is reachable
};

// Notifications to the player. Main thread only.
class PushNotifications {
public:
    using IdsCallback = std::function<void(const DeviceIds& ids)>;
    // Receives the identifier of the notification the player opened.
    using OpenedCallback = std::function<void(const std::string& notificationId)>;

    virtual ~PushNotifications() = default;
    // Starts the service for the application `appId`; `onOpened` runs on the main thread when the player
    // opens one of the game's notifications.
    virtual void Start(const std::string& appId, OpenedCallback onOpened) = 0;
    // `callback` runs later, on the main thread through MainThreadQueue::Main().
    virtual void RequestDeviceIds(IdsCallback callback) = 0;
    virtual void PostNotification(const std::string& title, const std::string& message) = 0;
};

// Hands `ids` to `callback` on the main thread at the next drain of the queue.
void PostDeviceIds(PushNotifications::IdsCallback callback, DeviceIds ids);

}  // namespace bw
