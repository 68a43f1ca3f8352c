#pragma once
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/core/MainThreadQueue.h"
#include "platform/render/Mesh.h"
#include "platform/slicer/MeshSlicer.h"

namespace bw {

// Slices and shatters meshes on one worker thread and reports each result on the main thread, through the
// main-thread queue, in the order the work was requested (whatever its kind).
class AsyncSlicer {
public:
    // Run on the main thread when the queue is drained, with the id the request returned; the caller's
    // context travels in the callback's captures.
    using SliceCallback = std::function<void(int sliceId, SliceResult result)>;
    using ShatterCallback = std::function<void(int sliceId, std::vector<Shard> shards)>;

    // `results` must outlive the slicer; it is where completions are posted.
    explicit AsyncSlicer(MainThreadQueue& results = MainThreadQueue::Main());
    // Finishes the work in progress, drops what has not started (those callbacks never run) and joins.
    ~AsyncSlicer();
    AsyncSlicer(const AsyncSlicer&) = delete;
    AsyncSlicer& operator=(const AsyncSlicer&) = delete;

    // Main thread. Return the slice id (1, 2, 3, ...). The worker reads `mesh` until the callback is posted:
    // do not change it before then. A null mesh is logged and reported as nothing cut (no shards).
    // `laterCuts` as for MeshSlicer::Slice.
    int Request(std::shared_ptr<const Mesh> mesh, const Plane& plane, const SliceSettings& settings,
                SliceCallback callback, std::vector<Plane> laterCuts = {});
    int RequestShatter(std::shared_ptr<const Mesh> mesh, int pieceCount, uint32_t seed, const SliceSettings& settings,
                       ShatterCallback callback);
    // The caller's own cutting, run on the worker with its slicer; the completion it returns (if any) runs
    // on the main thread like the other results. The work must touch no scene object.
    using CustomWork = std::function<std::function<void()>(MeshSlicer& slicer)>;
    int RequestWork(CustomWork work);
    // Blocks until everything requested so far has been posted to the queue.
    void WaitIdle();
    // Requests not yet posted.
    size_t Pending() const;

private:
    // Runs on the worker with the request's id; returns the completion for the main thread (empty: none).
    using Work = std::function<std::function<void()>(MeshSlicer& slicer, int sliceId)>;
    struct Job {
        int id;
        Work work;
    };

    int Enqueue(Work work);
    void Run();

    MainThreadQueue& results_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> jobs_;
    size_t running_ = 0;
    bool stopping_ = false;
    int nextId_ = 1;
    MeshSlicer slicer_;   // worker thread only
    std::thread worker_;  // last: starts once everything above exists
};

}  // namespace bw
