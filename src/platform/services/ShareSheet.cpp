/*
 * Queues a share's completion together with its result instead of calling it directly; an empty
 * completion queues nothing.
 */
#include "platform/services/ShareSheet.h"

#include "platform/core/MainThreadQueue.h"

namespace bw {

void PostShareResult(ShareSheet::Completion completion, int result) {
    if (!completion) return;
    MainThreadQueue::Main().Post([completion = std::move(completion), result] { completion(result); });
}

}  // namespace bw
