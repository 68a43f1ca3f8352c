/*
 * Runs file reads and writes on one worker thread, fed by a queue. Save() and Load() check the
 * name, build a Request and hand it to Enqueue(); Run() takes requests from the front, performs
 * them and posts each callback to completions_. One mutex guards the queue, the counts of queued
 * saves and the two flags, and it is not held during file work.
 */
#include "platform/storage/SaveSystem.h"

#include <system_error>

#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"

namespace bw {
namespace {

// An identifier names one file directly in the data folder.
bool IsPlainFileName(const std::string& id) {
    // Both separators are refused on every platform, and so is a NUL character, at which a system
    // call would end the name.
    return !id.empty() && id != "." && id != ".." && id.find('/') == std::string::npos &&
           id.find('\\') == std::string::npos && id.find('\0') == std::string::npos;
}

}  // namespace

// worker_ is declared last, so the mutex, the queue and the flags exist before the thread starts
// using them.
SaveSystem::SaveSystem(MainThreadQueue& completions) : completions_(completions), worker_([this] { Run(); }) {}

SaveSystem::~SaveSystem() {
    {
        // Set under the lock: otherwise the worker could check the flag, miss the change and then
        // sleep through the notification.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    worker_.join();
}

void SaveSystem::Save(const std::string& id, nlohmann::ordered_json record, SaveDone done) {
    if (!IsPlainFileName(id)) {
        SaveResult result{false, "not a file name: \"" + id + "\""};
        log::Error("Save refused: " + result.error);
        // A refusal is reported through the queue like a finished save, not by a direct call from
        // here.
        completions_.Post([done = std::move(done), result] {
            if (done) done(result);
        });
        return;
    }
    Request request;
    // The folder is looked up at the time of the call, so a later change of folder does not
    // redirect a queued request.
    request.path = DataFolder::Path() / id;
    request.isSave = true;
    request.record = std::move(record);
    request.saveDone = std::move(done);
    Enqueue(std::move(request));
}

void SaveSystem::Load(const std::string& id, LoadDone done) {
    if (!IsPlainFileName(id)) {
        log::Error("Load refused: not a file name: \"" + id + "\"");
        completions_.Post([done = std::move(done)] {
            if (done) done(LoadResult{});
        });
        return;
    }
    Request request;
    request.path = DataFolder::Path() / id;
    request.loadDone = std::move(done);
    Enqueue(std::move(request));
}

bool SaveSystem::Exists(const std::string& id) const {
    if (!IsPlainFileName(id)) return false;
    std::filesystem::path path = DataFolder::Path() / id;
    {
        std::lock_guard lock(mutex_);
        // Asked before the disk: a save stays counted until its write has ended, so one finishing
        // between the two checks is still seen as a file.
        if (queuedSaves_.count(path) != 0) return true;
    }
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

void SaveSystem::WaitIdle() {
    std::unique_lock lock(mutex_);
    // The request in progress has already left queue_, so an empty queue alone does not mean idle.
    idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

SaveSystem& SaveSystem::Main() {
    static SaveSystem system;
    return system;
}

void SaveSystem::Enqueue(Request request) {
    {
        std::lock_guard lock(mutex_);
        // A count rather than a flag, since a file may be queued more than once: two saves make 2,
        // and the entry goes only after the second.
        if (request.isSave) ++queuedSaves_[request.path];
        queue_.push_back(std::move(request));
    }
    wake_.notify_one();
}

void SaveSystem::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        // Reached with an empty queue only when stopping, so requests still queued at shutdown are
        // performed first.
        if (queue_.empty()) return;
        Request request = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        // Released during the file work so that Save(), Load() and Exists() do not wait for the
        // disk.
        lock.unlock();
        Perform(request);
        lock.lock();
        if (request.isSave && --queuedSaves_[request.path] == 0) queuedSaves_.erase(request.path);
        // Cleared after Perform() has posted the completion, so WaitIdle() cannot return before it
        // is in the queue.
        busy_ = false;
        if (queue_.empty()) idle_.notify_all();
    }
}

void SaveSystem::Perform(Request& request) {
    if (request.isSave) {
        PerformSave(request);
    } else {
        PerformLoad(request);
    }
}

void SaveSystem::PerformSave(Request& request) {
    SaveResult result;
    result.error = JsonFile::Write(request.path, request.record);
    result.ok = result.error.empty();
    if (!result.ok) log::Error("Save of " + request.path.filename().string() + " failed: " + result.error);
    completions_.Post([done = std::move(request.saveDone), result = std::move(result)] {
        if (done) done(result);
    });
}

void SaveSystem::PerformLoad(Request& request) {
    // The capture initializer does the read here, on the worker; only the callback is left for the
    // queue. The lambda is mutable so that the record can be moved out.
    completions_.Post([done = std::move(request.loadDone), result = JsonFile::Read(request.path)]() mutable {
        if (done) done(std::move(result));
    });
}

}  // namespace bw
