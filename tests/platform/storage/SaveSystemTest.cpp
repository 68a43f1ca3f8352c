/*
 * Drives the save system through queued saves and loads and checks results, callback order and the
 * files left on disk. SaveNow and LoadNow hand back the finished result, while direct Save and
 * Load calls only queue work that Settle then completes. Requests for one record take effect in
 * the order they were made, so a load sees the save queued just before it. Failures come back in
 * the result and also reach the log, whereas a record that is simply missing is reported without a
 * log entry.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/SaveSystemFixture.h"

namespace bw {
namespace {

using Json = nlohmann::ordered_json;

using SaveSystemTest = SaveSystemFixture;

TEST_F(SaveSystemTest, RoundTripKeepsValuesAndKeyOrder) {
    // The keys are deliberately out of alphabetical order, so a container that sorts them would
    // change the dumped text compared below.
    Json record = {{"zeta", 1}, {"alpha", "text"}, {"list", {true, false}}, {"nested", {{"b", 2}, {"a", 1}}}};

    SaveResult saved = SaveNow("Record.json", record);
    LoadResult loaded = LoadNow("Record.json");

    EXPECT_TRUE(saved.ok) << saved.error;
    ASSERT_EQ(loaded.status, LoadStatus::Ok);
    EXPECT_EQ(loaded.record.dump(), record.dump());
    EXPECT_EQ(folder.Files(), std::vector<std::string>{"Record.json"});  // no temporary left behind
}

TEST_F(SaveSystemTest, OverlappingSavesCompleteInOrderAndTheLastWins) {
    std::vector<std::string> events;
    // Each record is one character of padding longer than the one before, from 20,000 for n = 0 to
    // 20,019 for n = 19.
    auto recordNumber = [](int n) { return Json{{"n", n}, {"padding", std::string(20'000 + n, 'x')}}; };
    for (int n = 0; n < 20; ++n) {
        // The callback holds a reference to events, so Settle must run before events goes out of
        // scope; n is copied because the loop moves on.
        saves.Save("Busy.json", recordNumber(n), [&events, n](const SaveResult& r) {
            events.push_back("saved " + std::to_string(n) + (r.ok ? "" : " failed"));
        });
        // Queued between saves 9 and 10, the load must deliver record 9, neither an earlier one
        // nor the latest. If the record has no "n", the -1 appears in the event text and the
        // comparison fails.
        if (n == 9) {
            saves.Load("Busy.json",
                       [&events](LoadResult r) { events.push_back("loaded " + r.record.value("n", Json(-1)).dump()); });
        }
    }
    EXPECT_TRUE(saves.Exists("Busy.json"));  // queued counts, even before the first write
    Settle();

    // Expects saved 0 to saved 9, loaded 9, then saved 10 to saved 19: no save is merged with a
    // later one, and each reports back.
    std::vector<std::string> expected;
    for (int n = 0; n < 20; ++n) {
        expected.push_back("saved " + std::to_string(n));
        if (n == 9) expected.push_back("loaded 9");
    }
    EXPECT_EQ(events, expected);
    EXPECT_EQ(LoadNow("Busy.json").record, recordNumber(19));
}

TEST_F(SaveSystemTest, MissingFileIsReportedWithoutNoise) {
    EXPECT_FALSE(saves.Exists("StatData.json"));
    LoadResult loaded = LoadNow("StatData.json");
    EXPECT_EQ(loaded.status, LoadStatus::Missing);
    EXPECT_EQ(logs.Problems(), 0);
}

TEST_F(SaveSystemTest, UnreadableFileIsMovedAsideAndKept) {
    // The last two are valid JSON, but a record must be an object at its root, so they count as
    // corrupt too.
    const std::vector<std::string> brokenContents = {"{\"COINS\": 10", "", "[1, 2, 3]", "\"just text\""};
    for (const std::string& broken : brokenContents) {
        SCOPED_TRACE(broken);
        // Takes over as the data folder for this round, so exactly one file is expected after the
        // load.
        TempDataFolder fresh;
        fresh.Write("StatData.json", broken);
        LogCapture thisLoad;

        LoadResult loaded = LoadNow("StatData.json");

        EXPECT_EQ(loaded.status, LoadStatus::Corrupt);
        std::vector<std::string> files = fresh.Files();
        ASSERT_EQ(files.size(), 1u);
        EXPECT_TRUE(files[0].starts_with("StatData.json.corrupt-")) << files[0];
        EXPECT_EQ(fresh.Read(files[0]), broken);
        EXPECT_EQ(thisLoad.Problems(files[0]), 1);
    }
}

TEST_F(SaveSystemTest, SecondBrokenFileDoesNotReplaceTheFirstKeptCopy) {
    folder.Write("UnlocksData.json", "first");
    LoadNow("UnlocksData.json");
    // The first load moved the file away, so this creates a new one under the same name. The
    // second set-aside copy must then find a name of its own.
    folder.Write("UnlocksData.json", "second");
    LoadNow("UnlocksData.json");

    std::vector<std::string> kept = KeptAside();
    ASSERT_EQ(kept.size(), 2u);
    std::vector<std::string> contents = {folder.Read(kept[0]), folder.Read(kept[1])};
    // The suffixes need not sort in the order the files were kept, so only the set of contents is
    // compared.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first", "second"}));
}

TEST_F(SaveSystemTest, IdentifiersOutsideTheFolderAreRefused) {
    for (const std::string id : {"../Escape.json", "sub/Record.json", "", ".."}) {
        SCOPED_TRACE(id);
        SaveResult saved = SaveNow(id, Json{{"a", 1}});
        EXPECT_FALSE(saved.ok);
        // A refused name counts as Missing, not Corrupt: nothing was read and nothing is set
        // aside.
        EXPECT_EQ(LoadNow(id).status, LoadStatus::Missing);
        EXPECT_FALSE(saves.Exists(id));
    }
    EXPECT_TRUE(folder.Files().empty());
    EXPECT_FALSE(std::filesystem::exists(folder / ".." / "Escape.json"));
    // Four names, each refused once by the save and once by the load, give at least 8 lines; the
    // bound leaves room for Exists to log as well.
    EXPECT_GE(logs.Problems("not a file name"), 8);
}

TEST_F(SaveSystemTest, FailedWriteIsReportedAndLogged) {
    // The directory occupies the record's name, so the finished file cannot take its place.
    std::filesystem::create_directory(folder / "Blocked.json");

    SaveResult saved = SaveNow("Blocked.json", Json{{"a", 1}});

    EXPECT_FALSE(saved.ok);
    EXPECT_FALSE(saved.error.empty());
    EXPECT_EQ(logs.Problems("Blocked.json"), 1);
    EXPECT_TRUE(std::filesystem::is_directory(folder / "Blocked.json"));
    // The failed save must clean up its temporary file and leave the directory where it is.
    EXPECT_EQ(folder.Files(), std::vector<std::string>{"Blocked.json"});
}

}  // namespace
}  // namespace bw
