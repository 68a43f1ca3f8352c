#include "platform/slicer/AsyncSlicer.h"

#include <string>

#include "platform/core/Log.h"

namespace bw {

AsyncSlicer::AsyncSlicer(MainThreadQueue& results) : results_(results), worker_([this] { Run(); }) {}

AsyncSlicer::~AsyncSlicer() {
    size_t dropped = 0;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        dropped = jobs_.size();
        jobs_.clear();
    }
    wake_.notify_all();
    idle_.notify_all();
    worker_.join();
    if (dropped > 0) log::Info("AsyncSlicer: shut down with " + std::to_string(dropped) + " slices not started");
}

int AsyncSlicer::Request(MeshPtr mesh, const Plane& plane, const SliceSettings& settings, Callback callback) {
    int id = 0;
    {
        std::lock_guard lock(mutex_);
        id = nextId_++;
        jobs_.push_back({id, std::move(mesh), plane, settings, std::move(callback)});
    }
    wake_.notify_one();
    return id;
}

void AsyncSlicer::WaitIdle() {
    std::unique_lock lock(mutex_);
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
            running_ = 1;
        }
        SliceResult result;
        if (job.mesh) {
            result = slicer_.Slice(*job.mesh, job.plane, job.settings);
        } else {
            log::Warning("AsyncSlicer: slice " + std::to_string(job.id) + " has no mesh; nothing cut");
        }
        // Posting under the lock keeps results in request order with respect to WaitIdle.
        {
            std::lock_guard lock(mutex_);
            if (job.callback) {
                results_.Post([callback = std::move(job.callback), id = job.id, result = std::move(result)]() mutable {
                    callback(id, std::move(result));
                });
            }
            running_ = 0;
        }
        idle_.notify_all();
    }
}

}  // namespace bw
