#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <unistd.h>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/GameController.h"
#include "customise/GalleryManager.h"
#include "customise/UserToyButton.h"
#include "platform/scene/GameObject.h"
#include "support/GameFixture.h"

namespace bw {
namespace {

using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

// Rounds and seed come from BW_KILL_ROUNDS and BW_KILL_SEED when set (scripts/kill-test runs hundreds).
int EnvNumber(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::atoi(value) : fallback;
}

constexpr int kRounds = 24;
constexpr int kShortestRunMs = 200;
constexpr int kLongestRunMs = 2500;
const char* const kRecords[] = {"StatData.json", "UnlocksData.json", "UserCreatedData.json", "PlatformData.json",
                                "Preferences.json"};

// What the records on disk hold after a kill: enough to see that nothing went back or went missing.
struct Saved {
    std::set<int> toys;  // icon identifiers
    int level = 0;
    int experience = 0;
};

// The bot playing in the real game binary, in `data`, with an empty home and working folder of its own.
// Everything the child needs is made before the fork: after it, only exec.
pid_t StartPlaying(const fs::path& data, const fs::path& elsewhere, int seed) {
    const std::string binary = std::getenv("BW_TEST_BINARY");
    std::vector<std::string> args = {binary,   "--headless",         "--autoplay", "--levels",   "1000",
                                     "--seed", std::to_string(seed), "--data-dir", data.string()};
    std::vector<std::string> env = {"HOME=" + elsewhere.string(), "XDG_DATA_HOME=" + elsewhere.string(),
                                    "XDG_CACHE_HOME=" + (elsewhere / ".cache").string()};
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        if (!entry.starts_with("HOME=") && !entry.starts_with("XDG_DATA_HOME=") &&
            !entry.starts_with("XDG_CACHE_HOME=")) {
            env.push_back(entry);
        }
    }
    auto pointers = [](std::vector<std::string>& strings) {
        std::vector<char*> list;
        for (std::string& text : strings) list.push_back(text.data());
        list.push_back(nullptr);
        return list;
    };
    std::vector<char*> argv = pointers(args);
    std::vector<char*> envp = pointers(env);
    const int quiet = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    const pid_t child = ::fork();
    if (child != 0) {
        ::close(quiet);
        return child;
    }
    ::dup2(quiet, 1);
    ::dup2(quiet, 2);
    if (::chdir(elsewhere.c_str()) != 0) ::_exit(127);
    ::execve(argv[0], argv.data(), envp.data());
    ::_exit(127);
}

// What the game wrote outside its data folder: anything but the GL driver's shader cache.
std::vector<std::string> WrittenElsewhere(const TempDataFolder& elsewhere) {
    std::vector<std::string> written;
    for (const std::string& name : elsewhere.Files()) {
        if (name != ".cache") written.push_back(name);
    }
    return written;
}

class KillTest : public GameFixture {
protected:
    void SetUp() override {
        if (std::getenv("BW_TEST_BINARY") == nullptr) GTEST_SKIP() << "BW_TEST_BINARY is not set (run through ctest)";
    }

    // Every record there parses as an object, and none was ever found broken (set aside).
    Saved CheckRecords(int round) const {
        Saved saved;
        for (const std::string& name : folder.Files()) {
            EXPECT_EQ(name.find(".corrupt-"), std::string::npos) << "round " << round << ": " << name;
        }
        for (const char* name : kRecords) {
            if (!fs::exists(folder / name)) continue;
            const Json record = Json::parse(folder.Read(name), nullptr, false);
            EXPECT_TRUE(record.is_object()) << "round " << round << ": " << name << " is broken";
        }
        const Json stats = Json::parse(folder.Read("StatData.json"), nullptr, false);
        if (stats.is_object()) {
            saved.level = stats.value("LEVEL", 0);
            saved.experience = stats.value("EXP", 0);
        }
        const Json toys = Json::parse(folder.Read("UserCreatedData.json"), nullptr, false);
        if (toys.is_object()) {
            for (const Json& toy : toys["Saved_UserToys"]) saved.toys.insert(toy.value("IconIdentifier", 0));
        }
        return saved;
    }
    // The saved toys whose picture is not on disk.
    std::set<int> MissingIcons(const Saved& saved) const {
        std::set<int> missing;
        for (int id : saved.toys) {
            if (!fs::exists(folder / ("Icons/" + std::to_string(id) + ".png"))) missing.insert(id);
        }
        return missing;
    }
};

// A careless player's power cut, over and over: the game saving toys and totals is killed at random
// moments. Nothing it saved may break, go back or go missing from the gallery, and it writes nowhere else.
TEST_F(KillTest, KillsAtRandomMomentsBreakNoRecordAndLoseNoToy) {
    const int rounds = EnvNumber("BW_KILL_ROUNDS", kRounds);
    const int seed = EnvNumber("BW_KILL_SEED", 20261225);
    std::mt19937 random(static_cast<uint32_t>(seed));
    TempDataFolder elsewhere{false};
    TempDataFolder outside{false};
    outside.Write("precious.txt", "keep me");
    Saved before;
    std::set<int> caughtWithoutIcon;  // toys a kill left without their picture
    for (int round = 0; round < rounds; ++round) {
        // A link a hostile file system left where a record's temporary goes.
        fs::remove(folder / "StatData.json.tmp");
        fs::create_symlink(outside / "precious.txt", folder / "StatData.json.tmp");
        const pid_t child = StartPlaying(folder / "", elsewhere / "", seed + round);
        ASSERT_GT(child, 0);
        const int ms = std::uniform_int_distribution<int>(kShortestRunMs, kLongestRunMs)(random);
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round << ": the game ended by itself, status " << status;

        const Saved after = CheckRecords(round);
        for (int id : before.toys) EXPECT_TRUE(after.toys.count(id)) << "round " << round << ": toy " << id << " lost";
        EXPECT_GE(after.level, before.level) << "round " << round;
        EXPECT_GE(after.experience, before.experience) << "round " << round;
        caughtWithoutIcon.merge(MissingIcons(after));
        before = after;
    }
    EXPECT_EQ(outside.Read("precious.txt"), "keep me");
    EXPECT_EQ(WrittenElsewhere(elsewhere), std::vector<std::string>{}) << "written outside the data folder";

    // The next start finds every saved toy, with its picture, in the gallery.
    fs::remove(folder / "StatData.json.tmp");
    StartAndLoad();
    Advance(2.0 + 0.1 * static_cast<double>(before.toys.size()));
    std::set<int> shown;
    for (const Ref<UserToyButton>& cell : Object("GALLERY").GetComponent<GalleryManager>()->UserToyButtons) {
        if (cell && cell->HasToy) shown.insert(cell->IconIdentifier);
    }
    EXPECT_EQ(shown, before.toys);
    EXPECT_EQ(MissingIcons(before), std::set<int>{});
    ::testing::Test::RecordProperty("kills", rounds);
    ::testing::Test::RecordProperty("toys_saved", static_cast<int>(before.toys.size()));
    ::testing::Test::RecordProperty("toys_caught_without_icon", static_cast<int>(caughtWithoutIcon.size()));
    std::printf(
        "kills %d, toys saved %zu, of which a kill left %zu without their picture; all shown at the next start\n",
        rounds, before.toys.size(), caughtWithoutIcon.size());
}

}  // namespace
}  // namespace bw
