#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "platform/core/MainThreadQueue.h"
#include "platform/storage/SaveSystem.h"
#include "support/TempDataFolder.h"

namespace bw {
namespace {

using Json = nlohmann::ordered_json;

// Two versions of a record of about 200 KB that differ all through, so a torn write cannot look like either.
Json Version(const std::string& name, int entries) {
    Json record = {{"version", name}, {"entries", Json::array()}};
    for (int i = 0; i < entries; ++i) record["entries"].push_back({{"i", i}, {"text", name + std::to_string(i)}});
    return record;
}

// Runs in the forked child: saves the two versions in turn as fast as the disk allows and reports each
// finished save with one byte on `progress`, until it is killed.
[[noreturn]] void SaveForever(const Json& a, const Json& b, int progress) {
    MainThreadQueue queue;
    SaveSystem saves(queue);
    for (int n = 0;; ++n) {
        saves.Save("StatData.json", n % 2 == 0 ? a : b);
        saves.WaitIdle();
        queue.Drain();
        if (::write(progress, "s", 1) != 1) ::_exit(1);
    }
}

TEST(SaveCrashSafety, KillingTheWriterAtAnyMomentLeavesOneWholeVersion) {
    TempDataFolder folder;
    const Json oldVersion = Version("old", 6000);
    const Json newVersion = Version("new", 7500);
    ASSERT_GT(oldVersion.dump().size(), 150'000u);

    std::mt19937 random(20240611);
    constexpr int kRounds = 12;
    int killedMidWrite = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeEnds[0]);
            SaveForever(oldVersion, newVersion, pipeEnds[1]);
        }
        ::close(pipeEnds[1]);

        // Let a random number of saves finish, then strike at a random moment of the next ones.
        int savesToWait = std::uniform_int_distribution<int>(1, 4)(random);
        char byte = 0;
        for (int i = 0; i < savesToWait; ++i) ASSERT_EQ(::read(pipeEnds[0], &byte, 1), 1);
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 4000)(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(pipeEnds[0]);
        ASSERT_TRUE(WIFSIGNALED(status));

        if (std::filesystem::exists(folder / "StatData.json.tmp")) ++killedMidWrite;
        Json stored = Json::parse(folder.Read("StatData.json"), nullptr, false);
        ASSERT_FALSE(stored.is_discarded()) << "the record file does not parse";
        EXPECT_TRUE(stored == oldVersion || stored == newVersion);
    }
    ::testing::Test::RecordProperty("killed_mid_write", killedMidWrite);
}

}  // namespace
}  // namespace bw
