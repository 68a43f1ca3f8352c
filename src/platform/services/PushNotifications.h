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

    virtual ~PushNotifications() = default;
    // `callback` runs later, on the main thread through MainThreadQueue::Main().
    virtual void RequestDeviceIds(IdsCallback callback) = 0;
    virtual void PostNotification(const std::string& title, const std::string& message) = 0;
};

// Hands `ids` to `callback` on the main thread at the next drain of the queue.
void PostDeviceIds(PushNotifications::IdsCallback callback, DeviceIds ids);

}  // namespace bw
