#pragma once
#include <functional>
#include <mutex>
#include <vector>

namespace bw {

// Completions of work done on other threads (saves, slices, icon writes) come back to the main thread
// through this queue; the frame loop drains it once per frame, in the order the jobs were posted.
class MainThreadQueue {
public:
    // Safe from any thread.
    void Post(std::function<void()> job);
    // Main thread only. Runs every job posted before the call; jobs posted while draining wait a frame.
    void Drain();
    bool Empty() const;

    // The queue of the running game.
    static MainThreadQueue& Main();

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> jobs_;
};

}  // namespace bw
