/*
 * Measures whole hours since a stored stamp and writes new stamps. A check reads the clock once,
 * decodes the stamp and either returns the rounded difference or replaces the stamp. Both ways of
 * writing go through WriteStamp, which changes the caller's string before calling the save hook,
 * so that string should belong to the record being saved. The clock and the hook are shared static
 * state.
 */
#include "core/TimeDifference.h"

#include <charconv>

#include "platform/core/Log.h"

namespace bw {
namespace {

using Ticks = TimeDifference::Ticks;

constexpr std::uint64_t kLocalKindBit = std::uint64_t{1} << 63;
// The low 62 bits reach about 4.6e18, enough for kLastTick at about 3.2e18.
constexpr std::uint64_t kTicksMask = (std::uint64_t{1} << 62) - 1;
// 0001-01-01 to 1970-01-01 in ticks, and the last tick of 9999-12-31: the range a stamp may hold.
constexpr std::int64_t kTicksBeforeUnixEpoch = 621'355'968'000'000'000;
constexpr std::int64_t kLastTick = 3'155'378'975'999'999'999;
constexpr std::int64_t kTicksPerHour = 36'000'000'000;
constexpr int kHoursOfMissingStamp = 23;

// Hours in `ticks`, the quotient rounded to nearest with halves to the even neighbour.
std::int64_t RoundedHours(std::int64_t ticks) {
    std::int64_t hours = ticks / kTicksPerHour;
    std::int64_t rest = ticks % kTicksPerHour;
    // Division truncates toward zero, so a negative remainder is shifted to make `hours` the
    // floor: minus half an hour becomes -1 with a rest of half an hour.
    if (rest < 0) {
        rest += kTicksPerHour;
        --hours;
    }
    // 1.5 hours has an odd quotient and gives 2; 2.5 has an even one and stays 2.
    if (2 * rest > kTicksPerHour || (2 * rest == kTicksPerHour && hours % 2 != 0)) ++hours;
    return hours;
}

std::int64_t TicksSinceYearOne(TimeDifference::TickTime instant) {
    return instant.time_since_epoch().count() + kTicksBeforeUnixEpoch;
}

}  // namespace

std::chrono::system_clock::time_point TimeDifference::CurrentTime() {
    return Now ? Now() : std::chrono::system_clock::now();
}

int TimeDifference::CurrentMillisecond() {
    const auto sinceEpoch = CurrentTime().time_since_epoch();
    return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count() % 1000);
}

std::string TimeDifference::Encode(TickTime instant) {
    auto bits = static_cast<std::uint64_t>(TicksSinceYearOne(instant)) & kTicksMask;
    // With the top bit set the signed number is negative, so the text begins with a minus sign.
    return std::to_string(static_cast<std::int64_t>(bits | kLocalKindBit));
}

std::optional<TimeDifference::TickTime> TimeDifference::Decode(const std::string& stamp) {
    std::int64_t value = 0;
    const char* end = stamp.data() + stamp.size();
    auto [stop, error] = std::from_chars(stamp.data(), end, value);
    // The whole text must be one number; trailing characters or a value beyond 64 bits make it
    // unreadable.
    if (error != std::errc() || stop != end) return std::nullopt;
    // Drops the two mark bits without checking them, so a plain tick count decodes as well.
    auto ticks = static_cast<std::int64_t>(static_cast<std::uint64_t>(value) & kTicksMask);
    if (ticks > kLastTick) return std::nullopt;
    return TickTime(Ticks(ticks - kTicksBeforeUnixEpoch));
}

int TimeDifference::CheckTimeDifference(std::string& variableToModify) {
    currentDate = CurrentTime();
    std::optional<TickTime> stamp;
    if (!variableToModify.empty()) {
        stamp = Decode(variableToModify);
        if (!stamp) log::Warning("Unreadable time stamp \"" + variableToModify + "\"; starting a new one");
    }
    if (!stamp) {
        WriteStamp(variableToModify, currentDate);
        return kHoursOfMissingStamp;
    }
    Ticks elapsed = std::chrono::time_point_cast<Ticks>(currentDate) - *stamp;
    // A stamp ahead of the clock (the clock was turned back) would hold a day's game shut for as long as
    // it is ahead; it counts as written now instead.
    if (elapsed.count() < 0) {
        log::Warning("Time stamp \"" + variableToModify + "\" lies ahead of the clock; counting it as now");
        WriteStamp(variableToModify, currentDate);
        return 0;
    }
    // 23.5 hours rounds up to 24, while anything from 22.5 up to just below 23.5 hours gives 23 or
    // less.
    return static_cast<int>(RoundedHours(elapsed.count()));
}

void TimeDifference::SaveCurrentTime(std::string& variableToModify) { WriteStamp(variableToModify, CurrentTime()); }

void TimeDifference::WriteStamp(std::string& variableToModify, std::chrono::system_clock::time_point instant) {
    variableToModify = Encode(std::chrono::time_point_cast<Ticks>(instant));
    if (SaveStatData) SaveStatData();
}

}  // namespace bw
