/*
 * Tests drawing text with the scalable font. Ink must fall inside the width Draw returns, Measure
 * must agree with Draw, the background must stay as it was, a larger character width must stretch
 * the text, drawing past the edges must clip, and a missing font or zero size must fail. Tests
 * that need the default sans font skip when it is not installed.
 */
#include "platform/text_font.h"

#include <gtest/gtest.h>

namespace k3::platform {
namespace {

// Counts pixels of exactly colour c and, when box is given, their bounding box. With no match the
// box gets a negative width and height (x1 stays -1 and x0 stays the surface width).
int CountColour(const Surface& s, Colour c, Rect* box = nullptr) {
    int count = 0;
    int x0 = s.width(), y0 = s.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < s.height(); ++y) {
        for (int x = 0; x < s.width(); ++x) {
            if (s.GetPixel(x, y) != c) continue;
            ++count;
            x0 = std::min(x0, x);
            y0 = std::min(y0, y);
            x1 = std::max(x1, x);
            y1 = std::max(y1, y);
        }
    }
    if (box) *box = Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    return count;
}

TEST(TextFontTest, DrawsInkInsideItsMeasuredBoxOnATransparentBackground) {
    const std::string path = DefaultSansFontPath();
    if (path.empty()) GTEST_SKIP() << "no sans font installed";
    std::string error;
    auto font = TextFont::Open(path, 20, 0, &error);
    ASSERT_TRUE(font) << error;
    const Colour background = Rgb565(0, 0, 200);
    const Colour ink = Rgb565(255, 0, 0);
    Surface s(200, 40);
    s.Fill(background);
    const int width = font->Draw(s, 10, 5, "HIGH 1234", ink);
    EXPECT_EQ(width, font->Measure("HIGH 1234"));
    EXPECT_GT(width, 50);
    Rect box;
    EXPECT_GT(CountColour(s, ink, &box), 50);  // solid stems in the ink colour
    EXPECT_GE(box.x, 10);
    EXPECT_LE(box.x + box.w, 10 + width);
    EXPECT_GE(box.y, 5);
    // The ink stays within the 20-pixel height asked for at Open, measured from y = 5.
    EXPECT_LE(box.y + box.h, 5 + 20);
    EXPECT_EQ(s.GetPixel(0, 0), background);  // untouched around the text
    EXPECT_EQ(s.GetPixel(199, 39), background);
}

TEST(TextFontTest, WidthSettingStretchesAndEdgesClip) {
    const std::string path = DefaultSansFontPath();
    if (path.empty()) GTEST_SKIP() << "no sans font installed";
    auto narrow = TextFont::Open(path, 20, 8);
    auto wide = TextFont::Open(path, 20, 15);
    ASSERT_TRUE(narrow && wide);
    // A character width of 15 against 8 is 1.875 times as wide, so the test asks for more than
    // 1.5.
    EXPECT_GT(wide->Measure("abcdefgh"), narrow->Measure("abcdefgh") * 3 / 2);
    // Text across the left and top edges shows its visible part; text far away
    // draws nothing. Neither writes outside the surface.
    Surface s(60, 30);
    // The text starts left of and above the surface, so only its lower-right part can land.
    wide->Draw(s, -30, -5, "WWWWWW", kWhite);
    EXPECT_GT(CountColour(s, kWhite), 20);
    Surface away(60, 30);
    wide->Draw(away, -5000, 9000, "WWWW", kWhite);
    // An empty string at the last pixel must draw nothing.
    wide->Draw(away, 59, 29, "", kWhite);
    EXPECT_EQ(CountColour(away, kWhite), 0);
}

TEST(TextFontTest, MissingFontOrBadSizeIsAClearFailure) {
    std::string error;
    EXPECT_FALSE(TextFont::Open("/no/such/font.ttf", 20, 0, &error));
    EXPECT_NE(error.find("/no/such/font.ttf"), std::string::npos) << error;
    // A pixel height of 0 must fail even with a valid font path.
    EXPECT_FALSE(TextFont::Open(DefaultSansFontPath(), 0, 0, &error));
}

}  // namespace
}  // namespace k3::platform
