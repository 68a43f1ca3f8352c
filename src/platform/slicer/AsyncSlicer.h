#pragma once
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/core/MainThreadQueue.h"
#include "platform/render/Mesh.h"
#include "platform/slicer/MeshSlicer.h"

namespace bw {

// Slices meshes on a worker thread and reports each result on the main thread, through the main-thread
// queue, in the order the slices were requested.
class AsyncSlicer {
public:
    // Runs on the main thread when the queue is drained; gets the id Request returned.
    using Callback = std::function<void(int sliceId, SliceResult result)>;

    // `results` must outlive the slicer; it is where completions are posted.
    explicit AsyncSlicer(MainThreadQueue& results = MainThreadQueue::Main());
    // Finishes the slice in progress, drops the ones not started (their callbacks never run) and joins.
    ~AsyncSlicer();
    AsyncSlicer(const AsyncSlicer&) = delete;
    AsyncSlicer& operator=(const AsyncSlicer&) = delete;

    // Main thread. Returns the slice id (1, 2, 3, ...). The worker reads `mesh` until the callback is
    // posted: do not change it before then. A null mesh is reported as nothing cut.
    int Request(MeshPtr mesh, const Plane& plane, const SliceSettings& settings, Callback callback);
    // Blocks until every slice requested so far has been posted to the queue.
    void WaitIdle();
    // Slices requested and not yet posted.
    size_t Pending() const;

private:
    struct Job {
        int id;
        MeshPtr mesh;
        Plane plane;
        SliceSettings settings;
        Callback callback;
    };

    void Run();

    MainThreadQueue& results_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> jobs_;
    size_t running_ = 0;
    bool stopping_ = false;
    int nextId_ = 1;
    MeshSlicer slicer_;  // worker thread only
    std::thread worker_;  // last: starts once everything above exists
};

}  // namespace bw
