/*
 * Tests the conversion between local date-times and a fractional day count, the reading of the
 * live clock, and the turning of strftime date patterns into day-month-year letters, including the
 * defaults given when LC_ALL names the C locale or a locale that is not installed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "platform/clock.h"
#include "platform/locale_formats.h"

namespace k3::platform {
namespace {

TEST(DayCountTest, KnownDatesAndTimes) {
    struct Case {
        LocalDateTime t;
        double days;
    };
    // Day 0 is the first case's midnight and the fractional part is the time of day, so 1.5 is
    // noon of the next day and 36526.25 is six in the morning; each count is also converted back.
    const Case cases[] = {
        {{1899, 12, 30, 0, 0, 0, 0, 6}, 0.0},    {{1899, 12, 31, 12, 0, 0, 0, 0}, 1.5},
        {{1900, 1, 1, 0, 0, 0, 0, 1}, 2.0},      {{2000, 1, 1, 0, 0, 0, 0, 6}, 36526.0},
        {{2000, 1, 1, 6, 0, 0, 0, 6}, 36526.25}, {{2024, 2, 29, 18, 0, 0, 0, 4}, 45351.75},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(DayCountFromLocal(c.t), c.days) << c.t.year << "-" << c.t.month;
        const LocalDateTime back = LocalFromDayCount(c.days);
        EXPECT_EQ(back.year, c.t.year);
        EXPECT_EQ(back.month, c.t.month);
        EXPECT_EQ(back.day, c.t.day);
        EXPECT_EQ(back.hour, c.t.hour);
        EXPECT_EQ(back.weekday, c.t.weekday);
    }
}

TEST(DayCountTest, RoundTripsToTheMillisecondAndSurvivesNonsense) {
    const LocalDateTime t{2031, 7, 4, 13, 14, 15, 678, 5};
    const LocalDateTime back = LocalFromDayCount(DayCountFromLocal(t));
    EXPECT_EQ(back.minute, 14);
    EXPECT_EQ(back.second, 15);
    EXPECT_EQ(back.millisecond, 678);
    // A NaN or a count far outside any calendar still yields a date, and only its year, the one of
    // day 0, is checked.
    for (double bad : {std::nan(""), 1e300, -1e300}) {
        const LocalDateTime d = LocalFromDayCount(bad);
        EXPECT_EQ(d.year, 1899);
    }
    const LocalDateTime now = SystemLocalNow();
    EXPECT_GE(now.year, 2024);
    EXPECT_GT(SystemNowDayCount(), 45000.0);
}

TEST(LocaleFormatsTest, StrftimePatternsBecomeDayMonthYearLetters) {
    struct Case {
        const char* in;
        const char* out;
        char separator;
    };
    // %D and %F are whole-date shorthands that get expanded, and %e, a day without a leading zero,
    // becomes a single d.
    const Case cases[] = {
        {"%d-%m-%y", "dd-mm-yy", '-'},   {"%d.%m.%Y", "dd.mm.yyyy", '.'},
        {"%m/%d/%Y", "mm/dd/yyyy", '/'}, {"%D", "mm/dd/yy", '/'},
        {"%F", "yyyy-mm-dd", '-'},       {"%e/%m/%Y", "d/mm/yyyy", '/'},
    };
    for (const Case& c : cases) {
        char separator = 0;
        EXPECT_EQ(DatePatternFromStrftime(c.in, separator), c.out) << c.in;
        EXPECT_EQ(separator, c.separator) << c.in;
    }
}

TEST(LocaleFormatsTest, PlainCLocaleGivesTheDefaults) {
    // The value is copied because setenv may invalidate the pointer getenv returned, so LC_ALL can
    // be restored or removed for the tests that run after this one.
    const char* old = std::getenv("LC_ALL");
    const std::string saved = old ? old : "";
    setenv("LC_ALL", "C", 1);
    const LocaleFormats f = ReadLocaleFormats();
    EXPECT_EQ(f.thousands_separator, ".");
    EXPECT_EQ(f.short_date_format, "dd-mm-yyyy");
    EXPECT_EQ(f.date_separator, '-');
    setenv("LC_ALL", "no_SUCH.locale", 1);  // not installed: defaults too
    EXPECT_EQ(ReadLocaleFormats().short_date_format, "dd-mm-yyyy");
    if (old) {
        setenv("LC_ALL", saved.c_str(), 1);
    } else {
        unsetenv("LC_ALL");
    }
}

}  // namespace
}  // namespace k3::platform
