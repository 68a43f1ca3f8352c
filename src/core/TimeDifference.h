#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <ratio>
#include <string>

namespace bw {

// Time stamps of the once-a-day games, kept as text in StatData, and the whole hours since a stamp.
// A stamp is the decimal text of a signed 64-bit number: the instant in 100 ns ticks since
// 0001-01-01 00:00:00 UTC in the low 62 bits, the two top bits 1 and 0 (a local date-time mark).
class TimeDifference {
public:
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    using TickTime = std::chrono::time_point<std::chrono::system_clock, Ticks>;

    // The moment of the last CheckTimeDifference.
    static inline std::chrono::system_clock::time_point currentDate{};
    // The clock; tests replace it. Empty means the system clock.
    static inline std::function<std::chrono::system_clock::time_point()> Now;
    // Saves the statistics record; set by the game controller. Called after every stamp written.
    static inline std::function<void()> SaveStatData;

    // Whole hours from the stamp to now, halves rounded to even. An empty or unreadable stamp is replaced
    // by a new one (saved) and gives 23, which the daily check counts as a new day. A stamp ahead of the
    // clock is replaced by now (saved) and gives 0.
    static int CheckTimeDifference(std::string& variableToModify);
    // Writes the current time as a stamp and saves the statistics record.
    static void SaveCurrentTime(std::string& variableToModify);

    // The millisecond (0 to 999) of the clock's current second: the seed of the draws that reseed from it.
    static int CurrentMillisecond();

    static std::string Encode(TickTime instant);
    // The instant of a stamp; nothing when the text is not a stamp.
    static std::optional<TickTime> Decode(const std::string& stamp);

private:
    static std::chrono::system_clock::time_point CurrentTime();
    static void WriteStamp(std::string& variableToModify, std::chrono::system_clock::time_point instant);
};

}  // namespace bw
