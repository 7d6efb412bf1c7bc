/*
 * Checks the day-count encoding of calendar times, in which whole days count from 1899-12-30 and
 * the fraction is the time of day. It tests known dates and both ends of years 1 to 9999,
 * millisecond rounding, formatting, the rejection of damaged values and the two clocks.
 */
#include "records/day_clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace k3::records {
namespace {

TEST(DayCount, EncodesAndDecodesKnownDates) {
    struct Case {
        CalendarTime time;
        double days;
    };
    const Case cases[] = {
        {{1899, 12, 30, 0, 0, 0, 0}, 0.0},       {{1900, 1, 1, 0, 0, 0, 0}, 2.0},
        {{1899, 12, 29, 6, 0, 0, 0}, -1.25},     {{2000, 1, 1, 12, 0, 0, 0}, 36526.5},
        {{2024, 2, 29, 18, 0, 0, 0}, 45351.75},  {{1, 1, 1, 0, 0, 0, 0}, -693593.0},
        {{9999, 12, 31, 0, 0, 0, 0}, 2958465.0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(EncodeDayCount(c.time), c.days) << c.days;
        auto decoded = DecodeDayCount(c.days);
        ASSERT_TRUE(decoded) << c.days;
        EXPECT_EQ(decoded->Year, c.time.Year);
        EXPECT_EQ(decoded->Month, c.time.Month);
        EXPECT_EQ(decoded->Day, c.time.Day);
        EXPECT_EQ(decoded->Hour, c.time.Hour);
        EXPECT_EQ(decoded->Minute, c.time.Minute);
    }
}

TEST(DayCount, TimeOfDayRoundsToMillisecondsAndFormats) {
    const double t = EncodeDayCount({2023, 7, 14, 23, 59, 58, 999});
    auto decoded = DecodeDayCount(t);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->Second, 58);
    EXPECT_EQ(decoded->Millisecond, 999);
    EXPECT_EQ(FormatDayCount(t), "2023-07-14 23:59:58");
    // A fraction just under a whole day formats as 23:59:59 on its own date rather than rounding
    // into the next day.
    EXPECT_EQ(FormatDayCount(45000.0 + 0.99999999999), "2023-03-15 23:59:59");
}

TEST(DayCount, DamagedValuesDoNotDecode) {
    for (double bad : {std::numeric_limits<double>::infinity(), std::nan(""), 1e300, -1e9,
                       2958466.0, -693594.0}) {
        EXPECT_FALSE(DecodeDayCount(bad)) << bad;
        EXPECT_EQ(FormatDayCount(bad), "");
    }
}

TEST(DayClocks, FixedClockIsSettableAndSystemClockIsPlausible) {
    FixedDayClock clock(45000.5);
    EXPECT_EQ(clock.Now(), 45000.5);
    // Advance adds its days to the fixed time: 45000.5 + 1.25 = 45001.75.
    clock.Advance(1.25);
    EXPECT_EQ(clock.Now(), 45001.75);
    // Any machine running this test lives after 2020 and before 2100.
    const double now = SystemClock().Now();
    EXPECT_GT(now, EncodeDayCount({2020, 1, 1}));
    EXPECT_LT(now, EncodeDayCount({2100, 1, 1}));
}

}  // namespace
}  // namespace k3::records
