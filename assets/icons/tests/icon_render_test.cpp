// The icon rasteriser's coverage, the PNG files it writes and the icons' outlines.
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "assets/icons/icon_render.h"

namespace k3::assets::icons {
namespace {

// Total coverage in pixels: opaque pixels count 1 and edge pixels their alpha share.
double AlphaSum(const RgbaImage& image) {
    double sum = 0;
    for (const Rgba& p : image.pixels) sum += p.a / 255.0;
    return sum;
}

TEST(IconRenderTest, CoverageMatchesTheAreaOfEachShapeKind) {
    Shape circle;
    circle.kind = ShapeKind::Circle;
    circle.x = circle.y = 128;
    circle.radius = 64;
    Shape ring = circle;
    ring.kind = ShapeKind::Ring;
    ring.w = 16;
    Shape square;
    square.kind = ShapeKind::Polygon;
    // Half-unit corners put the edges in the middle of pixels, so partial coverage is exercised.
    square.points = {{64.5, 64.5}, {192.5, 64.5}, {192.5, 192.5}, {64.5, 192.5}};
    Shape rounded;
    rounded.kind = ShapeKind::RoundRect;
    rounded.x = rounded.y = 28;
    rounded.w = rounded.h = 200;
    rounded.radius = 40;
    const double pi = std::acos(-1.0);
    const struct {
        const char* name;
        Shape shape;
        double area;  // in canvas units, which equal pixels at size 256
    } cases[] = {
        {"circle", circle, pi * 64 * 64},
        {"ring", ring, pi * (72 * 72 - 56 * 56)},
        {"square", square, 128 * 128},
        {"rounded", rounded, 200 * 200 - (4 - pi) * 40 * 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const IconDesign design{"test", {c.shape}};
        // At 256 pixels the scale is 1, so the coverage sum equals the area in canvas units,
        // within 0.5%.
        EXPECT_NEAR(AlphaSum(Render(design, 256)), c.area, c.area * 0.005);
        // At a quarter of the size the same share of the canvas is covered.
        EXPECT_NEAR(AlphaSum(Render(design, 64)) * 16, c.area, c.area * 0.01);
    }
}

TEST(IconRenderTest, TranslucentShapesMixOverOpaqueOnesAndKeepStraightColour) {
    Shape base;
    base.kind = ShapeKind::RoundRect;
    base.w = base.h = 256;
    base.colour = {0, 0, 200, 255};
    Shape veil = base;
    veil.colour = {255, 255, 255, 64};
    // A white veil of alpha 64 over opaque blue gives r = 255 * 64/255 = 64 and b = 64 + 200 *
    // 191/255 ≈ 214, while alpha stays 255.
    const RgbaImage over = Render(IconDesign{"t", {base, veil}}, 4);
    EXPECT_EQ(over.At(1, 1).a, 255);
    EXPECT_NEAR(over.At(1, 1).r, 64, 1);
    EXPECT_NEAR(over.At(1, 1).b, 214, 1);
    const RgbaImage alone = Render(IconDesign{"t", {veil}}, 4);
    EXPECT_EQ(alone.At(1, 1).a, 64);
    EXPECT_EQ(alone.At(1, 1).r, 255);  // not premultiplied
}

TEST(IconRenderTest, EveryIconHasTransparentCornersAndAnOpaqueInsideAtEverySize) {
    for (const IconDesign& design : {SuiteIcon(), ShooterIcon()}) {
        for (const int size : {16, 32, 48, 64, 128, 256}) {
            SCOPED_TRACE(design.name + " " + std::to_string(size));
            const RgbaImage image = Render(design, size);
            // The pixels in both corners lie outside the frame's rounded corners of radius 40. The
            // centre, and a point an eighth of the way down, both lie inside the opaque frame of
            // each icon.
            EXPECT_EQ(image.At(0, 0).a, 0);
            EXPECT_EQ(image.At(size - 1, size - 1).a, 0);
            EXPECT_EQ(image.At(size / 2, size / 2).a, 255);
            EXPECT_EQ(image.At(size / 2, size / 8).a, 255);
        }
    }
}

TEST(IconRenderTest, PngReadsBackPixelForPixel) {
    const RgbaImage image = Render(SuiteIcon(), 32);
    const std::string path =
        (std::filesystem::temp_directory_path() / ("k3icon-" + std::to_string(::getpid()) + ".png"))
            .string();
    std::string error;
    ASSERT_TRUE(WritePng(image, path, &error)) << error;

    // libpng's simplified read API converts the file back to 8-bit RGBA for comparison.
    png_image read{};
    read.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&read, path.c_str()));
    EXPECT_EQ(read.width, 32u);
    EXPECT_EQ(read.height, 32u);
    read.format = PNG_FORMAT_RGBA;
    std::vector<Rgba> pixels(32 * 32);
    // A row stride of 0 lets libpng use packed rows of width * 4 bytes, matching the Rgba vector.
    ASSERT_TRUE(png_image_finish_read(&read, nullptr, pixels.data(), 0, nullptr));
    std::remove(path.c_str());
    for (size_t i = 0; i < pixels.size(); ++i) {
        ASSERT_EQ(pixels[i].a, image.pixels[i].a) << i;
        // Colour is compared only where alpha is non-zero.
        if (pixels[i].a == 0) continue;
        ASSERT_EQ(pixels[i].r, image.pixels[i].r) << i;
        ASSERT_EQ(pixels[i].g, image.pixels[i].g) << i;
        ASSERT_EQ(pixels[i].b, image.pixels[i].b) << i;
    }
    // Writing into a missing folder must fail, and the path must appear in the message.
    EXPECT_FALSE(WritePng(image, "/nonexistent-folder/x.png", &error));
    EXPECT_NE(error.find("/nonexistent-folder/x.png"), std::string::npos);
}

TEST(IconRenderTest, SvgHoldsOneElementPerShape) {
    const IconDesign design = SuiteIcon();
    const std::string svg = ToSvg(design);
    size_t elements = 0;
    // Rings are written as <circle, so these three tags give one match per shape of any kind.
    for (const char* tag : {"<rect ", "<circle ", "<polygon "}) {
        for (size_t at = svg.find(tag); at != std::string::npos; at = svg.find(tag, at + 1)) {
            ++elements;
        }
    }
    EXPECT_EQ(elements, design.shapes.size());
    EXPECT_NE(svg.find("viewBox=\"0 0 256 256\""), std::string::npos);
}

}  // namespace
}  // namespace k3::assets::icons
