// The picture drawn into a monitor-sized output piece by piece must look exactly as if
// it had been drawn whole, and redrawing only the output area of a change must give
// the picture of the new frame.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "platform/picture_scaler.h"

namespace k3::platform {
namespace {

struct Output {
    int w = 0;
    int h = 0;
    std::vector<std::uint32_t> pixels;
    Output(int width, int height)
        : w(width), h(height), pixels(static_cast<std::size_t>(width) * height, 0xDEADBEEF) {}
    std::uint32_t* at(int x, int y) { return pixels.data() + static_cast<std::size_t>(y) * w + x; }
};

std::vector<std::uint32_t> NoisePicture(int w, int h, unsigned seed) {
    std::mt19937 random(seed);
    std::vector<std::uint32_t> picture(static_cast<std::size_t>(w) * h);
    for (std::uint32_t& p : picture) p = random() & 0xFFFFFFu;
    return picture;
}

void DrawArea(const PictureScaler& scaler, const std::vector<std::uint32_t>& picture, Output& out,
              const Rect& area) {
    const Rect a = scaler.Clip(area);
    if (a.Empty()) return;
    scaler.Draw(picture.data(), scaler.fit().logical_w, a, out.at(a.x, a.y), out.w);
}

void DrawWhole(const PictureScaler& scaler, const std::vector<std::uint32_t>& picture,
               Output& out) {
    DrawArea(scaler, picture, out, Rect{0, 0, out.w, out.h});
}

struct FitCase {
    int out_w;
    int out_h;
    ScaleFilter filter;
};

const FitCase kFits[] = {
    {1920, 1080, ScaleFilter::kSmooth}, {1920, 1080, ScaleFilter::kSharp},
    {1366, 768, ScaleFilter::kSmooth},  {1366, 768, ScaleFilter::kSharp},
    {1280, 1024, ScaleFilter::kSmooth}, {1600, 1200, ScaleFilter::kSmooth},
    {700, 500, ScaleFilter::kSmooth},
};

TEST(PictureScalerTest, DrawingInPiecesEqualsDrawingWhole) {
    const std::vector<std::uint32_t> picture = NoisePicture(800, 600, 7);
    for (const FitCase& c : kFits) {
        SCOPED_TRACE(std::to_string(c.out_w) + "x" + std::to_string(c.out_h));
        const PictureScaler scaler(FitPicture(c.out_w, c.out_h, 800, 600), c.filter);
        Output whole(c.out_w, c.out_h), pieces(c.out_w, c.out_h);
        DrawWhole(scaler, picture, whole);
        // Tiles of odd sizes, so that their edges fall between and on source pixels.
        for (int y = 0; y < c.out_h; y += 37)
            for (int x = 0; x < c.out_w; x += 53) DrawArea(scaler, picture, pieces, Rect{x, y, 53, 37});
        EXPECT_EQ(whole.pixels, pieces.pixels);
        // Bars stay untouched: the buffer's fill shows outside the picture.
        if (scaler.fit().x > 0) {
            EXPECT_EQ(*whole.at(0, c.out_h / 2), 0xDEADBEEFu);
        }
        if (scaler.fit().y > 0) {
            EXPECT_EQ(*whole.at(c.out_w / 2, 0), 0xDEADBEEFu);
        }
    }
}

TEST(PictureScalerTest, RedrawingTheOutputAreaOfAChangeShowsTheNewPicture) {
    const Rect kChanges[] = {
        {0, 0, 1, 1},       {799, 599, 1, 1}, {399, 0, 1, 600}, {0, 300, 800, 1},
        {705, 12, 80, 14},  {123, 456, 7, 3}, {0, 0, 800, 600}, {790, 590, 40, 40},
    };
    const std::vector<std::uint32_t> before = NoisePicture(800, 600, 1);
    for (const FitCase& c : kFits) {
        const PictureScaler scaler(FitPicture(c.out_w, c.out_h, 800, 600), c.filter);
        Output shown_before(c.out_w, c.out_h);
        DrawWhole(scaler, before, shown_before);
        for (const Rect& change : kChanges) {
            SCOPED_TRACE(std::to_string(c.out_w) + "x" + std::to_string(c.out_h) + " change at " +
                         std::to_string(change.x) + "," + std::to_string(change.y));
            std::vector<std::uint32_t> after = before;
            const Rect inside = geometry::Intersection(change, Rect{0, 0, 800, 600});
            for (int y = inside.y; y < inside.Bottom(); ++y)
                for (int x = inside.x; x < inside.Right(); ++x)
                    after[static_cast<std::size_t>(y) * 800 + x] ^= 0x808080u;
            Output updated = shown_before, expected(c.out_w, c.out_h);
            const Rect area = scaler.OutputArea(change);
            EXPECT_FALSE(area.Empty());
            DrawArea(scaler, after, updated, area);
            DrawWhole(scaler, after, expected);
            EXPECT_EQ(updated.pixels, expected.pixels);
            // The area is about the change's scaled size, not the whole picture.
            const double scale = static_cast<double>(scaler.fit().w) / 800;
            EXPECT_LE(area.w, static_cast<int>(inside.w * scale) + 3);
            EXPECT_LE(area.h, static_cast<int>(inside.h * scale) + 3);
        }
    }
}

TEST(PictureScalerTest, WholeScalesRepeatPixelsAndSmoothMixesNeighbours) {
    const std::vector<std::uint32_t> picture = {0x000000, 0xFFFFFF, 0x102030, 0x405060};
    // 2 x 2 picture, 4 x 4 output: a whole scale is sharp even when smooth is asked.
    const PictureScaler doubled(FitPicture(4, 4, 2, 2), ScaleFilter::kSmooth);
    EXPECT_TRUE(doubled.sharp());
    Output out(4, 4);
    DrawWhole(doubled, picture, out);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(*out.at(x, y), picture[static_cast<std::size_t>(y / 2) * 2 + x / 2]);

    // 2 x 2 onto 3 x 3: the middle output pixel sits between all four.
    const PictureScaler smooth(FitPicture(3, 3, 2, 2), ScaleFilter::kSmooth);
    const PictureScaler sharp(FitPicture(3, 3, 2, 2), ScaleFilter::kSharp);
    Output soft(3, 3), hard(3, 3);
    DrawWhole(smooth, picture, soft);
    DrawWhole(sharp, picture, hard);
    EXPECT_EQ(*soft.at(0, 0), 0x000000u);
    EXPECT_EQ(*soft.at(2, 0), 0xFFFFFFu);
    EXPECT_EQ(*soft.at(1, 0), 0x7F7F7Fu);  // half black, half white
    EXPECT_EQ(*hard.at(1, 0), 0xFFFFFFu);  // the pixel under the centre
    for (std::uint32_t p : hard.pixels) {
        EXPECT_TRUE(p == picture[0] || p == picture[1] || p == picture[2] || p == picture[3]);
    }
}

TEST(PictureScalerTest, WidensRgb565LikeExpandRgb565) {
    Surface frame(3, 2);
    frame.SetPixel(0, 0, 0xFFFF);
    frame.SetPixel(1, 0, Rgb565(255, 0, 0));
    frame.SetPixel(2, 1, 0x0821);  // lowest bit of every channel
    std::vector<std::uint32_t> out(6, 0xABCDEF);
    WidenToXrgb(frame, Rect{1, 0, 5, 5}, out.data(), 3);  // clipped to the frame
    EXPECT_EQ(out[0], 0xABCDEFu);                          // outside the area
    EXPECT_EQ(out[1], 0xFF0000u);
    EXPECT_EQ(out[5], 0x080408u);
    EXPECT_EQ(out[4], 0x000000u);
}

}  // namespace
}  // namespace k3::platform
