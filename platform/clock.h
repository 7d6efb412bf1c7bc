// Wall-clock time in the forms the programs store and show.
#pragma once

#include <cstdint>
#include <ctime>

namespace k3::platform {

// Local date and time split into parts.
struct LocalDateTime {
    int year = 1899;
    int month = 12;  // 1..12
    int day = 30;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    int weekday = 6;  // 0 Sunday .. 6 Saturday
};

// Days since 1899-12-30 00:00 with the time of day as fraction, for a local time.
double DayCountFromLocal(const LocalDateTime& t);
// The local date and time of a day count (fractions rounded to the millisecond).
LocalDateTime LocalFromDayCount(double day_count);

// The system's current local time (from the C library's time zone).
LocalDateTime SystemLocalNow();
// The current local time as days since 1899-12-30.
double SystemNowDayCount();

}  // namespace k3::platform
