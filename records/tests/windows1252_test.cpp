/*
 * Tests the conversions between Windows-1252 and UTF-8 in both directions, and the code page's
 * upper-case mapping.
 */
#include "records/windows1252.h"

#include <gtest/gtest.h>

namespace k3::records {
namespace {

TEST(Windows1252, ConvertsToUtf8AndBack) {
    struct Case {
        std::string cp1252;
        std::string utf8;
    };
    const Case cases[] = {
        {"NOBODY", "NOBODY"},
        {"M\xDCLLER", "M\xC3\x9CLLER"},  // Ü
        {"\x80 5", "\xE2\x82\xAC 5"},    // euro sign
        {"\x9F", "\xC5\xB8"},            // Ÿ
        {"\xDF", "\xC3\x9F"},            // ß
        {std::string("\x00", 1), std::string("\x00", 1)},
    };
    // Each case is checked both ways, so each mapping must be exact in both directions. The NUL
    // case checks that an embedded zero byte is carried through and not taken as the end.
    for (const Case& c : cases) {
        EXPECT_EQ(Windows1252ToUtf8(c.cp1252), c.utf8);
        EXPECT_EQ(Utf8ToWindows1252(c.utf8), c.cp1252);
    }
}

TEST(Windows1252, EveryByteRoundTrips) {
    std::string all;
    // All 256 byte values, the five undefined codes included, must come back unchanged after a
    // trip through UTF-8.
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(Utf8ToWindows1252(Windows1252ToUtf8(all)), all);
}

TEST(Windows1252, UnrepresentableOrBrokenUtf8BecomesTheReplacement) {
    // A whole valid character the code page lacks gives one replacement however many bytes it has.
    // The overlong form C0 81 gives one replacement per byte.
    EXPECT_EQ(Utf8ToWindows1252("\xE4\xB8\xAD"), "?");      // a CJK character
    EXPECT_EQ(Utf8ToWindows1252("A\xC3"), "A?");            // cut sequence
    EXPECT_EQ(Utf8ToWindows1252("\xC0\x81", '_'), "__");    // overlong form
    EXPECT_EQ(Utf8ToWindows1252("\xF0\x9F\x98\x80"), "?");  // emoji
}

TEST(Windows1252, UpperCaseFollowsTheCodePage) {
    EXPECT_EQ(UpperCase1252("jan de vries"), "JAN DE VRIES");
    EXPECT_EQ(UpperCase1252("m\xFCller \xE9t\xE9"), "M\xDCLLER \xC9T\xC9");
    EXPECT_EQ(UpperCase1252("\x9A\x9C\x9E\xFF"), "\x8A\x8C\x8E\x9F");
    EXPECT_EQ(UpperCase1252("stra\xDF"
                            "e \xF7 1"),
              "STRA\xDF"
              "E \xF7 1");  // ß and ÷ stay
}

}  // namespace
}  // namespace k3::records
