/*
 * Checks the text helpers at three levels: TextWidth's sum of advances, TextStartX's alignment
 * rules, and TTextDrawer drawing into real surfaces. The drawing fixture paints every non-blank
 * glyph rectangle of the menu sheet a solid colour, so a pixel read back from a target shows
 * whether a glyph landed there and in which colour.
 */
#include "game/shell/text.h"

#include <gtest/gtest.h>

#include "shared/layout/fonts.h"

namespace k3::shell {
namespace {

namespace fonts = layout::fonts;

TEST(TextWidth, SumsAdvancesPlusSpacingIncludingBlanks) {
    // A 13, B 13 in the large font.
    EXPECT_EQ(TextWidth(FontId::Large, "AB", 0), 26);
    // Spacing follows every character, the last one too: (13 + 3) * 2 = 32, not 29.
    EXPECT_EQ(TextWidth(FontId::Large, "AB", 3), 32);
    // Lower-case letters are blanks: two blank advances.
    EXPECT_EQ(TextWidth(FontId::Large, "ab", 1), 2 * (fonts::Large.Advance(46) + 1));
    EXPECT_EQ(TextWidth(FontId::Small, "0", 0), fonts::Small.Advance(29));
}

// One row of the alignment table: the arguments of TextStartX and the pen start it must return.
struct AlignCase {
    FontId font;
    TextTarget target;
    int alignment;
    int x;
    int width;
    int start;
};

TEST(TextStart, AlignmentRulesPerFontAndTarget) {
    // Worked rows: box centre 533 + (298 - 100) / 2 = 632; table centre 843 + (627 - 101) / 2 =
    // 1106; screen centre (800 - 61) / 2 truncates to 369; the medium font ignores the menu
    // sheet's 99 and centres on the screen.
    const AlignCase cases[] = {
        {FontId::Large, TextTarget::MenuSheet, 0, 900, 100, 900},
        {FontId::Large, TextTarget::MenuSheet, -3, 900, 100, 900},
        {FontId::Large, TextTarget::MenuSheet, 2, 900, 100, 533 + 99},   // centred in the box
        {FontId::Large, TextTarget::MenuSheet, 1, 900, 320, 533},        // never left of 533
        {FontId::Large, TextTarget::MenuSheet, 4, 900, 101, 843 + 263},  // table centre
        {FontId::Small, TextTarget::MenuSheet, 4, 900, 100, 533 + 99},   // small: box centre
        {FontId::Large, TextTarget::MenuSheet, 99, 1388, 60, 1328},      // right-aligned
        {FontId::Large, TextTarget::Screen, 2, 500, 60, 440},
        {FontId::Large, TextTarget::Screen, 99, 500, 61, 369},  // centred on screen
        {FontId::Small, TextTarget::Screen, 7, 500, 100, 350},
        {FontId::Medium, TextTarget::MenuSheet, 99, 500, 100, 350},
        {FontId::Medium, TextTarget::OptionSheet, 2, 500, 100, 400},
        {FontId::Medium, TextTarget::Screen, 0, 500, 100, 500},
    };
    for (const AlignCase& c : cases) {
        // The streamed font, target and alignment identify the failing row.
        EXPECT_EQ(TextStartX(c.font, c.target, c.alignment, c.x, c.width), c.start)
            << static_cast<int>(c.font) << " " << static_cast<int>(c.target) << " " << c.alignment;
    }
}

// A menu sheet whose glyph pictures are solid squares of one colour, so that a drawn
// text can be read back from the target's pixels.
class TextDrawing : public ::testing::Test {
  protected:
    // Only the large, medium and small strips are painted, never the blank glyph; second-colour
    // rectangles get the other ink only in fonts that have them.
    void SetUp() override {
        s.menuSheet.Resize(1495, 1560);
        s.optionSheet.Resize(499, 515);
        s.sceneLayer.Resize(800, 600);
        s.screen.Resize(800, 600);
        for (FontId id : {FontId::Large, FontId::Medium, FontId::Small}) {
            const fonts::FontStrip& strip = Font(id);
            for (int g = 0; g < fonts::GlyphCount; ++g) {
                if (g == fonts::BlankGlyph) continue;
                s.menuSheet.FillRect(strip.Glyph(g), kInk);
                if (strip.secondColourOffset) s.menuSheet.FillRect(strip.Glyph(g, true), kInk2);
            }
        }
    }
    static constexpr Colour kInk = 0x07E0;
    static constexpr Colour kInk2 = 0x001F;
    TSurfaces s;
};

TEST_F(TextDrawing, ScreenTextGoesToScreenAndSceneLayerAndReturnsTheAdvance) {
    TTextDrawer text(s);
    const int advance = text.DrawLargeText("I I", 100, 50, 0, 2, false);
    // Alignment 0 returns the whole width: I (5 + 2), blank (8 + 2), I (5 + 2) = 24.
    EXPECT_EQ(advance, 5 + 2 + 8 + 2 + 5 + 2);
    EXPECT_EQ(s.screen.GetPixel(100, 50), kInk);
    EXPECT_EQ(s.sceneLayer.GetPixel(100, 50), kInk);
    // The blank between the two letters is not drawn: its room stays black.
    EXPECT_EQ(s.screen.GetPixel(100 + 5 + 4 + 2 + 1, 55), platform::kBlack);
    EXPECT_EQ(s.screen.GetPixel(100 + 7 + 10, 55), kInk);
}

TEST_F(TextDrawing, LowerCaseTextDrawsNothingButAdvances) {
    TTextDrawer text(s);
    const Surface before = s.screen;
    EXPECT_EQ(text.DrawSmallText("ab", 10, 10, 0, 1, false, true),
              2 * (fonts::Small.Advance(46) + 1));
    // Comparing the whole screen shows that no blank glyph was copied.
    EXPECT_TRUE(s.screen == before);
}

TEST_F(TextDrawing, RightAlignedReturnsTheWidthFromX) {
    TTextDrawer text(s);
    // Right-aligned at x: the pen ends at x, so the advance from x is 0.
    EXPECT_EQ(text.DrawMediumText("AB", 400, 10, 2, 0, 0, false), 0);
    EXPECT_EQ(s.screen.GetPixel(400 - 22, 10), kInk);
    EXPECT_EQ(s.screen.GetPixel(400, 10), platform::kBlack);
}

TEST_F(TextDrawing, MediumSecondColourAndOptionSheetOffset) {
    TTextDrawer text(s);
    text.DrawMediumText("A", 300, 100, 0, 0, 1, true);
    // Target 1 subtracts SheetToScreen, so screen point (300, 100) lands at (40, 55) on the option
    // sheet, in the second ink.
    EXPECT_EQ(s.optionSheet.GetPixel(40, 55), kInk2);
    EXPECT_EQ(s.screen.GetPixel(300, 100), platform::kBlack);
}

TEST_F(TextDrawing, IntoTheMessageBoxCentred) {
    TTextDrawer text(s);
    // A black box lets the keyed copy leave a black pixel just left of the text.
    s.menuSheet.FillRect({533, 304, 298, 198}, platform::kBlack);
    const int width = TextWidth(FontId::Large, "W", 0);
    text.DrawLargeText("W", 0, 350, 1, 0, true);
    // Alignment 1 into the menu sheet centres in the box, whatever x is passed.
    const int start = 533 + (298 - width) / 2;
    EXPECT_EQ(s.menuSheet.GetPixel(start, 350), kInk);
    EXPECT_EQ(s.menuSheet.GetPixel(start - 1, 350), platform::kBlack);
}

}  // namespace
}  // namespace k3::shell
