// Dates of the record files: IEEE doubles counting days since 30 December 1899, the
// fraction being the time of day (local time). The clock is an object so that tests can
// set the time.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace k3::records {

class DayClock {
  public:
    virtual ~DayClock() = default;
    // The current local date and time as a day count.
    virtual double Now() const = 0;
};

// The system's wall clock in local time.
class SystemDayClock final : public DayClock {
  public:
    double Now() const override;
};

// A clock that shows the time it was set to.
class FixedDayClock final : public DayClock {
  public:
    explicit FixedDayClock(double now) : now_(now) {}
    double Now() const override { return now_; }
    void Set(double now) { now_ = now; }
    void Advance(double days) { now_ += days; }

  private:
    double now_;
};

// The process-wide system clock.
const DayClock& SystemClock();

struct CalendarTime {
    int Year = 1899;  // 1..9999
    int Month = 12;   // 1..12
    int Day = 30;     // 1..31
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
    int Millisecond = 0;
};

// Day count of a calendar time. Dates before 1899-12-30 count down with the time of day
// counted away from zero (so -1.25 is 1899-12-29 06:00), as the record files have it.
// Fields out of range are not checked.
double EncodeDayCount(const CalendarTime& time);

// Calendar time of a day count, to the nearest millisecond. nullopt for values that
// are not finite or fall outside the years 1..9999 (damaged records).
std::optional<CalendarTime> DecodeDayCount(double days);

// "YYYY-MM-DD HH:MM:SS", or "" when the value does not decode.
std::string FormatDayCount(double days);

// The date term of the checksums: the square root of the absolute value, taken again
// while it is 2,147,483,647 or more, cut toward zero. A value that is not finite (only a
// damaged record holds one) gives 0, so no date can stall or break the check.
int32_t DateTerm(double date);

}  // namespace k3::records
