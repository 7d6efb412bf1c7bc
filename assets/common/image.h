// A 24-bit picture in memory and a coverage mask (0..1 per pixel) for anti-aliased
// shapes and glyphs. Every access outside the picture is ignored (writes) or reads
// black / zero coverage, so drawing code never needs to clip by hand.
#pragma once

#include <vector>

#include "assets/common/colour.h"
#include "shared/geometry.h"

namespace k3::assets {

using geometry::Point;
using geometry::Rect;

class Image {
  public:
    Image() = default;
    Image(int width, int height, Colour fill = kBlack);

    int width() const { return width_; }
    int height() const { return height_; }
    Rect bounds() const { return Rect{0, 0, width_, height_}; }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    Colour Get(int x, int y) const { return Inside(x, y) ? pixels_[Index(x, y)] : kBlack; }
    void Set(int x, int y, Colour c) {
        if (Inside(x, y)) pixels_[Index(x, y)] = c;
    }
    // Mixes c over the pixel with the given opacity (0..1).
    void Blend(int x, int y, Colour c, double opacity);

    void Fill(Colour c);
    void FillRect(const Rect& r, Colour c);
    // A new picture holding the part r of this one (outside parts black).
    Image Crop(const Rect& r) const;
    // Copies src (its part from) with its top-left corner at (dx, dy).
    void Paste(const Image& src, int dx, int dy);
    void Paste(const Image& src, const Rect& from, int dx, int dy);

    const std::vector<Colour>& pixels() const { return pixels_; }

  private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x);
    }
    int width_ = 0;
    int height_ = 0;
    std::vector<Colour> pixels_;
};

class Mask {
  public:
    Mask() = default;
    Mask(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    float Get(int x, int y) const { return Inside(x, y) ? a_[Index(x, y)] : 0.0f; }
    void Set(int x, int y, float v) {
        if (Inside(x, y)) a_[Index(x, y)] = v;
    }
    void Max(int x, int y, float v) {
        if (Inside(x, y) && v > a_[Index(x, y)]) a_[Index(x, y)] = v;
    }
    bool Empty() const { return width_ == 0 || height_ == 0; }

    // A mask grown by radius pixels in every direction (round pen), same size.
    Mask Dilated(double radius) const;
    // A copy padded by the given border on every side.
    Mask Padded(int border) const;
    // The smallest rectangle holding all coverage above threshold (empty if none).
    Rect InkBox(float threshold = 0.0f) const;
    // Coverage of this mask minus other (placed at dx, dy), clamped to 0.
    void Subtract(const Mask& other, int dx, int dy);
    // Hard edge: coverage at or above threshold becomes 1, below becomes 0.
    Mask Thresholded(float threshold) const;

  private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x);
    }
    int width_ = 0;
    int height_ = 0;
    std::vector<float> a_;
};

}  // namespace k3::assets
