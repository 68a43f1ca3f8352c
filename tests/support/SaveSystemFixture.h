#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/MainThreadQueue.h"
#include "platform/storage/SaveSystem.h"
#include "support/LogCapture.h"
#include "support/TempDataFolder.h"

namespace bw {

// A fresh data folder and a save system of its own, whose completions run when the test settles them.
class SaveSystemFixture : public ::testing::Test {
protected:
    // Finishes every request and runs the completions, as the frame loop would.
    void Settle() {
        saves.WaitIdle();
        queue.Drain();
    }
    // Expects exactly one completion.
    LoadResult LoadNow(const std::string& id) {
        LoadResult result;
        int calls = 0;
        saves.Load(id, [&](LoadResult loaded) {
            result = std::move(loaded);
            ++calls;
        });
        Settle();
        EXPECT_EQ(calls, 1);
        return result;
    }
    SaveResult SaveNow(const std::string& id, const nlohmann::ordered_json& record) {
        SaveResult result;
        saves.Save(id, record, [&](const SaveResult& done) { result = done; });
        Settle();
        return result;
    }
    // The copies of `name` (of any file when empty) set aside as broken.
    std::vector<std::string> KeptAside(const std::string& name = {}) const {
        std::vector<std::string> kept;
        for (const std::string& file : folder.Files()) {
            if (file.find(".corrupt-") != std::string::npos && file.starts_with(name)) kept.push_back(file);
        }
        return kept;
    }

    TempDataFolder folder;
    LogCapture logs;
    MainThreadQueue queue;
    SaveSystem saves{queue};
};

}  // namespace bw
