#pragma once
#include <string>

namespace bw {

// Game events for later study. Main thread only.
class Analytics {
public:
    enum class DependencyStatus { Available, Unavailable };

    virtual ~Analytics() = default;
    // Checks what the service needs to keep events, mending what it can; anything but Available means
    // events may be lost.
    virtual DependencyStatus CheckAndFixDependencies() = 0;
    virtual void LogEvent(const std::string& name) = 0;
};

}  // namespace bw
