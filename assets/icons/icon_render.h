// Rasterising an icon design into straight RGBA pixels, and writing it as PNG or SVG.
#pragma once

#include <string>
#include <vector>

#include "assets/icons/icon_shapes.h"

namespace k3::assets::icons {

struct RgbaImage {
    int size = 0;
    std::vector<Rgba> pixels;  // row by row, not premultiplied
    const Rgba& At(int x, int y) const { return pixels[static_cast<size_t>(y * size + x)]; }
};

// The design at size x size pixels; each pixel is the average of 8 x 8 samples (4 x 4
// from 64 pixels up), so edges are anti-aliased at every size.
RgbaImage Render(const IconDesign& design, int size);

// Writes an 8-bit RGBA PNG; false with a reason when the file cannot be written.
bool WritePng(const RgbaImage& image, const std::string& path, std::string* error);

// The design as an SVG document with a 256 x 256 view box.
std::string ToSvg(const IconDesign& design);

// A C++ function `identity::IconPixels <function>()` (shared/app_identity.h) that returns
// the image's pixels: the source the programs' window icons are compiled from.
std::string ToPixelFunction(const RgbaImage& image, const std::string& function);

}  // namespace k3::assets::icons
