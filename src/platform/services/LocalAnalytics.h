#pragma once

#include "platform/services/Analytics.h"

namespace bw {

// Appends one JSON line {"time": UTC ISO 8601, "event": name} per event to "Analytics.jsonl" in the
// data folder.
class LocalAnalytics : public Analytics {
public:
    static constexpr const char* kFileName = "Analytics.jsonl";

    // The data folder exists (made if missing) and the events file can be appended to.
    DependencyStatus CheckAndFixDependencies() override;
    void LogEvent(const std::string& name) override;

private:
    bool reportedFailure_ = false;  // one log line for a file that cannot be written, not one per event
};

}  // namespace bw
