/*
 * Tests the drawing helpers: shape masks whose summed coverage matches their geometric area, flood
 * fills on masks and on images, ink drawing with a hard edge, and the hash-based noise. Masks hold
 * per-pixel coverage as floats, so Area adds the values up to measure a shape.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "assets/common/draw.h"

namespace k3::assets {
namespace {

// A fully covered pixel counts 1 and an edge pixel counts its fraction, so the sum approximates
// the shape's area in pixels.
double Area(const Mask& m) {
    double sum = 0;
    for (int y = 0; y < m.height(); ++y)
        for (int x = 0; x < m.width(); ++x) sum += m.Get(x, y);
    return sum;
}

TEST(ShapeMasks, AreasMatchTheGeometry) {
    const double pi = std::acos(-1.0);
    // pi * 10 * 10 ≈ 314.2; the tolerance of 2 absorbs edge coverage.
    EXPECT_NEAR(Area(DiscMask(40, 40, {20, 20}, 10)), pi * 100, 2.0);
    // A corner radius of 0.0 gives a plain 20 x 10 rectangle, so the area is 200.
    EXPECT_NEAR(Area(RoundedRectMask(40, 40, 5, 5, 20, 10, 0.0)), 200, 1.0);
    EXPECT_NEAR(Area(PolygonMask(20, 20, {{0, 0}, {10, 0}, {10, 10}, {0, 10}})), 100, 0.5);
    // The expected area is a 20 x 4 band between the end centres plus two half discs of radius 2,
    // which together make pi * 4.
    EXPECT_NEAR(Area(CapsuleMask(40, 20, {10, 10}, {30, 10}, 4)), 20 * 4 + pi * 4, 1.5);
}

TEST(FloodFill, ReachableFromBorderStopsAtClosedWalls) {
    const Mask ring = RingMask(30, 30, {15, 15}, 9, 2);
    const Mask outside = ReachableFromBorder(ring, 0.5f);
    EXPECT_EQ(outside.Get(0, 0), 1.0f);
    EXPECT_EQ(outside.Get(15, 15), 0.0f);  // the inside of the ring is closed off
    // A gap in the wall lets the fill in.
    Mask open = ring;
    // Clearing the block x 22..26, y 12..17 opens the ring's right side, so the outside fill now
    // reaches the centre.
    for (int y = 12; y < 18; ++y)
        for (int x = 22; x < 27; ++x) open.Set(x, y, 0.0f);
    EXPECT_EQ(ReachableFromBorder(open, 0.5f).Get(15, 15), 1.0f);

    Image image(10, 10, kWhite);
    // A one-pixel black column at x = 5 splits the white image: the fill from (0, 0) recolours the
    // left part down to (4, 9) and leaves (6, 0) white.
    image.FillRect(Rect{5, 0, 1, 10}, kBlack);
    FloodFill(image, 0, 0, Colour{255, 0, 0});
    EXPECT_EQ(image.Get(4, 9), (Colour{255, 0, 0}));
    EXPECT_EQ(image.Get(6, 0), kWhite);
}

TEST(DrawInk, HardEdgeLeavesNoFringeAroundKeyedArtwork) {
    Image image(30, 30, kBlack);
    InkStyle style;
    style.outline = Colour{30, 20, 10};
    style.hardEdge = 0.35f;
    DrawInk(image, DiscMask(20, 20, {10, 10}, 6), 5, 5, style);
    int outlinePixels = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) {
            const Colour c = image.Get(x, y);
            // Every pixel is either untouched black or fully drawn (never a dim blend).
            if (c != kBlack) {
                // 30 is the outline's brightest channel, so any darker pixel would be a blend
                // toward the black background.
                EXPECT_GE(std::max({c.r, c.g, c.b}), 30) << x << "," << y;
            }
            outlinePixels += c == style.outline;
        }
    EXPECT_GT(outlinePixels, 20);
    EXPECT_GT(Lightness(image.Get(15, 15)), 190);  // the light fill inside the outline
}

TEST(Noise, IsDeterministicAndInRange) {
    for (int i = 0; i < 50; ++i) {
        const double v = FractalNoise(i * 3.7, i * 1.3, 16, 4, 7);
        EXPECT_GE(v, 0.0);
        EXPECT_LE(v, 1.0);
        // The noise is a pure function of its arguments, so a second call must match bit for bit.
        EXPECT_EQ(v, FractalNoise(i * 3.7, i * 1.3, 16, 4, 7));
    }
    // Swapping the first two arguments must change the hash, so it is not symmetric in them.
    EXPECT_NE(Hash01(1, 2, 3), Hash01(2, 1, 3));
}

}  // namespace
}  // namespace k3::assets
