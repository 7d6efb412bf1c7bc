/*
 * Converts between local date-time parts and a day count (a double of days since 1899-12-30 00:00
 * whose fraction is the time of day), and reads the system's local time. Both directions go
 * through an integer count of days since 1970-01-01 on the proleptic Gregorian calendar, shifted
 * by kDayCountEpoch, so dates before 1899-12-30 give negative counts. LocalFromDayCount rounds to
 * whole milliseconds, and SystemNowDayCount passes SystemLocalNow through DayCountFromLocal.
 */
#include "platform/clock.h"

#include <cmath>
#include <ctime>

namespace k3::platform {
namespace {

// Days from 1970-01-01 to the civil date (proleptic Gregorian calendar).
long long DaysFromCivil(long long y, unsigned m, unsigned d) {
    // Years are counted from March, so January and February belong to the previous year and a leap
    // day falls at the end of the counted year.
    y -= m <= 2;
    // Eras are 400-year cycles of 146097 days; subtracting 399 makes the division round down for
    // negative years.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day of the March-based year: (153 * month + 2) / 5 gives the days before each month,
    // counting from March.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

// The inverse of DaysFromCivil: splits the day count into era, year of era and day of year, then
// converts back to a January-based month and year.
void CivilFromDays(long long z, int& y, int& m, int& d) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

// Day 0 of the stored count; DayCountFromLocal subtracts it and LocalFromDayCount adds it back.
const long long kDayCountEpoch = DaysFromCivil(1899, 12, 30);
constexpr long long kMsPerDay = 86400000LL;

}  // namespace

double DayCountFromLocal(const LocalDateTime& t) {
    const long long days =
        DaysFromCivil(t.year, static_cast<unsigned>(t.month), static_cast<unsigned>(t.day)) -
        kDayCountEpoch;
    const long long ms = ((t.hour * 60LL + t.minute) * 60LL + t.second) * 1000LL + t.millisecond;
    // For 1900-01-01 12:00, days is 2 and ms is 43200000 (half of kMsPerDay), so the result is
    // 2.5.
    return static_cast<double>(days) + static_cast<double>(ms) / kMsPerDay;
}

LocalDateTime LocalFromDayCount(double day_count) {
    LocalDateTime t;
    // A non-finite count, or one beyond ±3e6 days (about ±8200 years), returns the default value,
    // which is day count 0; the bound keeps llround and the int year in range.
    if (!std::isfinite(day_count) || std::fabs(day_count) > 3.0e6) return t;
    const long long total_ms = std::llround(day_count * kMsPerDay);
    long long days = total_ms / kMsPerDay;
    long long ms = total_ms % kMsPerDay;
    // Division truncates toward zero, so negative counts need this step: -0.25 gives days 0 and ms
    // -21600000, corrected to days -1 at 18:00, that is 1899-12-29 18:00.
    if (ms < 0) {
        ms += kMsPerDay;
        --days;
    }
    const long long civil = days + kDayCountEpoch;
    CivilFromDays(civil, t.year, t.month, t.day);
    t.hour = static_cast<int>(ms / 3600000);
    t.minute = static_cast<int>(ms / 60000 % 60);
    t.second = static_cast<int>(ms / 1000 % 60);
    t.millisecond = static_cast<int>(ms % 1000);
    // 1970-01-01 was a Thursday (4).
    t.weekday = static_cast<int>(((civil % 7) + 7 + 4) % 7);
    return t;
}

LocalDateTime SystemLocalNow() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const time_t secs = now.tv_sec;
    tm local{};
    localtime_r(&secs, &local);
    LocalDateTime t;
    t.year = local.tm_year + 1900;
    t.month = local.tm_mon + 1;
    t.day = local.tm_mday;
    t.hour = local.tm_hour;
    t.minute = local.tm_min;
    // A leap second (tm_sec 60) is held at 59 so the seconds stay within 0..59.
    t.second = local.tm_sec > 59 ? 59 : local.tm_sec;
    // Milliseconds come from the same clock reading as the seconds, so the parts agree.
    t.millisecond = static_cast<int>(now.tv_nsec / 1000000);
    t.weekday = local.tm_wday;
    return t;
}

double SystemNowDayCount() {
    return DayCountFromLocal(SystemLocalNow());
}

}  // namespace k3::platform
