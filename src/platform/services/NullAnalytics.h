/*
 * Counts dependency checks and collects event names in public fields, answering each check with a
 * status the owner can set beforehand.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/services/Analytics.h"

namespace bw {

// Records the events' names, in order.
class NullAnalytics : public Analytics {
public:
    DependencyStatus CheckAndFixDependencies() override {
        ++dependencyChecks;
        return dependencyStatus;
    }
    void LogEvent(const std::string& name) override { events.push_back(name); }

    std::vector<std::string> events;
    int dependencyChecks = 0;
    DependencyStatus dependencyStatus = DependencyStatus::Available;
};

}  // namespace bw
