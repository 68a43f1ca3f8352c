#pragma once
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "platform/core/MainThreadQueue.h"
#include "platform/storage/JsonFile.h"

namespace bw {

struct SaveResult {
    bool ok = false;
    std::string error;  // why the save failed; empty on success
};

// Stores JSON objects as files of the data folder, named by their identifier ("StatData.json"). Work is done
// in request order on one worker thread, so saves of a file never overlap, the last requested content wins,
// and a load sees every save requested before it. Completions run on the main thread through the queue.
class SaveSystem {
public:
    using SaveDone = std::function<void(const SaveResult&)>;
    using LoadDone = std::function<void(LoadResult)>;

    // `completions` must outlive this object.
    explicit SaveSystem(MainThreadQueue& completions = MainThreadQueue::Main());
    // Finishes every queued request first.
    ~SaveSystem();
    SaveSystem(const SaveSystem&) = delete;
    SaveSystem& operator=(const SaveSystem&) = delete;

    // Returns at once; the file in the current data folder is replaced later. Failures are logged.
    void Save(const std::string& id, nlohmann::ordered_json record, SaveDone done = {});
    // Returns at once; `done` gets the result on the main thread.
    void Load(const std::string& id, LoadDone done);
    // True when the file exists or a save of it is queued. Main thread.
    bool Exists(const std::string& id) const;
    // Blocks until every queued request is finished; their completions are then waiting in the queue.
    void WaitIdle();

    // The save system of the running game.
    static SaveSystem& Main();

private:
    struct Request {
        std::filesystem::path path;
        bool isSave = false;
        nlohmann::ordered_json record;
        SaveDone saveDone;
        LoadDone loadDone;
    };

    void Enqueue(Request request);
    void Run();
    void Perform(Request& request);
    void PerformSave(Request& request);
    void PerformLoad(Request& request);

    MainThreadQueue& completions_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Request> queue_;
    std::map<std::filesystem::path, int> queuedSaves_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace bw
