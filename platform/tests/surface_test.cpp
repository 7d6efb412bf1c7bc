/*
 * Tests the 16-bit colour surface: RGB565 packing and expansion, pixel access, clipped fills and
 * every copy mode (plain, keyed, blended, blended-keyed, scaled). Each destination pixel is
 * checked against a value worked out independently from the source coordinates. Numbered sources
 * give every pixel a distinct non-zero value, so a wrong offset or clip shows up as a wrong value,
 * and a zero means the pixel was left untouched. The last two tests cover the version stamp, which
 * changes on every write and is kept by copies, and the row range that RowsWrittenSince reports
 * for writes made after a given stamp.
 */
#include "platform/surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace k3::platform {
namespace {

// A w x h surface whose pixel (x, y) holds the value base + y * w + x, so every
// pixel tells where it came from.
Surface Numbered(int w, int h, Colour base = 1) {
    // The default base of 1 keeps every numbered pixel non-zero, so it can never match the 0 of an
    // untouched destination pixel; a 4x4 surface holds 1 to 16.
    Surface s(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) s.SetPixel(x, y, static_cast<Colour>(base + y * w + x));
    }
    return s;
}

TEST(Rgb565Test, PacksAndExpandsChannels) {
    EXPECT_EQ(Rgb565(255, 255, 255), 0xFFFF);
    EXPECT_EQ(Rgb565(0, 0, 0), 0x0000);
    // Red keeps its top 5 bits in bits 11-15 (31 << 11 = 0xF800), green its top 6 bits in bits
    // 5-10 (0x07E0), and blue its top 5 bits in bits 0-4.
    EXPECT_EQ(Rgb565(255, 0, 0), 0xF800);
    EXPECT_EQ(Rgb565(0, 255, 0), 0x07E0);
    EXPECT_EQ(Rgb565(0, 0, 255), 0x001F);
    EXPECT_EQ(Rgb565(7, 3, 7), 0x0000);  // low bits dropped
    const Rgb white = ExpandRgb565(0xFFFF);
    EXPECT_EQ(white.r, 255);
    EXPECT_EQ(white.g, 255);
    EXPECT_EQ(white.b, 255);
    const Rgb mid = ExpandRgb565(Rgb565(128, 128, 128));
    EXPECT_EQ(mid.r, 132);  // 10000b -> 10000100b
    // Green keeps 6 bits, so 128 becomes 100000b, and repeating its top bits below gives 10000010b
    // = 130.
    EXPECT_EQ(mid.g, 130);
}

// Out-of-range writes are dropped and out-of-range reads return 0, so callers need no bounds
// checks of their own; a negative size gives an empty surface rather than a failure.
TEST(SurfaceTest, NewSurfaceIsBlackAndPixelAccessOutsideIsHarmless) {
    Surface s(4, 3);
    EXPECT_EQ(s.width(), 4);
    EXPECT_EQ(s.height(), 3);
    EXPECT_EQ(s.GetPixel(3, 2), kBlack);
    s.SetPixel(-1, 0, kWhite);
    s.SetPixel(4, 0, kWhite);
    s.SetPixel(0, 3, kWhite);
    EXPECT_EQ(s.GetPixel(-1, 0), 0);
    EXPECT_EQ(s.GetPixel(100, 100), 0);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(s.GetPixel(x, y), kBlack);
    Surface negative(-5, 10);
    EXPECT_TRUE(negative.empty());
}

TEST(SurfaceTest, FillRectClipsToSurface) {
    Surface s(5, 5);
    // The rectangle spans x -2..1 and y 3..12; clipped to 5x5 it covers only x 0..1 and y 3..4.
    s.FillRect(Rect{-2, 3, 4, 10}, kWhite);
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 5; ++x) {
            EXPECT_EQ(s.GetPixel(x, y), (x < 2 && y >= 3) ? kWhite : kBlack) << x << "," << y;
        }
    }
    s.FillRect(Rect{0, 0, 0, 5}, 0x1234);                          // empty
    // Here x + w lies past the int range, so the clip must reject the rectangle without the far
    // edge wrapping round onto the surface.
    s.FillRect(Rect{2147483000, 2147483000, 2000, 2000}, 0x1234);  // far away, huge
    EXPECT_EQ(s.GetPixel(0, 0), kBlack);
}

// Copying the numbered 4x4 source to a 6x6 destination at various offsets: each
// destination pixel either keeps its 0 or holds exactly the source pixel that
// belongs there.
struct ClipCase {
    // Appears in test names and failure messages.
    const char* name;
    Rect src_rect;
    // Destination position of the top-left corner of src_rect.
    int dx, dy;
};

class CopyClippingTest : public ::testing::TestWithParam<ClipCase> {};

TEST_P(CopyClippingTest, WritesOnlyInsideAndTakesTheRightPixels) {
    const ClipCase& c = GetParam();
    const Surface src = Numbered(4, 4);
    Surface dst(6, 6);
    dst.Copy(src, c.src_rect, c.dx, c.dy);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 6; ++x) {
            // Maps a destination pixel back to its source pixel. For "source rect before source"
            // (rect x -2, y -1, offset 0,0), destination (2,1) reads source (0,0), which holds 1.
            const int sx = x - c.dx + c.src_rect.x;
            const int sy = y - c.dy + c.src_rect.y;
            // A pixel is written only where its source lies inside both src_rect and the 4x4
            // source; everywhere else the destination keeps its initial 0.
            const bool inside_rect = sx >= c.src_rect.x && sx < c.src_rect.x + c.src_rect.w &&
                                     sy >= c.src_rect.y && sy < c.src_rect.y + c.src_rect.h;
            const bool inside_src = sx >= 0 && sx < 4 && sy >= 0 && sy < 4;
            const Colour expected = (inside_rect && inside_src) ? src.GetPixel(sx, sy) : 0;
            EXPECT_EQ(dst.GetPixel(x, y), expected) << c.name << " at " << x << "," << y;
        }
    }
}

// The cases push the copy over each edge, clip src_rect against the source on both sides, place it
// wholly off the surface, use offsets near the int limit and copy an empty rectangle.
INSTANTIATE_TEST_SUITE_P(
    Edges, CopyClippingTest,
    ::testing::Values(ClipCase{"inside", {0, 0, 4, 4}, 1, 1},
                      ClipCase{"left edge", {0, 0, 4, 4}, -2, 1},
                      ClipCase{"right edge", {0, 0, 4, 4}, 4, 1},
                      ClipCase{"top edge", {0, 0, 4, 4}, 1, -3},
                      ClipCase{"bottom edge", {0, 0, 4, 4}, 1, 5},
                      ClipCase{"all corners out", {0, 0, 4, 4}, -1, -1},
                      ClipCase{"source rect past source", {2, 2, 10, 10}, 0, 0},
                      ClipCase{"source rect before source", {-2, -1, 4, 4}, 0, 0},
                      ClipCase{"fully outside", {0, 0, 4, 4}, 6, 0},
                      ClipCase{"far negative", {0, 0, 4, 4}, -2000000000, -2000000000},
                      ClipCase{"empty rect", {1, 1, 0, 3}, 0, 0}),
    [](const ::testing::TestParamInfo<ClipCase>& param_info) {
        // Spaces are swapped for underscores because gtest test names may hold only letters,
        // digits and underscores.
        std::string n = param_info.param.name;
        for (char& ch : n)
            if (ch == ' ') ch = '_';
        return n;
    });

TEST(SurfaceTest, KeyedCopySkipsKeyColourOnly) {
    Surface src(3, 1);
    src.SetPixel(0, 0, kBlack);
    src.SetPixel(1, 0, 0x1234);
    src.SetPixel(2, 0, kWhite);
    Surface dst(3, 1);
    dst.Fill(0x0F0F);
    // Only pixels equal to the key are skipped: black is left out here, while white and 0x1234 are
    // copied.
    dst.CopyKeyed(src, src.bounds(), 0, 0, kBlack);
    EXPECT_EQ(dst.GetPixel(0, 0), 0x0F0F);
    EXPECT_EQ(dst.GetPixel(1, 0), 0x1234);
    EXPECT_EQ(dst.GetPixel(2, 0), kWhite);

    dst.Fill(0x0F0F);
    // With white as the key, black copies like any other colour.
    dst.CopyKeyed(src, src.bounds(), 0, 0, kWhite);
    EXPECT_EQ(dst.GetPixel(0, 0), kBlack);
    EXPECT_EQ(dst.GetPixel(2, 0), 0x0F0F);
}

TEST(SurfaceTest, KeyedCopyClipsLikeCopy) {
    const Surface src = Numbered(4, 4);
    Surface keyed(3, 3);
    Surface plain(3, 3);
    // The key 0xFFFF matches no numbered pixel (1 to 16), so the keyed copy must clip and place
    // pixels exactly as the plain copy does.
    keyed.CopyKeyed(src, Rect{0, 0, 4, 4}, -1, 1, 0xFFFF);
    plain.Copy(src, Rect{0, 0, 4, 4}, -1, 1);
    EXPECT_EQ(keyed, plain);
}

struct BlendCase {
    // Out-of-range strengths are clamped to 0..255, as the -20 and 999 cases show.
    int strength;
    Colour src, dst, expected;
};

class BlendTest : public ::testing::TestWithParam<BlendCase> {};

TEST_P(BlendTest, MixesEachChannel) {
    const BlendCase& c = GetParam();
    Surface src(1, 1), dst(1, 1);
    src.SetPixel(0, 0, c.src);
    dst.SetPixel(0, 0, c.dst);
    dst.CopyBlended(src, src.bounds(), 0, 0, c.strength);
    EXPECT_EQ(dst.GetPixel(0, 0), c.expected) << "strength " << c.strength;
}

// Each channel gets (src * strength + dst * (255 - strength)) / 255, rounded to nearest: white
// over black at 128 gives red and blue 31*128/255 = 15.56 -> 16 and green 63*128/255 = 31.6 -> 32.
// Red over blue gives red 16 and blue 31*127/255 = 15.44 -> 15, which packs to 0x8000 | 0xF =
// 0x800F.
INSTANTIATE_TEST_SUITE_P(
    Strengths, BlendTest,
    ::testing::Values(BlendCase{0, kWhite, kBlack, kBlack},    // nothing of the source
                      BlendCase{255, kWhite, kBlack, kWhite},  // all of the source
                      BlendCase{128, kWhite, kBlack, Rgb565(132, 130, 132)},  // r,b 16/31, g 32/63
                      BlendCase{128, 0xF800, 0x001F,
                                0x800F},  // red over blue: 16/31 red, 15/31 blue
                      BlendCase{-20, kWhite, kBlack, kBlack},   // clamped to 0
                      BlendCase{999, kWhite, kBlack, kWhite},   // clamped to 255
                      BlendCase{100, 0x07E0, 0x07E0, 0x07E0}),  // equal colours stay
    [](const ::testing::TestParamInfo<BlendCase>& param_info) {
        // The index keeps names unique, since cases 0 and 4 both show strength 0. A negative
        // strength is printed as 0 because '-' is not allowed in a test name.
        return "case" + std::to_string(param_info.index) + "_strength" +
               std::to_string(param_info.param.strength < 0 ? 0 : param_info.param.strength);
    });

TEST(SurfaceTest, BlendedKeyedCopyLeavesKeyPixelsAlone) {
    Surface src(2, 1), dst(2, 1);
    src.SetPixel(0, 0, kBlack);
    src.SetPixel(1, 0, kWhite);
    dst.Fill(0x001F);
    dst.CopyBlendedKeyed(src, src.bounds(), 0, 0, 128, kBlack);
    EXPECT_EQ(dst.GetPixel(0, 0), 0x001F);
    // White over blue at 128: red 0 -> 16 (132), green 0 -> 32 (130), and blue stays 31 because
    // both sides are full.
    EXPECT_EQ(dst.GetPixel(1, 0), Rgb565(132, 130, 255));
    // Full strength equals a keyed copy; zero strength changes nothing.
    dst.Fill(0x001F);
    dst.CopyBlendedKeyed(src, src.bounds(), 0, 0, 255, kBlack);
    EXPECT_EQ(dst.GetPixel(1, 0), kWhite);
    dst.Fill(0x001F);
    dst.CopyBlendedKeyed(src, src.bounds(), 0, 0, 0, kBlack);
    EXPECT_EQ(dst.GetPixel(1, 0), 0x001F);
}

TEST(SurfaceTest, BlendClipsAtEveryEdge) {
    const Surface src = Numbered(4, 4, 0x1000);
    for (const auto& [dx, dy] :
         std::vector<std::pair<int, int>>{{-3, 0}, {3, 0}, {0, -3}, {0, 3}}) {
        Surface blended(4, 4), plain(4, 4);
        blended.CopyBlended(src, src.bounds(), dx, dy, 255);
        plain.Copy(src, src.bounds(), dx, dy);
        EXPECT_EQ(blended, plain) << dx << "," << dy;
        Surface half(4, 4);
        half.CopyBlended(src, src.bounds(), dx, dy, 128);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                if (plain.GetPixel(x, y) == 0) {
                    EXPECT_EQ(half.GetPixel(x, y), 0);
                }
    }
}

TEST(SurfaceTest, ScaledCopyDoublesAndHalves) {
    const Surface src = Numbered(2, 2);
    Surface big(4, 4);
    // Nearest-neighbour scaling: at twice the size, each source pixel fills a 2x2 block.
    big.CopyScaled(src, src.bounds(), big.bounds());
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(big.GetPixel(x, y), src.GetPixel(x / 2, y / 2));

    const Surface four = Numbered(4, 4);
    Surface small(2, 2);
    small.CopyScaled(four, four.bounds(), small.bounds());
    // Samples at the centres of 2x2 blocks: source pixels (1,1), (3,1), (1,3), (3,3).
    EXPECT_EQ(small.GetPixel(0, 0), four.GetPixel(1, 1));
    EXPECT_EQ(small.GetPixel(1, 0), four.GetPixel(3, 1));
    EXPECT_EQ(small.GetPixel(0, 1), four.GetPixel(1, 3));
    EXPECT_EQ(small.GetPixel(1, 1), four.GetPixel(3, 3));
}

TEST(SurfaceTest, ScaledCopyClipsDestinationAndSource) {
    const Surface src = Numbered(2, 2);
    Surface dst(3, 3);
    dst.CopyScaled(src, src.bounds(), Rect{-2, -2, 4, 4});  // only the last quarter lands
    // The 4x4 destination rectangle starts at -2,-2 and holds four 2x2 blocks, so only source
    // (1,1)'s block, at destination 0..1, lies on the surface.
    EXPECT_EQ(dst.GetPixel(0, 0), src.GetPixel(1, 1));
    EXPECT_EQ(dst.GetPixel(1, 1), src.GetPixel(1, 1));
    // The destination rectangle ends before x = 2, so this pixel stays 0.
    EXPECT_EQ(dst.GetPixel(2, 2), 0);
    Surface dst2(4, 1);
    // Two source columns stretch over four destination columns: column 1 fills x 0..1, and column
    // 2, which lies outside the 2-wide source, leaves x 2..3 at 0 instead of stretching column 1
    // across them.
    dst2.CopyScaled(src, Rect{1, 0, 2, 1}, Rect{0, 0, 4, 1});  // half the source rect is outside
    EXPECT_EQ(dst2.GetPixel(0, 0), src.GetPixel(1, 0));
    EXPECT_EQ(dst2.GetPixel(1, 0), src.GetPixel(1, 0));
    EXPECT_EQ(dst2.GetPixel(2, 0), 0);
    EXPECT_EQ(dst2.GetPixel(3, 0), 0);
    dst2.CopyScaled(src, Rect{0, 0, 0, 0}, Rect{0, 0, 4, 1});  // empty source: no change
    EXPECT_EQ(dst2.GetPixel(0, 0), src.GetPixel(1, 0));
}

TEST(SurfaceTest, OverlappingCopyWithinOneSurfaceActsAsIfCopiedAside) {
    for (const auto& [dx, dy] :
         std::vector<std::pair<int, int>>{{1, 1}, {-1, -1}, {1, 0}, {0, 1}}) {
        Surface s = Numbered(5, 5);
        const Surface original = s;
        Surface expected = s;
        // The expected result copies from a separate snapshot, so its source is never overwritten
        // during the copy.
        expected.Copy(original, Rect{1, 1, 3, 3}, 1 + dx, 1 + dy);
        s.Copy(s, Rect{1, 1, 3, 3}, 1 + dx, 1 + dy);
        EXPECT_EQ(s, expected) << dx << "," << dy;

        Surface k = original;
        // The key 0xFFFF matches no numbered pixel, so the keyed self-copy must give the same
        // result as the plain one.
        k.CopyKeyed(k, Rect{1, 1, 3, 3}, 1 + dx, 1 + dy, 0xFFFF);
        EXPECT_EQ(k, expected) << "keyed " << dx << "," << dy;
    }
}

}  // namespace
}  // namespace k3::platform

namespace k3::platform {
namespace {

// The stamp tells a display that nothing was drawn since it last looked.
TEST(SurfaceVersionTest, EveryDrawingStepGivesANewStampAndCopiesKeepTheirs) {
    Surface a(16, 16);
    const Surface source(4, 4);
    const std::function<void(Surface&)> steps[] = {
        [](Surface& s) { s.Fill(kWhite); },
        [](Surface& s) {
            s.FillRect(Rect{1, 1, 2, 2}, kBlack);
        },
        [](Surface& s) { s.SetPixel(3, 3, 0x1234); },
        [&](Surface& s) { s.Copy(source, source.bounds(), 0, 0); },
        [&](Surface& s) { s.CopyKeyed(source, source.bounds(), 0, 0, kWhite); },
        [&](Surface& s) { s.CopyBlended(source, source.bounds(), 0, 0, 100); },
        [&](Surface& s) { s.CopyBlendedKeyed(source, source.bounds(), 0, 0, 100, kWhite); },
        [&](Surface& s) {
            s.CopyScaled(source, source.bounds(), Rect{0, 0, 8, 8});
        },
        [](Surface& s) { s.pixels()[0] = 7; },
        [](Surface& s) { s.row(2)[1] = 7; },
        [](Surface& s) { s.Resize(16, 16); },
    };
    std::vector<std::uint64_t> seen{a.version()};
    for (const auto& step : steps) {
        step(a);
        // The new stamp must differ from every earlier stamp, not just the previous one, so a
        // display that holds any old stamp sees the change.
        EXPECT_EQ(std::count(seen.begin(), seen.end(), a.version()), 0);
        seen.push_back(a.version());
    }
    const Surface copy = a;
    EXPECT_EQ(copy.version(), a.version());
    // A const reference selects the const pixels() and row(), which must leave the stamp as it is.
    const Surface& still = a;
    (void)still.pixels();
    (void)still.row(1);
    (void)still.GetPixel(1, 1);
    EXPECT_EQ(still.version(), seen.back());
}

// The rows written since a stamp bound every change since then; a stamp the surface
// never had, or one too many writes ago, is not vouched for.
TEST(SurfaceTest, RowsWrittenSinceAStampHoldEveryWriteSinceThen) {
    Surface a(40, 100);
    const std::uint64_t start = a.version();
    int top = -1, bottom = -1;
    ASSERT_TRUE(a.RowsWrittenSince(start, &top, &bottom));
    // The range is half-open: top == bottom means no rows were written.
    EXPECT_EQ(top, bottom);  // nothing written yet

    a.FillRect(Rect{5, 10, 3, 11}, kWhite);
    a.SetPixel(39, 50, kWhite);
    // The 4 rows copied to y 97 are clipped to rows 97..99, so together with the fill over rows
    // 10..20 and the pixel in row 50 the range is [10, 100).
    a.Copy(a, Rect{0, 0, 4, 4}, -2, 97);  // clipped at the bottom
    ASSERT_TRUE(a.RowsWrittenSince(start, &top, &bottom));
    EXPECT_EQ(top, 10);
    EXPECT_EQ(bottom, 100);

    const std::uint64_t middle = a.version();
    // A write through row() is recorded as exactly that row, the range [60, 61).
    a.row(60)[0] = kWhite;
    ASSERT_TRUE(a.RowsWrittenSince(middle, &top, &bottom));
    EXPECT_EQ(top, 60);
    EXPECT_EQ(bottom, 61);

    const Surface copy = a;  // a copy knows its source's past
    ASSERT_TRUE(copy.RowsWrittenSince(middle, &top, &bottom));
    EXPECT_EQ(top, 60);

    Surface other(40, 100);
    // Stamps belong to one surface's history, so an unrelated surface refuses to report for them.
    EXPECT_FALSE(other.RowsWrittenSince(middle, &top, &bottom));  // not its stamp
    for (int i = 0; i < 200; ++i) a.SetPixel(0, 0, kBlack);
    EXPECT_FALSE(a.RowsWrittenSince(middle, &top, &bottom));  // too long ago
}

}  // namespace
}  // namespace k3::platform
