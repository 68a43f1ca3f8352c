/*
 * Tests the local analytics and push notification services against real files in a temporary data
 * folder. Analytics appends one JSON object per line; push notifications keep a device id in a
 * file and deliver it through the main thread queue, so a test must drain that queue before it
 * looks at the result. The failure cases put a plain file or a pipe where the service expects
 * something else, and expect a single report instead of a hang or repeated messages.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/MainThreadQueue.h"
#include "platform/services/LocalAnalytics.h"
#include "platform/services/LocalPushNotifications.h"
#include "support/LogCapture.h"
#include "support/TempDataFolder.h"

namespace bw {
namespace {

// Splits at newlines. A final newline adds no empty entry, so the count equals the number of
// finished lines, and empty text gives an empty list.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(LocalAnalytics, AppendsOneJsonLinePerEvent) {
    TempDataFolder folder;
    // A line from before the service existed must survive, which shows that events are appended
    // and the file is not started anew.
    folder.Write(LocalAnalytics::kFileName, "{\"time\":\"earlier\",\"event\":\"kept\"}\n");
    LogCapture logs;
    LocalAnalytics analytics;
    analytics.LogEvent("level_complete");
    analytics.LogEvent("toy \"duck\" shared");
    // An event without a name is logged as a problem and not written: three calls plus the earlier
    // line make three lines, not four.
    analytics.LogEvent("");
    EXPECT_EQ(logs.Problems("analytics"), 1);

    const std::vector<std::string> lines = Lines(folder.Read(LocalAnalytics::kFileName));
    ASSERT_EQ(lines.size(), 3u);
    const std::vector<std::string> events = {"kept", "level_complete", "toy \"duck\" shared"};
    const std::regex utc(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)");
    for (size_t i = 0; i < lines.size(); ++i) {
        const nlohmann::json line = nlohmann::json::parse(lines[i]);
        EXPECT_EQ(line.at("event"), events[i]);
        // The first line was written by the test with "earlier" as its time, so only the service's
        // own lines must match the UTC pattern with milliseconds.
        if (i > 0) {
            EXPECT_TRUE(std::regex_match(line.at("time").get<std::string>(), utc)) << lines[i];
        }
    }
}

TEST(LocalAnalytics, AFileThatCannotBeWrittenIsReportedOnce) {
    TempDataFolder folder;
    folder.Write("blocker", "a file where the folder should be");
    // The data folder is now the path of a plain file, so no file can be created below it.
    DataFolder::Set(folder / "blocker");
    LogCapture logs;
    LocalAnalytics analytics;
    analytics.LogEvent("first");
    analytics.LogEvent("second");
    EXPECT_EQ(logs.Problems("events are lost"), 1);
}

TEST(LocalPushNotifications, DeviceIdsArriveOnTheQueueAndStayTheSame) {
    TempDataFolder folder;
    std::vector<DeviceIds> received;
    auto keep = [&](const DeviceIds& ids) { received.push_back(ids); };
    // The temporary service is gone before the queue is drained, so delivery must not depend on
    // the object that took the request.
    LocalPushNotifications().RequestDeviceIds(keep);
    EXPECT_TRUE(received.empty());
    MainThreadQueue::Main().Drain();
    LocalPushNotifications().RequestDeviceIds(keep);  // a later run
    MainThreadQueue::Main().Drain();

    ASSERT_EQ(received.size(), 2u);
    EXPECT_TRUE(received[0].userId.starts_with("local-"));
    // Two separate service objects report the same id, so it comes from the data folder and not
    // from the object.
    EXPECT_EQ(received[0].userId, received[1].userId);
    EXPECT_TRUE(received[0].pushToken.empty());
}

// Opening a pipe for reading or writing waits for the other end, which never comes.
TEST(LocalServiceFiles, PipesInPlaceOfTheirFilesAreRefusedAtOnce) {
    TempDataFolder folder;
    // A pipe stands in for each file, and nothing ever opens the other end, so a plain blocking
    // open would hang the test here.
    ASSERT_EQ(::mkfifo((folder / LocalAnalytics::kFileName).c_str(), 0644), 0);
    ASSERT_EQ(::mkfifo((folder / LocalPushNotifications::kFileName).c_str(), 0644), 0);
    LogCapture logs;
    LocalAnalytics analytics;
    EXPECT_EQ(analytics.CheckAndFixDependencies(), Analytics::DependencyStatus::Unavailable);
    analytics.LogEvent("first");
    analytics.LogEvent("second");
    EXPECT_EQ(logs.Problems("events are lost"), 1);

    std::vector<DeviceIds> received;
    LocalPushNotifications().RequestDeviceIds([&](const DeviceIds& ids) { received.push_back(ids); });
    MainThreadQueue::Main().Drain();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_TRUE(received[0].userId.starts_with("local-"));
    // The pipe has been replaced by a regular file that holds the id and a newline; reading it
    // back would otherwise block too.
    EXPECT_EQ(folder.Read(LocalPushNotifications::kFileName), received[0].userId + "\n") << "a file now";
}

TEST(LocalPushNotifications, NotificationsGoToTheLog) {
    LogCapture logs;
    LocalPushNotifications().PostNotification("Daily tasks", "Three new tasks");
    EXPECT_EQ(logs.Lines(), std::vector<std::string>{"info: notification: Daily tasks: Three new tasks"});
}

}  // namespace
}  // namespace bw
