/*
 * Converts between calendar times and the day counts of the record files, and reads the system's
 * local time as a day count. Dates go through a day number counted from 1970-01-01 (DaysFromCivil
 * and CivilFromDays), shifted by kEpochShift to count from 1899-12-30; the time of day becomes the
 * fraction. DateTerm reduces a date to the integer term that the checksums add up.
 */
#include "records/day_clock.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <mutex>

namespace k3::records {

namespace {

constexpr int64_t kMillisecondsPerDay = 86'400'000;
// Day count of 0001-01-01 and 9999-12-31.
constexpr double kFirstDay = -693593.0;
constexpr double kLastDay = 2958465.0;

// Days from 1970-01-01 to a civil date (proleptic Gregorian calendar).
int64_t DaysFromCivil(int64_t y, int m, int d) {
    // Years are counted from March so that the leap day falls at the end of the year; 146,097 is
    // the number of days in 400 Gregorian years.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

// 1899-12-30 counted from 1970-01-01.
const int64_t kEpochShift = DaysFromCivil(1899, 12, 30);

}  // namespace

double SystemDayClock::Now() const {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    {
        static std::mutex guard;  // std::localtime shares one buffer
        std::lock_guard<std::mutex> lock(guard);
        // The result is copied while the lock is held; if localtime fails, the struct keeps its
        // zero values.
        if (const std::tm* t = std::localtime(&seconds)) local = *t;
    }
    CalendarTime time;
    time.Year = local.tm_year + 1900;
    time.Month = local.tm_mon + 1;
    time.Day = local.tm_mday;
    time.Hour = local.tm_hour;
    time.Minute = local.tm_min;
    // A leap second is read as 59: 23:59:60 would give a fraction of exactly 1.0 and land on the
    // next day.
    time.Second = local.tm_sec > 59 ? 59 : local.tm_sec;
    // The remainder is negative for a clock before 1970; it is then taken as 0.
    time.Millisecond = static_cast<int>(millis < 0 ? 0 : millis);
    return EncodeDayCount(time);
}

const DayClock& SystemClock() {
    // Built once on first use; the initialisation of a function-local static is thread-safe in
    // C++11 and later.
    static const SystemDayClock clock;
    return clock;
}

double EncodeDayCount(const CalendarTime& time) {
    const double date =
        static_cast<double>(DaysFromCivil(time.Year, time.Month, time.Day) - kEpochShift);
    const double fraction =
        (((time.Hour * 60.0 + time.Minute) * 60.0 + time.Second) * 1000.0 + time.Millisecond) /
        static_cast<double>(kMillisecondsPerDay);
    // Before day 0 the fraction is subtracted: 1899-12-29 06:00 gives date -1 and fraction 0.25,
    // so -1.25.
    return date < 0 ? date - fraction : date + fraction;
}

std::optional<CalendarTime> DecodeDayCount(double days) {
    // The bounds are the day before 0001-01-01 and the day after 9999-12-31, both excluded, so the
    // truncated day below always lies in the years 1..9999.
    if (!std::isfinite(days) || days <= kFirstDay - 1.0 || days >= kLastDay + 1.0)
        return std::nullopt;
    const double whole = std::trunc(days);
    // The fraction is taken by magnitude, as the encoding wrote it: -1.25 gives whole -1 and
    // 21,600,000 ms, which is 1899-12-29 06:00.
    int64_t millis = std::llround(std::fabs(days - whole) * kMillisecondsPerDay);
    // Rounding a fraction just below 1 can give a whole day; it is held at 23:59:59.999 so that
    // the date stays the same.
    if (millis >= kMillisecondsPerDay) millis = kMillisecondsPerDay - 1;
    CalendarTime time;
    CivilFromDays(static_cast<int64_t>(whole) + kEpochShift, time.Year, time.Month, time.Day);
    time.Millisecond = static_cast<int>(millis % 1000);
    time.Second = static_cast<int>(millis / 1000 % 60);
    time.Minute = static_cast<int>(millis / 60'000 % 60);
    time.Hour = static_cast<int>(millis / 3'600'000);
    return time;
}

std::string FormatDayCount(double days) {
    auto time = DecodeDayCount(days);
    if (!time) return {};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", time->Year, time->Month,
                  time->Day, time->Hour, time->Minute, time->Second);
    return text;
}

int32_t DateTerm(double date) {
    // The loop below would never end on infinity, and NaN cannot be converted to int32_t, so both
    // give 0.
    if (!std::isfinite(date)) return 0;
    double term = std::sqrt(std::fabs(date));
    while (term >= 2147483647.0) term = std::sqrt(term);
    return static_cast<int32_t>(term);
}

}  // namespace k3::records
