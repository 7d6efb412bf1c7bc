// RGB565 pixel buffers and the rectangle copies the games draw with.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "shared/geometry.h"

namespace k3::platform {

// One pixel: 5 bits red, 6 bits green, 5 bits blue (red in the high bits).
using Colour = std::uint16_t;

// Packs 8-bit channels into RGB565 by dropping the low bits (255,255,255 -> 0xFFFF).
constexpr Colour Rgb565(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return static_cast<Colour>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
};

// Expands RGB565 to 8-bit channels by repeating the high bits (0x1F -> 255, 0 -> 0).
constexpr Rgb ExpandRgb565(Colour c) {
    const unsigned r5 = (c >> 11) & 0x1F;
    const unsigned g6 = (c >> 5) & 0x3F;
    const unsigned b5 = c & 0x1F;
    return Rgb{static_cast<std::uint8_t>((r5 << 3) | (r5 >> 2)),
               static_cast<std::uint8_t>((g6 << 2) | (g6 >> 4)),
               static_cast<std::uint8_t>((b5 << 3) | (b5 >> 2))};
}

constexpr Colour kBlack = 0x0000;
constexpr Colour kWhite = 0xFFFF;

using geometry::Rect;

// An owned RGB565 pixel buffer. Every operation clips against both surfaces, so
// no call ever reads or writes outside a buffer, whatever the coordinates.
// Copies between overlapping areas of the same surface give the same result as
// if the source had been copied aside first.
class Surface {
  public:
    Surface() = default;
    // A black surface of the given size (negative sizes count as 0).
    Surface(int width, int height);

    // Resizes to width x height; all pixels become black.
    void Resize(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    // Pixels per row in memory (equal to width here; use it when walking rows).
    int stride() const { return width_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    // Writable access counts as a change (see version()).
    std::uint16_t* pixels() {
        Touch(0, height_);
        return pixels_.data();
    }
    const std::uint16_t* pixels() const { return pixels_.data(); }
    std::uint16_t* row(int y) {
        Touch(y, y + 1);
        return WritableRow(y);
    }
    const std::uint16_t* row(int y) const {
        return pixels_.data() + static_cast<std::size_t>(y) * width_;
    }
    Rect bounds() const { return Rect{0, 0, width_, height_}; }

    // The pixel at (x, y); 0 (black) outside the surface.
    Colour GetPixel(int x, int y) const;
    // Writes one pixel; ignored outside the surface.
    void SetPixel(int x, int y, Colour c);

    // Fills the whole surface / a rectangle (clipped) with one colour.
    void Fill(Colour c);
    void FillRect(const Rect& area, Colour c);

    // Copies src_rect of src with its top-left corner at (dx, dy).
    void Copy(const Surface& src, const Rect& src_rect, int dx, int dy);
    // As Copy, but source pixels equal to key are left out (transparent).
    void CopyKeyed(const Surface& src, const Rect& src_rect, int dx, int dy, Colour key);
    // Mixes the source over the destination per channel:
    //   result = (src * strength + dst * (255 - strength)) / 255, rounded.
    // strength is clamped to 0..255; 0 leaves the destination unchanged and 255
    // equals Copy.
    void CopyBlended(const Surface& src, const Rect& src_rect, int dx, int dy, int strength);
    // As CopyBlended, but source pixels equal to key are left out.
    void CopyBlendedKeyed(const Surface& src, const Rect& src_rect, int dx, int dy, int strength,
                          Colour key);
    // Stretches src_rect onto dst_rect (nearest neighbour); empty rects do nothing.
    void CopyScaled(const Surface& src, const Rect& src_rect, const Rect& dst_rect);

    // A stamp of the pixels' state: every operation that may change a pixel (and
    // every writable access) gives the surface a stamp no other state has had, and
    // a copy carries its source's stamp. Equal stamps therefore mean equal pixels;
    // different stamps may still hold equal pixels.
    std::uint64_t version() const { return version_; }

    // The rows [*top, *bottom) that every write since this surface had stamp `since`
    // lies in (a superset: rows a write may have touched). False when that is not
    // known: `since` is not a stamp of this surface's recent past (another surface's,
    // or more writes ago than are remembered). Equal stamps give an empty span.
    bool RowsWrittenSince(std::uint64_t since, int* top, int* bottom) const;

    friend bool operator==(const Surface& a, const Surface& b) {
        return a.width_ == b.width_ && a.height_ == b.height_ && a.pixels_ == b.pixels_;
    }

  private:
    // Gives the surface a new stamp, remembering that rows [top, bottom) (clamped)
    // may have been written.
    void Touch(long long top, long long bottom);
    std::uint16_t* WritableRow(int y) {
        return pixels_.data() + static_cast<std::size_t>(y) * width_;
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint16_t> pixels_;
    std::uint64_t version_ = 0;  // 0: never drawn on (empty)

    // The last writes, newest at (writes_ - 1) % kRememberedWrites.
    struct Write {
        std::uint64_t stamp = 0;
        int top = 0;
        int bottom = 0;
    };
    static constexpr std::size_t kRememberedWrites = 64;
    std::array<Write, kRememberedWrites> write_log_{};
    std::uint64_t writes_ = 0;
};

}  // namespace k3::platform
