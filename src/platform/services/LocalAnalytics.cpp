/*
 * Keeps game events as lines of a local file, each stamped with the UTC time. The start-up check
 * and the logging use the same append, so the check meets the same obstacles as a real event.
 */
#include "platform/services/LocalAnalytics.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/FileStore.h"

namespace bw {
namespace {

std::string UtcNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // The calendar text below stops at whole seconds, so the milliseconds are taken apart here and
    // padded to three digits: 7 becomes ".007Z".
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    const size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    char withMillis[48];
    std::snprintf(withMillis, sizeof withMillis, "%.*s.%03dZ", static_cast<int>(length), text,
                  static_cast<int>(millis));
    return withMillis;
}

}  // namespace

Analytics::DependencyStatus LocalAnalytics::CheckAndFixDependencies() {
    std::error_code error;
    // The error is not looked at, since a folder that could not be made shows up as a failed
    // append.
    std::filesystem::create_directories(DataFolder::Path(), error);
    // Adding nothing opens the file the way every event will, so a pipe or a link in its place shows here.
    const bool writable = FileStore::Append(DataFolder::Path() / kFileName, {}).empty();
    return writable ? DependencyStatus::Available : DependencyStatus::Unavailable;
}

void LocalAnalytics::LogEvent(const std::string& name) {
    if (name.empty()) {
        log::Warning("analytics: an event without a name was dropped");
        return;
    }
    const nlohmann::json line = {{"time", UtcNow()}, {"event", name}};
    const std::filesystem::path file = DataFolder::Path() / kFileName;
    // dump() escapes line breaks inside a name, so one event stays one line.
    const std::string error = FileStore::Append(file, line.dump() + '\n');
    if (!error.empty() && !reportedFailure_) {
        // Never reset, so later failures stay silent for the life of this object.
        reportedFailure_ = true;
        log::Error("analytics: " + error + "; events are lost");
    }
}

}  // namespace bw
