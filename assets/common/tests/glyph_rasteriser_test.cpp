/*
 * Tests glyph rasterising with a bold sans font read from the system font folder. It covers
 * cap-height sizing, width squeezing of advances, and empty masks for a space and for a font that
 * fails to load. It also checks UTF-8 decoding that replaces broken sequences.
 */
#include <gtest/gtest.h>

#include "assets/common/glyph_rasteriser.h"

namespace k3::assets {
namespace {

const char* kSans = "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf";

TEST(GlyphRasteriser, CapHeightAndScaledAdvance) {
    GlyphRasteriser font(kSans);
    ASSERT_TRUE(font.ok()) << font.error();
    const double size = font.SizeForCapHeight(16);
    const Rect h = font.InkBox(U'H', size);
    EXPECT_NEAR(h.h, 16, 1);
    EXPECT_NEAR(h.y, 16, 1);  // the capital stands on the baseline
    const RenderedGlyph plain = font.Render(U'W', size);
    const RenderedGlyph narrow = font.Render(U'W', size, 0.8);
    // A width factor of 0.8 scales the advance exactly and must also narrow the inked width.
    EXPECT_NEAR(narrow.advance, plain.advance * 0.8, 0.01);
    EXPECT_LT(narrow.mask.InkBox(0.1f).w, plain.mask.InkBox(0.1f).w);
    EXPECT_TRUE(font.Render(U' ', size).mask.Empty());
    EXPECT_TRUE(font.HasGlyph(U'Ä'));
    // U+1F418 is not covered by this font, so HasGlyph must report it missing.
    EXPECT_FALSE(font.HasGlyph(U'\U0001F418'));
}

TEST(GlyphRasteriser, MissingFontFailsCleanly) {
    GlyphRasteriser font("/nonexistent/font.ttf");
    EXPECT_FALSE(font.ok());
    EXPECT_FALSE(font.error().empty());
    EXPECT_TRUE(font.Render(U'A', 20).mask.Empty());
    int baseline = -1;
    // A font that failed to load still answers calls, returning empty results instead of failing.
    EXPECT_TRUE(font.RenderLine(U"AB", 20, 0, &baseline).Empty());
}

TEST(Utf32, DecodesAndReplacesBrokenBytes) {
    EXPECT_EQ(Utf32("A\xC3\x84\xF0\x9F\x90\x98"), (std::u32string{U'A', U'Ä', U'\U0001F418'}));
    // A lone lead byte at the end decodes to one U+FFFD; in the next case the '(' that breaks the
    // sequence is kept as its own character.
    EXPECT_EQ(Utf32("\xC3"), std::u32string{0xFFFD});
    EXPECT_EQ(Utf32("\xC3(x"), (std::u32string{0xFFFD, U'(', U'x'}));
}

}  // namespace
}  // namespace k3::assets
