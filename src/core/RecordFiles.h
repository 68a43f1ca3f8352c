#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Log.h"
#include "platform/storage/SaveSystem.h"

namespace bw {

// Loads record `id` through the save system and hands it to `done` on the main thread. A missing or
// unreadable file (the latter already moved aside and logged by the save system) gives `fresh()`.
template <class Record, class Fresh>
void LoadRecord(const char* id, Fresh fresh, std::function<void(std::shared_ptr<Record>)> done) {
    SaveSystem::Main().Load(id, [id, fresh, done = std::move(done)](LoadResult loaded) {
        if (loaded.status == LoadStatus::Ok) {
            done(std::make_shared<Record>(Record::FromJson(loaded.record)));
            return;
        }
        if (loaded.status == LoadStatus::Corrupt) log::Warning(std::string(id) + ": starting a new record");
        done(std::make_shared<Record>(fresh()));
    });
}

// Starts an asynchronous save of the whole record; nothing when there is no record yet.
template <class Record>
void SaveRecord(const char* id, const std::shared_ptr<Record>& record) {
    if (record) SaveSystem::Main().Save(id, record->ToJson());
}

}  // namespace bw
