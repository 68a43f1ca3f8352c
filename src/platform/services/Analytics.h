#pragma once
#include <string>

namespace bw {

// Game events for later study. Main thread only.
class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void LogEvent(const std::string& name) = 0;
};

}  // namespace bw
