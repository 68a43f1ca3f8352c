/*
 * Checks the spare copy that the save system keeps beside a record under the name with .bak added.
 * Saving twice leaves the newer version in the record and the older one in the spare; the tests
 * then damage or delete files and load or save again. A broken or missing record is replaced by
 * the spare, and a broken file is renamed with a .corrupt- suffix instead of being deleted. Only
 * when both are broken does the load report Corrupt.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/SaveSystemFixture.h"

namespace bw {
namespace {

using Json = nlohmann::ordered_json;

const Json kOlder = {{"Saved_UserToys", Json::array({{{"IconIdentifier", 501}, {"UserNameGiven", "DUCK"}}})}};
// Contains kOlder's entry plus one more, so comparing a loaded record with the two constants shows
// which save it came from.
const Json kNewer = {{"Saved_UserToys", Json::array({{{"IconIdentifier", 501}, {"UserNameGiven", "DUCK"}},
                                                     {{"IconIdentifier", 502}, {"UserNameGiven", "BEAR"}}})}};

class LastGoodVersionTest : public SaveSystemFixture {
protected:
    // Leaves kNewer in the record and kOlder in the .bak file. Settle has to come last, because
    // the saves are queued and the tests go on to change the files directly.
    void SaveBoth() {
        saves.Save("UserCreatedData.json", kOlder);
        saves.Save("UserCreatedData.json", kNewer);
        Settle();
    }
};

TEST_F(LastGoodVersionTest, EverySaveKeepsTheVersionItReplaces) {
    SaveBoth();
    EXPECT_EQ(Json::parse(folder.Read("UserCreatedData.json")), kNewer);
    EXPECT_EQ(Json::parse(folder.Read("UserCreatedData.json.bak")), kOlder);
    EXPECT_EQ(logs.Problems(), 0);
}

// One bad byte costs the changes of one save, not the whole gallery; the broken file stays for inspection.
TEST_F(LastGoodVersionTest, ABrokenRecordGivesWayToItsLastGoodVersion) {
    const std::string good = kNewer.dump();
    // The first damage still looks like JSON, but 1e999 is beyond the range of a double; the
    // second leaves half of a surrogate pair in a string; the third breaks the syntax.
    const std::pair<const char*, std::string> damage[] = {
        {"a number too large", std::string(good).replace(good.find("501"), 3, "1e999")},
        {"a lone surrogate", std::string(good).replace(good.find("BEAR"), 4, "BE\\ud800R")},
        {"a flipped byte", std::string(good).replace(good.find(':'), 1, ";")},
    };
    for (const auto& [what, broken] : damage) {
        SCOPED_TRACE(what);
        // Loads and saves go to this folder while it exists, so it must be created before
        // SaveBoth. A new one for each damage also keeps the count of set-aside files at one.
        TempDataFolder fresh;
        LogCapture thisLoad;
        SaveBoth();
        fresh.Write("UserCreatedData.json", broken);

        const LoadResult loaded = LoadNow("UserCreatedData.json");

        // The caller sees an ordinary success; only the log tells that the spare was used.
        EXPECT_EQ(loaded.status, LoadStatus::Ok);
        EXPECT_EQ(loaded.record, kOlder);
        EXPECT_EQ(thisLoad.Problems("using its last good version UserCreatedData.json.bak"), 1);
        // Put back in place, so the next start reads it directly.
        EXPECT_EQ(Json::parse(fresh.Read("UserCreatedData.json")), kOlder);
        int kept = 0;
        // The bool adds 0 or 1. The .bak file does not start with this prefix and is not counted.
        for (const std::string& file : fresh.Files()) kept += file.starts_with("UserCreatedData.json.corrupt-");
        EXPECT_EQ(kept, 1);
    }
}

TEST_F(LastGoodVersionTest, WithoutAGoodVersionTheDefaultsApplyAndTheLogSaysSo) {
    SaveBoth();
    folder.Write("UserCreatedData.json", "{broken");
    folder.Write("UserCreatedData.json.bak", "{broken too");

    EXPECT_EQ(LoadNow("UserCreatedData.json").status, LoadStatus::Corrupt);

    // The two prefixes do not overlap, so record and spare are each shown to have been kept.
    EXPECT_EQ(KeptAside("UserCreatedData.json.corrupt-").size(), 1u);
    EXPECT_EQ(KeptAside("UserCreatedData.json.bak.corrupt-").size(), 1u);
    EXPECT_EQ(logs.Problems("no good version left"), 1);
}

TEST_F(LastGoodVersionTest, AMissingRecordBesideItsLastGoodVersionIsPutBack) {
    SaveBoth();
    std::filesystem::remove(folder / "UserCreatedData.json");

    const LoadResult loaded = LoadNow("UserCreatedData.json");

    EXPECT_EQ(loaded.status, LoadStatus::Ok);
    EXPECT_EQ(loaded.record, kOlder);
    EXPECT_EQ(logs.Problems("UserCreatedData.json is missing; using its last good version"), 1);
}

TEST_F(LastGoodVersionTest, ASaveNeverOverwritesABrokenFileBlind) {
    SaveBoth();
    // Written behind the save system's back, after the last good save. Turning whatever lies in
    // place into the new spare would lose kOlder here, so the save must look at the old file
    // before replacing it.
    folder.Write("UserCreatedData.json", "{what was broken after loading");

    saves.Save("UserCreatedData.json", kNewer);
    Settle();

    EXPECT_EQ(Json::parse(folder.Read("UserCreatedData.json")), kNewer);
    EXPECT_EQ(Json::parse(folder.Read("UserCreatedData.json.bak")), kOlder) << "the spare is not the broken file";
    EXPECT_EQ(KeptAside("UserCreatedData.json.corrupt-").size(), 1u);
}

}  // namespace
}  // namespace bw
