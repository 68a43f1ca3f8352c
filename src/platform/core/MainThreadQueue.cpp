/*
 * Hands jobs from posting threads to the draining one through a vector guarded by a mutex.
 */
#include "platform/core/MainThreadQueue.h"

namespace bw {

void MainThreadQueue::Post(std::function<void()> job) {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
}

void MainThreadQueue::Drain() {
    std::vector<std::function<void()>> ready;
    {
        std::lock_guard lock(mutex_);
        // The swap lets jobs run unlocked, so a job may call Post without deadlock.
        ready.swap(jobs_);
    }
    for (auto& job : ready) job();
}

bool MainThreadQueue::Empty() const {
    std::lock_guard lock(mutex_);
    return jobs_.empty();
}

MainThreadQueue& MainThreadQueue::Main() {
    static MainThreadQueue queue;
    return queue;
}

}  // namespace bw
