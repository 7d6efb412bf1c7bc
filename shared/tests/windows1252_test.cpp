/*
 * Checks the Windows-1252 conversions in both directions and in both UndefinedBytes modes: round
 * trips of single bytes and of all 256, replacement of characters the code page lacks and of
 * broken UTF-8, and the byte-wise upper case.
 */
#include "shared/windows1252.h"

#include <gtest/gtest.h>

namespace k3::text {
namespace {

// Record files: every byte string survives a round trip through UTF-8.
constexpr UndefinedBytes kControls = UndefinedBytes::kAsControlCharacters;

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
    for (const Case& c : cases) {
        EXPECT_EQ(Windows1252ToUtf8(c.cp1252, kControls), c.utf8);
        EXPECT_EQ(Utf8ToWindows1252(c.utf8, kControls), c.cp1252);
    }
}

TEST(Windows1252, EveryByteRoundTrips) {
    std::string all;
    // All 256 bytes, the five undefined ones included, survive only in control-character mode.
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(Utf8ToWindows1252(Windows1252ToUtf8(all, kControls), kControls), all);
}

TEST(Windows1252, UnrepresentableOrBrokenUtf8BecomesTheReplacement) {
    EXPECT_EQ(Utf8ToWindows1252("\xE4\xB8\xAD", kControls), "?");      // a CJK character
    EXPECT_EQ(Utf8ToWindows1252("A\xC3", kControls), "A?");            // cut sequence
    // An overlong pair gives two replacements, because the decoder drops only the lead byte and
    // then meets the lone continuation byte.
    EXPECT_EQ(Utf8ToWindows1252("\xC0\x81", kControls, '_'), "__");    // overlong form
    // A valid four-byte sequence is consumed whole and gives a single '?'.
    EXPECT_EQ(Utf8ToWindows1252("\xF0\x9F\x98\x80", kControls), "?");  // emoji
}

TEST(Windows1252, UpperCaseFollowsTheCodePage) {
    EXPECT_EQ(UpperCase1252("jan de vries"), "JAN DE VRIES");
    EXPECT_EQ(UpperCase1252("m\xFCller \xE9t\xE9"), "M\xDCLLER \xC9T\xC9");
    EXPECT_EQ(UpperCase1252("\x9A\x9C\x9E\xFF"), "\x8A\x8C\x8E\x9F");
    // The literals are split because a hex escape takes every hex digit that follows, and "\xDFe"
    // would be read as one escape.
    EXPECT_EQ(UpperCase1252("stra\xDF"
                            "e \xF7 1"),
              "STRA\xDF"
              "E \xF7 1");  // ß and ÷ stay
}

// Typed and drawn text: the undefined bytes have no character.
TEST(Windows1252, TypedAndDrawnTextHasNoUndefinedBytes) {
    constexpr UndefinedBytes kNone = UndefinedBytes::kAsNoCharacter;
    EXPECT_EQ(Windows1252ByteOf(U'A', kNone), 'A');
    EXPECT_EQ(Windows1252ByteOf(U'ä', kNone), 0xE4);
    EXPECT_EQ(Windows1252ByteOf(U'€', kNone), 0x80);
    EXPECT_EQ(Windows1252ByteOf(U'Ÿ', kNone), 0x9F);
    // A character above 0xFF that is not in the table has no byte.
    EXPECT_EQ(Windows1252ByteOf(0x0100, kNone), -1);  // Ā has no byte
    EXPECT_EQ(Windows1252ByteOf(0x0081, kNone), -1);  // nor the control U+0081
    EXPECT_EQ(CodePointOf1252(0x81, kNone), 0xFFFDu);
    // Split here too, because 'b' is a hex digit and would join the "\xC4" escape.
    EXPECT_EQ(Utf8ToWindows1252("Äb€", kNone),
              "\xC4"
              "b\x80");
    EXPECT_EQ(Windows1252ToUtf8("\xC4"
                                      "b\x80",
                                      kNone),
              "Äb€");
    EXPECT_EQ(Windows1252ToUtf8("\x81", kNone), "\xEF\xBF\xBD");
    // The cut sequence gives two '?': the lead byte fails its length check and is dropped alone,
    // then the lone continuation byte fails again.
    EXPECT_EQ(Utf8ToWindows1252("\xE2\x82", kNone), "??");  // cut-off sequence
}

}  // namespace
}  // namespace k3::text
