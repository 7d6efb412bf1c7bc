// The picture's place on monitors and windows of common sizes, and the mapping of
// pointer positions back into the picture at those scales.
#include <gtest/gtest.h>

#include "platform/screen_fit.h"

namespace k3::platform {
namespace {

struct FitCase {
    int out_w, out_h, logical_w, logical_h;
    int x, y, w, h;
    bool whole;
};

const FitCase kFits[] = {
    // The game's 800 x 600 back buffer.
    {1920, 1080, 800, 600, 240, 0, 1440, 1080, false},  // height filled, bars left and right
    {1366, 768, 800, 600, 171, 0, 1024, 768, false},
    {1280, 1024, 800, 600, 0, 32, 1280, 960, false},  // width filled, bars above and below
    {800, 600, 800, 600, 0, 0, 800, 600, true},
    {1600, 1200, 800, 600, 0, 0, 1600, 1200, true},
    {1700, 1200, 800, 600, 50, 0, 1600, 1200, true},
    {640, 400, 800, 600, 53, 0, 533, 400, false},  // a window made smaller than the buffer
    // The bonus game's 640 x 480.
    {1920, 1080, 640, 480, 240, 0, 1440, 1080, false},
    {1366, 768, 640, 480, 171, 0, 1024, 768, false},
    {1280, 1024, 640, 480, 0, 32, 1280, 960, true},  // exactly twice
};

TEST(ScreenFitTest, LargestAspectKeptScaleWithBarsOnOneAxisOnly) {
    for (const FitCase& c : kFits) {
        SCOPED_TRACE(testing::Message()
                     << c.logical_w << "x" << c.logical_h << " on " << c.out_w << "x" << c.out_h);
        const ScreenFit fit = FitPicture(c.out_w, c.out_h, c.logical_w, c.logical_h);
        EXPECT_EQ(fit.x, c.x);
        EXPECT_EQ(fit.y, c.y);
        EXPECT_EQ(fit.w, c.w);
        EXPECT_EQ(fit.h, c.h);
        EXPECT_EQ(fit.whole_scale, c.whole);
        // One axis is filled edge to edge; the bars of the other are equal within a pixel.
        EXPECT_TRUE(fit.w == c.out_w || fit.h == c.out_h);
        EXPECT_LE(std::abs((c.out_w - fit.x - fit.w) - fit.x), 1);
        EXPECT_LE(std::abs((c.out_h - fit.y - fit.h) - fit.y), 1);
    }
}

TEST(ScreenFitTest, DegenerateOutputShowsThePictureUnscaled) {
    const ScreenFit fit = FitPicture(0, -5, 800, 600);
    EXPECT_EQ(fit.w, 800);
    EXPECT_EQ(fit.h, 600);
    EXPECT_EQ(OutputToLogical(fit, 10, 20).x, 10);
    EXPECT_EQ(OutputToLogical(fit, 10, 20).y, 20);
}

// Every picture pixel, hit at the centre of its scaled area on the monitor, maps
// back to itself: a click lands on the field or button it was aimed at.
TEST(ScreenFitTest, EveryPicturePixelMapsBackAtEveryScale) {
    const int monitors[][2] = {{1920, 1080}, {1366, 768}, {1280, 1024}, {800, 600}};
    const int pictures[][2] = {{800, 600}, {640, 480}};
    for (const auto& m : monitors) {
        for (const auto& p : pictures) {
            const ScreenFit fit = FitPicture(m[0], m[1], p[0], p[1]);
            for (int lx = 0; lx < p[0]; ++lx) {
                const int out_x = fit.x + static_cast<int>((lx + 0.5) * fit.w / p[0]);
                ASSERT_EQ(OutputToLogical(fit, out_x, fit.y).x, lx)
                    << m[0] << "x" << m[1] << " picture " << p[0];
            }
            for (int ly = 0; ly < p[1]; ++ly) {
                const int out_y = fit.y + static_cast<int>((ly + 0.5) * fit.h / p[1]);
                ASSERT_EQ(OutputToLogical(fit, fit.x, out_y).y, ly)
                    << m[0] << "x" << m[1] << " picture " << p[1];
            }
        }
    }
}

struct PointCase {
    int out_w, out_h, out_x, out_y;
    int x, y;
};

TEST(ScreenFitTest, PointerOnTheMonitorMapsIntoTheGamePicture) {
    const PointCase cases[] = {
        // 1920 x 1080 at 1.8: corners of the picture, the centre, a board field.
        {1920, 1080, 240, 0, 0, 0},
        {1920, 1080, 1679, 1079, 799, 599},
        {1920, 1080, 960, 540, 400, 300},
        {1920, 1080, 714, 474, 263, 263},  // inside field (3, 2) at (237, 237) + 52
        // On the bars: clamped to the nearest picture edge.
        {1920, 1080, 0, 540, 0, 300},
        {1920, 1080, 1919, 0, 799, 0},
        // 1366 x 768 at 1.28.
        {1366, 768, 171, 0, 0, 0},
        {1366, 768, 1194, 767, 799, 599},
        {1366, 768, 683, 384, 400, 300},
        // 1280 x 1024 at 1.6, bars above and below.
        {1280, 1024, 0, 32, 0, 0},
        {1280, 1024, 1279, 991, 799, 599},
        {1280, 1024, 640, 10, 400, 0},
        {1280, 1024, 640, 1020, 400, 599},
    };
    for (const PointCase& c : cases) {
        const ScreenFit fit = FitPicture(c.out_w, c.out_h, 800, 600);
        const LogicalPoint p = OutputToLogical(fit, c.out_x, c.out_y);
        EXPECT_EQ(p.x, c.x) << c.out_w << "x" << c.out_h << " at " << c.out_x << "," << c.out_y;
        EXPECT_EQ(p.y, c.y) << c.out_w << "x" << c.out_h << " at " << c.out_x << "," << c.out_y;
    }
}

TEST(ScreenFitTest, ScaleFilterNames) {
    EXPECT_EQ(ParseScaleFilter("sharp", ScaleFilter::kSmooth), ScaleFilter::kSharp);
    EXPECT_EQ(ParseScaleFilter("SMOOTH", ScaleFilter::kSharp), ScaleFilter::kSmooth);
    EXPECT_EQ(ParseScaleFilter("blurry", ScaleFilter::kSharp), ScaleFilter::kSharp);
    EXPECT_EQ(ParseScaleFilter(nullptr, ScaleFilter::kSmooth), ScaleFilter::kSmooth);
}

}  // namespace
}  // namespace k3::platform
