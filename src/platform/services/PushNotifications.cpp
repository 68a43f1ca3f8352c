/*
 * Queues the callback together with its own ids, so the answer needs nothing from the requester;
 * an empty callback queues nothing.
 */
#include "platform/services/PushNotifications.h"

#include "platform/core/MainThreadQueue.h"

namespace bw {

void PostDeviceIds(PushNotifications::IdsCallback callback, DeviceIds ids) {
    if (!callback) return;
    MainThreadQueue::Main().Post([callback = std::move(callback), ids = std::move(ids)] { callback(ids); });
}

}  // namespace bw
