/*
 * Out-of-line members of Image and Mask. Both keep their rows top to bottom in one vector indexed
 * y * width + x and clamp negative sizes to 0. Crop, Paste and Padded copy through Get and Set, so
 * partial overlaps need no clipping. Dilated reads the array directly only where every tap is
 * known to stay inside.
 */
#include "assets/common/image.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace k3::assets {

Image::Image(int width, int height, Colour fill)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill) {}

void Image::Blend(int x, int y, Colour c, double opacity) {
    // Opacity 0 or below changes nothing, and 1 or above replaces the pixel outright instead of
    // calling Mix.
    if (!Inside(x, y) || opacity <= 0) return;
    Colour& p = pixels_[Index(x, y)];
    p = opacity >= 1 ? c : Mix(p, c, opacity);
}

void Image::Fill(Colour c) {
    std::fill(pixels_.begin(), pixels_.end(), c);
}

void Image::FillRect(const Rect& r, Colour c) {
    // Intersecting with the bounds first keeps every index in range, even for rectangles that lie
    // partly outside.
    const Rect clip = geometry::Intersection(r, bounds());
    for (int y = clip.y; y < clip.Bottom(); ++y)
        for (int x = clip.x; x < clip.Right(); ++x) pixels_[Index(x, y)] = c;
}

Image Image::Crop(const Rect& r) const {
    // Parts of r outside this picture read as black through Get.
    Image out(r.w, r.h);
    for (int y = 0; y < r.h; ++y)
        for (int x = 0; x < r.w; ++x) out.Set(x, y, Get(r.x + x, r.y + y));
    return out;
}

void Image::Paste(const Image& src, int dx, int dy) {
    Paste(src, src.bounds(), dx, dy);
}

void Image::Paste(const Image& src, const Rect& from, int dx, int dy) {
    // Source pixels outside src are skipped, which leaves the destination as it was, and
    // destination pixels outside are dropped by Set.
    for (int y = 0; y < from.h; ++y)
        for (int x = 0; x < from.w; ++x)
            if (src.Inside(from.x + x, from.y + y))
                Set(dx + x, dy + y, src.Get(from.x + x, from.y + y));
}

Mask::Mask(int width, int height)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      a_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0.0f) {}

Mask Mask::Dilated(double radius) const {
    Mask out(width_, height_);
    const int r = static_cast<int>(std::ceil(radius));
    // Pen weights: full inside radius - 0.5, soft over the outer half pixel.
    struct Tap {
        int dx, dy;
        float weight;
    };
    std::vector<Tap> taps;
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            const double d = std::sqrt(double(dx * dx + dy * dy));
            if (d > radius + 0.5) continue;
            // For radius 2, taps up to distance 1.5 weigh 1, a tap at distance 2 weighs 0.5 and
            // one at (2, 1), distance 2.236, weighs 0.264.
            taps.push_back({dx, dy, d <= radius - 0.5 ? 1.0f : float(radius + 0.5 - d)});
        }
    // Coverage is at most 1, so a pixel that reaches 1 is done. Inside the picture the
    // taps read the pixels directly; near the edges through Get (outside reads 0).
    std::vector<std::ptrdiff_t> offsets;
    // Each tap becomes a flat index difference, dy * width + dx, for the direct reads below.
    for (const Tap& t : taps) offsets.push_back(std::ptrdiff_t{t.dy} * width_ + t.dx);
    for (int y = 0; y < height_; ++y) {
        // Every tap stays within r in both directions, so pixels at least r from every edge can be
        // read through the raw offsets.
        const bool rowInside = y >= r && y < height_ - r;
        for (int x = 0; x < width_; ++x) {
            float best = 0.0f;
            if (rowInside && x >= r && x < width_ - r) {
                const float* at = &a_[Index(x, y)];
                for (std::size_t i = 0; i < taps.size() && best < 1.0f; ++i) {
                    const float v = at[offsets[i]] * taps[i].weight;
                    if (v > best) best = v;
                }
            } else {
                for (std::size_t i = 0; i < taps.size() && best < 1.0f; ++i) {
                    const float v = Get(x + taps[i].dx, y + taps[i].dy) * taps[i].weight;
                    if (v > best) best = v;
                }
            }
            out.a_[Index(x, y)] = best;
        }
    }
    return out;
}

Mask Mask::Padded(int border) const {
    Mask out(width_ + 2 * border, height_ + 2 * border);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) out.Set(x + border, y + border, Get(x, y));
    return out;
}

Rect Mask::InkBox(float threshold) const {
    // right stays -1 unless some pixel is strictly above threshold, which marks a mask without
    // ink.
    int left = width_, top = height_, right = -1, bottom = -1;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            if (a_[Index(x, y)] > threshold) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0) return Rect{};
    // The bounds are inclusive, hence the +1: a single pixel at (3, 4) gives {3, 4, 1, 1}.
    return Rect{left, top, right - left + 1, bottom - top + 1};
}

void Mask::Subtract(const Mask& other, int dx, int dy) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            float& v = a_[Index(x, y)];
            // Pixel (x, y) meets other's pixel (x - dx, y - dy). Pixels outside other read 0 and
            // keep their value.
            v = std::max(0.0f, v - other.Get(x - dx, y - dy));
        }
}

Mask Mask::Thresholded(float threshold) const {
    Mask out(width_, height_);
    // A threshold of 0 or below turns every pixel to 1.
    for (std::size_t i = 0; i < a_.size(); ++i) out.a_[i] = a_[i] >= threshold ? 1.0f : 0.0f;
    return out;
}

}  // namespace k3::assets
