/*
 * Checks the text helpers: FormatThousands groups digits by threes with a given separator,
 * PadNumber pads with zeros, and FormatDuration writes a second count as hours, minutes and
 * seconds.
 */
#include "game/shell/number_format.h"

#include <gtest/gtest.h>

namespace k3::shell {
namespace {

struct ThousandsCase {
    int64_t n;
    char separator;
    const char* text;
};

TEST(FormatThousands, GroupsFourToEightDigitsOnly) {
    const ThousandsCase cases[] = {
        {0, '.', "0"},
        {999, '.', "999"},
        {1000, '.', "1.000"},
        {123456, ',', "123,456"},
        {1234567, '.', "1.234.567"},
        {99999999, '.', "99.999.999"},
        {100000000, '.', "100000000"},  // nine digits stay plain
        {-1234, '.', "-1.234"},
    };
    // Numbers of nine or more digits stay ungrouped, and a minus sign stays in front of the first
    // group.
    for (const ThousandsCase& c : cases) {
        EXPECT_EQ(FormatThousands(c.n, c.separator), c.text) << c.n;
    }
}

TEST(PadNumber, PadsToAtLeastTheGivenWidth) {
    EXPECT_EQ(PadNumber(7, 3), "007");
    EXPECT_EQ(PadNumber(1234, 3), "1234");
    // A width smaller than the number's digit count never cuts digits off.
    EXPECT_EQ(PadNumber(0, 0), "0");
}

TEST(FormatDuration, HoursMinutesSeconds) {
    EXPECT_EQ(FormatDuration(59), "00:00.59");
    EXPECT_EQ(FormatDuration(3725), "01:02.05");
    EXPECT_EQ(FormatDuration(360000), "100:00.00");
    // 3725 seconds is 1 h 2 min 5 s. Negative durations become zero, and hours widen past two
    // digits: 360000 seconds is 100 hours.
    EXPECT_EQ(FormatDuration(-5), "00:00.00");
}

}  // namespace
}  // namespace k3::shell
