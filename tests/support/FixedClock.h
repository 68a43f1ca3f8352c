#pragma once
#include <chrono>
#include <string>

#include "core/TimeDifference.h"

namespace bw {

// Holds the game's clock at `now` while it lives, so that a test sets the day the time stamps see.
class FixedClock {
public:
    explicit FixedClock(std::chrono::system_clock::time_point start) : now(start) {
        TimeDifference::Now = [this] { return now; };
    }
    ~FixedClock() { TimeDifference::Now = nullptr; }
    FixedClock(const FixedClock&) = delete;
    FixedClock& operator=(const FixedClock&) = delete;

    // A time stamp of this moment, as the records keep it.
    static std::string StampAt(std::chrono::system_clock::time_point t) {
        return TimeDifference::Encode(std::chrono::time_point_cast<TimeDifference::Ticks>(t));
    }

    std::chrono::system_clock::time_point now;
};

}  // namespace bw
