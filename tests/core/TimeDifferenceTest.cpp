/*
 * Checks the time stamps that measure hours between days of play: their text form, the rounding of
 * the difference, and what happens to a stamp that is ahead of the clock or unreadable. Clock and
 * save function are replaced by the fixture, so a test moves time by changing a member and counts
 * saves. A usable stamp is only read; a bad one is rewritten to the present and saved.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "core/TimeDifference.h"

namespace bw {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

class TimeDifferenceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both hooks are static and capture this fixture. TearDown has to clear them, or they
        // would refer to an object that no longer exists.
        TimeDifference::Now = [this] { return now; };
        TimeDifference::SaveStatData = [this] { ++saves; };
    }
    void TearDown() override {
        TimeDifference::Now = nullptr;
        TimeDifference::SaveStatData = nullptr;
    }
    std::string StampAt(system_clock::time_point instant) {
        return TimeDifference::Encode(time_point_cast<TimeDifference::Ticks>(instant));
    }

    system_clock::time_point now = sys_days{2026y / 12 / 22} + 10h;
    int saves = 0;
};

TEST_F(TimeDifferenceTest, StampIsTicksSinceYearOneMarkedAsLocal) {
    // 2000-01-01 00:00 UTC is 630822816000000000 ticks; the top bits 1 and 0 make it negative.
    std::string stamp = StampAt(sys_days{2000y / 1 / 1});
    // The signed value is the tick count less 2^63: 630822816000000000 - 9223372036854775808.
    EXPECT_EQ(stamp, "-8592549220854775808");
    auto decoded = TimeDifference::Decode(stamp);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(*decoded, time_point_cast<TimeDifference::Ticks>(sys_days{2000y / 1 / 1}));
}

TEST_F(TimeDifferenceTest, HoursAreRoundedHalvesToEven) {
    struct Case {
        minutes ago;
        int hours;
    };
    // A half goes to the even hour, so 22.5 becomes 22 but 23.5 becomes 24. One minute past the
    // half, 22 h 31 min, gives 23.
    const Case cases[] = {{22h + 20min, 22}, {22h + 30min, 22}, {22h + 31min, 23},
                          {22h + 40min, 23}, {23h + 30min, 24}, {0min, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ago.count());
        std::string stamp = StampAt(now - c.ago);
        const std::string before = stamp;
        EXPECT_EQ(TimeDifference::CheckTimeDifference(stamp), c.hours);
        EXPECT_EQ(stamp, before);
    }
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(TimeDifference::currentDate, now);
}

TEST_F(TimeDifferenceTest, StampAheadOfTheClockCountsAsWrittenNow) {
    // A player who turns the clock back after playing would otherwise wait until it catches up.
    for (minutes ahead : {minutes(1), minutes(90), minutes(24h * 30)}) {
        SCOPED_TRACE(ahead.count());
        saves = 0;
        std::string stamp = StampAt(now + ahead);
        EXPECT_EQ(TimeDifference::CheckTimeDifference(stamp), 0);
        // The stamp is moved back to the present, so hours are counted from now on.
        EXPECT_EQ(stamp, StampAt(now));
        EXPECT_EQ(saves, 1);
    }
}

TEST_F(TimeDifferenceTest, MissingOrUnreadableStampStartsANewDay) {
    // "12ab" begins with digits, so a parser that stops at the first letter would wrongly accept
    // it. The last text is too large for 64 bits.
    for (std::string stamp :
         {std::string(), std::string("yesterday"), std::string("12ab"), std::string("99999999999999999999")}) {
        SCOPED_TRACE(stamp);
        saves = 0;
        // The fixed answer of 23 hours stands in for a difference that cannot be measured.
        EXPECT_EQ(TimeDifference::CheckTimeDifference(stamp), 23);
        EXPECT_EQ(stamp, StampAt(now));
        EXPECT_EQ(saves, 1);
    }
}

TEST_F(TimeDifferenceTest, SaveCurrentTimeWritesAndSaves) {
    std::string stamp;
    TimeDifference::SaveCurrentTime(stamp);
    EXPECT_EQ(stamp, StampAt(now));
    EXPECT_EQ(saves, 1);
    now += 5h;
    EXPECT_EQ(TimeDifference::CheckTimeDifference(stamp), 5);
}

}  // namespace
}  // namespace bw
