#include "platform/services/LocalAnalytics.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"

namespace bw {
namespace {

std::string UtcNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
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
    std::filesystem::create_directories(DataFolder::Path(), error);
    std::ofstream out(DataFolder::Path() / kFileName, std::ios::app | std::ios::binary);
    return out ? DependencyStatus::Available : DependencyStatus::Unavailable;
}

void LocalAnalytics::LogEvent(const std::string& name) {
    if (name.empty()) {
        log::Warning("analytics: an event without a name was dropped");
        return;
    }
    const nlohmann::json line = {{"time", UtcNow()}, {"event", name}};
    const std::filesystem::path file = DataFolder::Path() / kFileName;
    std::ofstream out(file, std::ios::app | std::ios::binary);
    out << line.dump() << '\n';
    out.flush();
    if (out) DataFolder::Changed();
    if (!out && !reportedFailure_) {
        reportedFailure_ = true;
        log::Error("analytics: cannot write " + file.string() + "; events are lost");
    }
}

}  // namespace bw
