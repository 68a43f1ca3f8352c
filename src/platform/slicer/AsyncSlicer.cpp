/*
 * Queues mesh-cutting jobs for one worker thread and sends their completions back through the
 * main-thread queue. Each request wraps its arguments in a closure; Enqueue numbers it, and Run
 * executes it with the worker's slicer. `mutex_` guards the job list, running count, stop flag and
 * next id. `wake_` announces jobs to the worker, `idle_` announces finished ones to WaitIdle.
 */
#include "platform/slicer/AsyncSlicer.h"

#include <string>
#include <utility>

#include "platform/core/Log.h"

namespace bw {
namespace {

// Called on the worker. False leaves the result at its default, and the callback still runs.
bool HasMesh(const std::shared_ptr<const Mesh>& mesh, int sliceId) {
    if (!mesh) log::Warning("AsyncSlicer: request " + std::to_string(sliceId) + " has no mesh; nothing cut");
    return mesh != nullptr;
}

}  // namespace

AsyncSlicer::AsyncSlicer(MainThreadQueue& results) : results_(results), worker_([this] { Run(); }) {}

AsyncSlicer::~AsyncSlicer() {
    size_t dropped = 0;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        dropped = jobs_.size();
        jobs_.clear();
    }
    // Both waits test `stopping_`, so the worker and a blocked WaitIdle wake. A job in progress
    // still posts its completion before the join returns.
    wake_.notify_all();
    idle_.notify_all();
    worker_.join();
    if (dropped > 0) log::Info("AsyncSlicer: shut down with " + std::to_string(dropped) + " requests not started");
}

int AsyncSlicer::Request(std::shared_ptr<const Mesh> mesh, const Plane& plane, const SliceSettings& settings,
                         SliceCallback callback, std::vector<Plane> laterCuts) {
    // The closure is mutable so it can move its captures into the completion; a job can therefore
    // run only once.
    return Enqueue([mesh = std::move(mesh), plane, settings, callback = std::move(callback),
                    laterCuts = std::move(laterCuts)](MeshSlicer& slicer, int id) mutable -> std::function<void()> {
        SliceResult result;
        if (HasMesh(mesh, id)) result = slicer.Slice(*mesh, plane, settings, laterCuts);
        if (!callback) return {};
        return [callback = std::move(callback), id, result = std::move(result)]() mutable {
            callback(id, std::move(result));
        };
    });
}

int AsyncSlicer::RequestShatter(std::shared_ptr<const Mesh> mesh, int pieceCount, uint32_t seed,
                                const SliceSettings& settings, ShatterCallback callback) {
    return Enqueue([mesh = std::move(mesh), pieceCount, seed, settings, callback = std::move(callback)](
                       MeshSlicer& slicer, int id) mutable -> std::function<void()> {
        std::vector<Shard> shards;
        if (HasMesh(mesh, id)) shards = slicer.Shatter(*mesh, pieceCount, seed, settings);
        if (!callback) return {};
        return [callback = std::move(callback), id, shards = std::move(shards)]() mutable {
            callback(id, std::move(shards));
        };
    });
}

int AsyncSlicer::RequestWork(CustomWork work) {
    return Enqueue([work = std::move(work)](MeshSlicer& slicer, int) { return work(slicer); });
}

int AsyncSlicer::Enqueue(Work work) {
    int id = 0;
    {
        // Numbering and queueing under one lock keep ids in queue order.
        std::lock_guard lock(mutex_);
        id = nextId_++;
        jobs_.push_back({id, std::move(work)});
    }
    wake_.notify_one();
    return id;
}

void AsyncSlicer::WaitIdle() {
    std::unique_lock lock(mutex_);
    // The list alone is not enough: the job in progress has already left it.
    idle_.wait(lock, [this] { return stopping_ || (jobs_.empty() && running_ == 0); });
}

size_t AsyncSlicer::Pending() const {
    std::lock_guard lock(mutex_);
    return jobs_.size() + running_;
}

void AsyncSlicer::Run() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
            // Set under the lock that removed the job, so WaitIdle and Pending never miss it in
            // between.
            running_ = 1;
        }
        // Runs unlocked, so new requests need not wait for a cut.
        std::function<void()> completion = job.work(slicer_, job.id);
        // Posting under the lock: once WaitIdle returns, every completion is in the queue.
        {
            std::lock_guard lock(mutex_);
            if (completion) results_.Post(std::move(completion));
            running_ = 0;
        }
        idle_.notify_all();
    }
}

}  // namespace bw
