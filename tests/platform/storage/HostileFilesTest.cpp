/*
 * Puts files on disk that ordinary play would not produce, such as endless nesting, links, pipes,
 * a device and oversized data, then runs the readers and writers over them. Each test plants its
 * files first, because loads and Preferences::Reload take what is on disk at that moment. Results
 * are judged by the returned value, by what the data folder holds afterwards and by how many log
 * lines contain a given text. The folder, the log capture and the load and save helpers come from
 * the shared fixture.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "platform/render/Png.h"
#include "platform/storage/FileStore.h"
#include "platform/storage/JsonText.h"
#include "platform/storage/Preferences.h"
#include "support/SaveSystemFixture.h"

namespace bw {
namespace {

using Json = nlohmann::ordered_json;

// Files a careless player, a crash or a hostile file system can leave where the game keeps its records.
class HostileFilesTest : public SaveSystemFixture {
protected:
    // Holds link targets that lie outside the folder under test, so a write that followed a link
    // would show up here.
    TempDataFolder outside{false};
};

// Nested(2) gives {"COINS":[[]]}: the object adds a level of its own, so the text is depth + 1
// levels deep.
std::string Nested(int depth) { return "{\"COINS\":" + std::string(depth, '[') + std::string(depth, ']') + "}"; }

TEST_F(HostileFilesTest, DeeplyNestedValuesAreRefusedAndSetAsideWithoutWalkingIntoThem) {
    folder.Write("StatData.json", Nested(50'000));
    folder.Write("Preferences.json", Nested(50'000));

    EXPECT_EQ(LoadNow("StatData.json").status, LoadStatus::Corrupt);
    Preferences::Reload();

    EXPECT_EQ(KeptAside("StatData.json").size(), 1u);
    EXPECT_EQ(KeptAside("Preferences.json").size(), 1u);
    EXPECT_EQ(logs.Problems("nested deeper than"), 2);
    // The nested value alone is 100,000 characters, so this bound fails if a message quotes the
    // value it refuses.
    for (const std::string& line : logs.Lines()) EXPECT_LT(line.size(), 400u) << line.substr(0, 400);
    // What a record really nests still reads.
    folder.Write("StatData.json", Nested(JsonText::kMaxDepth - 1));
    // kMaxDepth - 1 lists plus the object around them make exactly kMaxDepth levels, which must
    // still be accepted.
    EXPECT_EQ(LoadNow("StatData.json").status, LoadStatus::Ok);
}

TEST_F(HostileFilesTest, LogLinesShowALongOrDeepValueOnlyByItsStart) {
    const struct {
        Json value;
        std::string shown;
    } cases[] = {
        {Json(std::string(10'000, 'x')), "\"" + std::string(JsonText::kShownChars, 'x') + "...\""},
        {Json::parse(Nested(JsonText::kMaxDepth - 1)), "an object of 1 keys"},
        {Json::array({1, 2, 3}), "a list of 3"},
        {Json(12.5), "12.5"},
    };
    for (const auto& c : cases) EXPECT_EQ(JsonText::Shown(c.value), c.shown);
    // Both entries are unusable: one holds an object where a plain value belongs, the other a list
    // under a 5,000-character key. The bound below therefore covers long keys as well as long
    // values.
    folder.Write("Preferences.json", "{\"Sounds\": " + Nested(60) + ", \"" + std::string(5'000, 'k') + "\": [1]}");
    Preferences::Reload();
    EXPECT_EQ(logs.Problems("ignoring"), 2);
    for (const std::string& line : logs.Lines()) EXPECT_LT(line.size(), 200u) << line.substr(0, 200);
}

TEST_F(HostileFilesTest, APlantedLinkAtTheTemporaryNameIsReplacedNotWrittenThrough) {
    outside.Write("precious.txt", "keep me");
    for (const char* name : {"StatData.json.tmp", "Icons.png.tmp"}) {
        // Each link sits at the name the writer uses for its temporary file. Opening that name for
        // plain writing would follow the link and overwrite precious.txt.
        std::filesystem::create_symlink(outside / "precious.txt", folder / name);
    }

    EXPECT_TRUE(SaveNow("StatData.json", Json{{"COINS", 5}}).ok);
    EXPECT_EQ(FileStore::WriteAtomically(folder / "Icons.png", "picture"), "");

    EXPECT_EQ(outside.Read("precious.txt"), "keep me");
    for (const char* name : {"StatData.json", "Icons.png"}) {
        // Both checks are needed: is_regular_file follows links, so a link to precious.txt would
        // pass it, while is_symlink looks at the entry itself.
        EXPECT_FALSE(std::filesystem::is_symlink(folder / name)) << name;
        EXPECT_TRUE(std::filesystem::is_regular_file(folder / name)) << name;
    }
    EXPECT_EQ(Json::parse(folder.Read("StatData.json"))["COINS"], 5);
    EXPECT_EQ(folder.Read("Icons.png"), "picture");
}

TEST_F(HostileFilesTest, PipesDevicesAndHugeFilesAreRefusedAtOnce) {
    // A plain blocking open of a pipe for reading waits until a writer appears, and none does
    // here, so a loader that opened it that way would hang the test.
    ASSERT_EQ(::mkfifo((folder / "StatData.json").c_str(), 0644), 0);
    std::filesystem::create_symlink("/dev/zero", folder / "UnlocksData.json");
    // The filler alone reaches kMaxReadBytes, and the nine characters of JSON around it push the
    // file over the limit.
    folder.Write("UserCreatedData.json", "{\"a\": \"" + std::string(FileStore::kMaxReadBytes, 'x') + "\"}");

    for (const char* id : {"StatData.json", "UnlocksData.json", "UserCreatedData.json"}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(LoadNow(id).status, LoadStatus::Corrupt);
        EXPECT_EQ(KeptAside(id).size(), 1u);
    }
    // The pipe and the link to the device account for the two.
    EXPECT_EQ(logs.Problems("not a regular file"), 2);
    EXPECT_EQ(logs.Problems("larger than"), 1);
}

// A PNG header of 100000 x 100000 pixels, and nothing after it.
std::vector<uint8_t> HugePngHeader() {
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    // The bytes 00 01 86 A0, high byte first, are 100000; the loop writes them once for width and
    // once for height. At four bytes a pixel the picture would need 40 GB, so it has to be refused
    // from the header alone.
    for (int side = 0; side < 2; ++side) png.insert(png.end(), {0x00, 0x01, 0x86, 0xA0});
    png.insert(png.end(), {8, 6, 0, 0, 0, 0, 0, 0, 0});
    return png;
}

TEST_F(HostileFilesTest, PicturesAreReadOnlyFromRegularFilesOfSensibleSize) {
    EXPECT_EQ(DecodePng(HugePngHeader(), "huge.png"), nullptr);
    ASSERT_EQ(::mkfifo((folder / "501.png").c_str(), 0644), 0);
    EXPECT_EQ(LoadPng((folder / "501.png").string()), nullptr);
    EXPECT_EQ(logs.Problems("too large"), 1);
    EXPECT_EQ(logs.Problems("not a regular file"), 1);
}

TEST_F(HostileFilesTest, HalfWrittenTemporariesAreRemovedAndNothingElse) {
    for (const char* name :
         {"StatData.json.tmp", "StatData.json", "Notes.tmp.txt", "Icons/123.png.tmp", "Icons/123.png"}) {
        // Icons has to exist before a file is written into it; for names at the top level the call
        // changes nothing.
        std::filesystem::create_directories((folder / name).parent_path());
        folder.Write(name, "x");
    }
    std::filesystem::create_directory(folder / "Folder.tmp");
    // The target does not exist, so a check that follows the link would report nothing there, yet
    // the link itself must go.
    std::filesystem::create_symlink(outside / "gone", folder / "Link.tmp");

    // The two are StatData.json.tmp and Link.tmp. Folder.tmp stays because it is a directory,
    // Notes.tmp.txt because the ending is not .tmp, and the temporary inside Icons is left for the
    // next call because subfolders are not entered.
    EXPECT_EQ(FileStore::RemoveStaleTemporaries(folder / ""), 2);
    EXPECT_EQ(FileStore::RemoveStaleTemporaries(folder / "Icons"), 1);

    EXPECT_EQ(folder.Files(), (std::vector<std::string>{"Folder.tmp", "Icons", "Notes.tmp.txt", "StatData.json"}));
    EXPECT_TRUE(std::filesystem::exists(folder / "Icons" / "123.png"));
}

}  // namespace
}  // namespace bw
