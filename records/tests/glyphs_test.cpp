/*
 * Checks the byte-to-glyph mapping of the game font and the space/bar swap used on folder paths.
 * The glyph tests cover the listed codes, the blank fallback and that all 256 byte values stay
 * inside [0, kGlyphCount).
 */
#include "records/glyphs.h"

#include <gtest/gtest.h>

namespace k3::records {
namespace {

struct GlyphCase {
    unsigned char code;
    int glyph;
};

// Upper-case letters count from 0 in alphabet order ('E' gives 4, 'Z' 25), digits from 29 and
// punctuation from 39. Some codes above 127 share a letter's glyph, e.g. 0xC9 and 0xCB both give 4
// like 'E'.
TEST(CharToGlyph, MapsEveryDrawnCharacterOfTheFont) {
    const GlyphCase cases[] = {
        {'A', 0},   {'E', 4},   {'Z', 25},  {0xC9, 4},  {0xCB, 4},  {0xC4, 26},
        {0xE4, 26}, {0xDC, 27}, {0xFC, 27}, {0xD6, 28}, {0xF6, 28}, {'0', 29},
        {'9', 38},  {'!', 39},  {'?', 40},  {',', 41},  {'.', 42},  {';', 43},
        {':', 44},  {0xDF, 45}, {'_', 47},  {'-', 48},  {'/', 49},  {'\'', 50},
    };
    for (const GlyphCase& c : cases) {
        // The value passes through char, which is negative for codes above 127 where char is
        // signed, and the mapping must still find them.
        EXPECT_EQ(CharToGlyph(static_cast<char>(c.code)), c.glyph) << "code " << int{c.code};
    }
}

TEST(CharToGlyph, EverythingElseIsTheBlank) {
    // Lower-case letters, the space, other accented letters and the control range.
    const unsigned char blanks[] = {' ',  'a',  'z',  'e', 0xE9, 0xEB, 0xC0,
                                    0x80, 0x00, 0xFF, '|', '"',  '(',  '@'};
    for (unsigned char code : blanks) {
        EXPECT_EQ(CharToGlyph(static_cast<char>(code)), kBlankGlyph) << "code " << int{code};
    }
}

TEST(CharToGlyph, EveryByteGivesAGlyphOfTheFont) {
    // Every byte value is tried, so no code can index outside the font.
    for (int code = 0; code < 256; ++code) {
        int glyph = CharToGlyph(static_cast<char>(code));
        EXPECT_GE(glyph, 0);
        EXPECT_LT(glyph, kGlyphCount);
    }
}

TEST(ExchangeSpacesAndBars, TurnsAFolderIntoOneWordAndBack) {
    const std::string folder = "/home/a b/K 3 suite/";
    const std::string word = ExchangeSpacesAndBars(folder, BarExchange::SpacesToBars);
    // Each space becomes a bar. The second call restores the folder exactly only because the
    // folder held no bars to begin with.
    EXPECT_EQ(word, "/home/a|b/K|3|suite/");
    EXPECT_EQ(ExchangeSpacesAndBars(word, BarExchange::BarsToSpaces), folder);
    EXPECT_EQ(ExchangeSpacesAndBars("C:\\Program|Files\\Game\\", BarExchange::BarsToSpaces),
              "C:\\Program Files\\Game\\");
    EXPECT_EQ(ExchangeSpacesAndBars("", BarExchange::SpacesToBars), "");
}

}  // namespace
}  // namespace k3::records
