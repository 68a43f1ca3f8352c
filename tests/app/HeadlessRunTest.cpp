#include <gtest/gtest.h>

#include <fstream>

#include <glm/vec2.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "support/TempDataFolder.h"

namespace bw {
namespace {

using Json = nlohmann::ordered_json;

// Runs the real game binary with `args`; returns its exit code and fills `output` with stdout and stderr.
int RunGame(const std::string& args, std::string& output) {
    const char* binary = std::getenv("BW_TEST_BINARY");
    if (binary == nullptr) return -1;
    const std::string command = std::string(binary) + " " + args + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return -1;
    char buffer[4096];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    const int status = ::pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

const Json* Find(const Json& tree, const std::string& name) {
    if (tree.is_array()) {
        for (const Json& element : tree) {
            if (const Json* found = Find(element, name)) return found;
        }
        return nullptr;
    }
    if (tree.value("name", "") == name) return &tree;
    return tree.contains("children") ? Find(tree["children"], name) : nullptr;
}

class HeadlessRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::getenv("BW_TEST_BINARY") == nullptr) GTEST_FAIL() << "BW_TEST_BINARY is not set (run through ctest)";
    }
    TempDataFolder data;
    TempDataFolder scratch;
};

TEST_F(HeadlessRunTest, FirstStartWritesOnlyTheStatisticsAndShowsTheGallery) {
    // Through the loading scene, as a player: its bar is full after 200 frames, then Play goes on.
    scratch.Write("start.txt",
                  "# first look\nwait 3.5\ntap IntroPlay\nwait 1\ndump " + (scratch / "state.json").string() + "\n");
    std::string output;
    ASSERT_EQ(RunGame("--headless --seconds 6 --data-dir " + (data / "").string() + " --script " +
                          (scratch / "start.txt").string(),
                      output),
              0)
        << output;

    const Json stats = Json::parse(data.Read("StatData.json"), nullptr, false);
    ASSERT_TRUE(stats.is_object()) << data.Read("StatData.json");
    const char* keys[] = {"PLAYERNAME",
                          "SET_NAME",
                          "COINS",
                          "LEVEL",
                          "EXP",
                          "BESTSCORE",
                          "CURRENTSTARS",
                          "DAILY_NO_OF_CHALLENGES",
                          "DAILY_WATCHED_ADS",
                          "DAILYTASKSFINISHED",
                          "TASKS_REWARDED",
                          "WATCHED_ADS_REWARDED",
                          "DAILY_PLAYING_CARDS_DONE",
                          "DAILY_SPIN_WHEEL_DONE",
                          "LAST_TIMESTAMP_CARDS",
                          "LAST_TIMESTAMP_WHEEL",
                          "SHARED_TO_FRIENDS_DONE"};
    ASSERT_EQ(stats.size(), std::size(keys));
    size_t i = 0;
    for (const auto& [key, value] : stats.items()) EXPECT_EQ(key, keys[i++]);
    EXPECT_EQ(stats["PLAYERNAME"], "PLAYER");
    EXPECT_EQ(stats["COINS"], 100);
    EXPECT_EQ(stats["DAILYTASKSFINISHED"], Json::array({false, false, false}));
    EXPECT_FALSE(std::filesystem::exists(data / "UnlocksData.json"));
    EXPECT_FALSE(std::filesystem::exists(data / "UserCreatedData.json"));

    const Json state = Json::parse(scratch.Read("state.json"), nullptr, false);
    ASSERT_TRUE(state.is_object());
    EXPECT_EQ(state["gameState"], "MENU");
    EXPECT_EQ((*Find(state["interface"], "GALLERY"))["alpha"], 1.0);
    EXPECT_EQ((*Find(state["interface"], "CoinsText"))["text"], "100");
    EXPECT_EQ((*Find(state["interface"], "LevelText"))["text"], "1");
}

TEST_F(HeadlessRunTest, BadScriptsStopWithTheLineAndAnError) {
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {{"wait 0.1\njump 3\n", "jump"}, {"wait 0.5\ntap NoSuchButton\n", "NoSuchButton"}};
    for (const Case& c : cases) {
        scratch.Write("bad.txt", c.script);
        std::string output;
        EXPECT_NE(
            RunGame("--headless --data-dir " + (data / "").string() + " --script " + (scratch / "bad.txt").string(),
                    output),
            0);
        EXPECT_NE(output.find(c.message), std::string::npos) << output;
    }
}

// Width and height from a PNG's header; zero when the file is not a PNG.
glm::ivec2 PngSize(const std::filesystem::path& file) {
    std::ifstream png(file, std::ios::binary);
    char header[24] = {};
    png.read(header, sizeof header);
    if (!png || std::string(header + 1, 3) != "PNG") return glm::ivec2(0);
    auto be32 = [&](int at) {
        const auto* b = reinterpret_cast<const unsigned char*>(header + at);
        return (b[0] << 24) | (b[1] << 16) | (b[2] << 8) | b[3];
    };
    return {be32(16), be32(20)};
}

// The picture is the real frame: the interface drawn over the scene, at the window size asked for.
TEST_F(HeadlessRunTest, ScreenshotWritesTheFrameAsPng) {
    const std::filesystem::path file = scratch / "shot.png";
    std::string output;
    const int code = RunGame(
        "--screenshot " + file.string() + " --window 360x640 --frames 20 --data-dir " + (data / "").string(), output);
    if (output.find("no GL ES 3 context") != std::string::npos) GTEST_FAIL() << "no off-screen GL here: " << output;
    ASSERT_EQ(code, 0) << output;
    EXPECT_EQ(PngSize(file), glm::ivec2(360, 640));
}

// With the bot, the picture is of the end of its last level: the run is not cut at the picture's usual few
// seconds. A new player's first plastic level meets every knife tip, which the bot answers and cuts on.
TEST_F(HeadlessRunTest, ScreenshotAfterTheBotsLevels) {
    const std::filesystem::path file = scratch / "played.png";
    std::string output;
    const int code = RunGame("--autoplay --mode Plastic --levels 1 --seed 7 --screenshot " + file.string() +
                                 " --data-dir " + (data / "").string(),
                             output);
    ASSERT_EQ(code, 0) << output;
    EXPECT_NE(output.find("level 1: Plastic"), std::string::npos) << output;
    EXPECT_EQ(PngSize(file), glm::ivec2(720, 1280));
}

// Sixty toys, eight knives, eight tables and eight skies: seven rows of twelve pictures.
TEST_F(HeadlessRunTest, ContactSheetShowsEveryModel) {
    const std::filesystem::path file = scratch / "sheet.png";
    std::string output;
    const int code = RunGame("--contact-sheet " + file.string(), output);
    if (output.find("no off-screen GL") != std::string::npos) GTEST_FAIL() << output;
    ASSERT_EQ(code, 0) << output;
    EXPECT_NE(output.find("84 pictures"), std::string::npos) << output;
    EXPECT_EQ(PngSize(file), glm::ivec2(12 * 320, 7 * 320));
}

}  // namespace
}  // namespace bw
