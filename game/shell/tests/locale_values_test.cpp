/*
 * Checks the locale values the shell builds from system settings. The thousands separator is cut
 * down to '.' or ','. Switching the language swaps both the separator and the text table. The
 * system's short date pattern is rewritten to two-digit fields and a four-digit year, and day
 * counts are written as dates and times. PrepareLocaleValues returns the values, and UseLanguage
 * then changes them in place.
 */
#include "game/shell/locale_values.h"

#include <gtest/gtest.h>

namespace k3::shell {
namespace {

TEST(ThousandsSeparator, OnlyDotOrComma) {
    EXPECT_EQ(ChooseThousandsSeparator(","), ',');
    EXPECT_EQ(ChooseThousandsSeparator("."), '.');
    // Anything other than a lone ',' or '.' falls back to '.', including a multi-byte string and
    // an empty one.
    EXPECT_EQ(ChooseThousandsSeparator(" "), '.');
    EXPECT_EQ(ChooseThousandsSeparator("\xE2\x80\xAF"), '.');  // narrow no-break space
    EXPECT_EQ(ChooseThousandsSeparator(""), '.');
}

// Dutch follows the system's separator; English groups with "," on every system, and a
// switch of the language switches the grouping both ways.
TEST(ThousandsSeparator, FollowsTheLanguageShown) {
    struct Case {
        const char* system;
        char dutch;
        char english;
    };
    // Each case gives the system separator and the separator expected under each language. Only
    // the Dutch one varies, and exactly as ChooseThousandsSeparator does in the test above.
    for (const Case& c : {Case{".", '.', ','}, Case{",", ',', ','}, Case{"", '.', ','},
                          Case{" ", '.', ','}}) {
        SCOPED_TRACE(c.system);
        TLocaleValues values = PrepareLocaleValues(c.system, "dd.MM.yyyy", '.');
        EXPECT_EQ(values.ThousandsSeparator, c.dutch);
        UseLanguage(values, records::Language::English);
        EXPECT_EQ(values.ThousandsSeparator, c.english);
        // Words is compared by address, so each language's text table is one shared object
        // returned by the same function every time.
        EXPECT_EQ(values.Words, &EnglishGameTexts());
        UseLanguage(values, records::Language::Dutch);
        EXPECT_EQ(values.ThousandsSeparator, c.dutch);
        EXPECT_EQ(values.Words, &DutchGameTexts());
    }
}

struct DateFormatCase {
    const char* system;
    char separator;
    const char* normalised;
};

TEST(ShortDateFormat, IsNormalisedToFourDigitYearsAndTwoDigitFields) {
    // Single-letter fields and two-digit years are widened and letters come out lower case. A
    // blank or quote separator becomes '.', and other separators are kept.
    const DateFormatCase cases[] = {
        {"M/d/yy", '/', "mm/dd/yyyy"},
        {"dd-MM-yyyy", '-', "dd-mm-yyyy"},
        {"d-m-yy", '-', "dd-mm-yyyy"},
        {"yyyy MM dd", ' ', "yyyy.mm.dd"},  // a blank separator becomes "."
        {"d'M'yyyy", '\'', "dd.mm.yyyy"},
        {"dd.MM.yy", '.', "dd.mm.yyyy"},
    };
    for (const DateFormatCase& c : cases) {
        EXPECT_EQ(NormaliseShortDateFormat(c.system, c.separator), c.normalised) << c.system;
    }
}

TEST(ShortDate, WritesTheDayCountInTheFormat) {
    // 45306.75 is 2024-01-15 18:00.
    EXPECT_EQ(FormatShortDate(45306.75, "dd-mm-yyyy"), "15-01-2024");
    EXPECT_EQ(FormatShortDate(45306.75, "mm/dd/yyyy"), "01/15/2024");
    // A pattern with single letters and "yy" is written unpadded: day 15, month 1, year 24.
    EXPECT_EQ(FormatShortDate(45306.75, "d.m.yy"), "15.1.24");
    // Day 0 is 30-12-1899, so day 2 is 1 January 1900 and day 50 is 48 days later, 18 February.
    EXPECT_EQ(FormatShortDate(0.0, "dd-mm-yyyy"), "30-12-1899");
    EXPECT_EQ(FormatShortDate(50.0, "dd-mm-yyyy"), "18-02-1900");
    EXPECT_EQ(FormatTimeOfDay(45306.75), "18:00");
    // 12 hours 34.99 minutes gives 12:34: the minutes are cut off, not rounded up.
    EXPECT_EQ(FormatTimeOfDay(45306.0 + (12 * 60 + 34.99) / 1440.0), "12:34");
}

TEST(ShortDate, DamagedDatesDoNotBreakTheText) {
    // An out-of-range or NaN day count is written as day 0, and a huge negative time as 00:00.
    EXPECT_EQ(FormatShortDate(1e300, "dd-mm-yyyy"), "30-12-1899");
    EXPECT_EQ(FormatShortDate(std::numeric_limits<double>::quiet_NaN(), "dd-mm-yyyy"),
              "30-12-1899");
    EXPECT_EQ(FormatTimeOfDay(-1e300), "00:00");
}

}  // namespace
}  // namespace k3::shell
