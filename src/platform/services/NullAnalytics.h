#pragma once
#include <string>
#include <vector>

#include "platform/services/Analytics.h"

namespace bw {

// Records the events' names, in order.
class NullAnalytics : public Analytics {
public:
    void LogEvent(const std::string& name) override { events.push_back(name); }

    std::vector<std::string> events;
};

}  // namespace bw
