// Draws the games' logical picture into its place in a larger (or smaller) output
// buffer, one output rectangle at a time, so that a change of a few picture pixels
// (the clock's seconds, the pointer) costs only the output pixels they cover.
//
// Contract: every output pixel depends only on the fit, the filter and the picture,
// never on the rectangle it was drawn through: drawing the whole picture at once or
// in any set of pieces gives the same output, bit for bit. Sharp takes the picture
// pixel under the output pixel's centre; smooth mixes the two nearest columns and
// rows by the centre's position (8-bit weights). A whole-number scale is always
// sharp. Pixels are 32-bit 0x00RRGGBB in both buffers.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/screen_fit.h"
#include "platform/surface.h"

namespace k3::platform {

class PictureScaler {
  public:
    PictureScaler() = default;
    PictureScaler(const ScreenFit& fit, ScaleFilter filter) { Configure(fit, filter); }

    void Configure(const ScreenFit& fit, ScaleFilter filter);
    const ScreenFit& fit() const { return fit_; }
    bool sharp() const { return sharp_; }

    // The output rectangle (output coordinates) whose pixels read any picture pixel
    // of `changed` (picture coordinates); empty when nothing is covered.
    Rect OutputArea(const Rect& changed) const;

    // Writes the output pixels of `area` (output coordinates; clipped to the
    // picture's rectangle) from `picture` (logical_w x logical_h pixels, `picture_pitch`
    // pixels a row). `out` is the output pixel at area's clipped top-left corner and
    // `out_pitch` its buffer's pixels a row. Returns the clipped area.
    Rect Draw(const std::uint32_t* picture, int picture_pitch, const Rect& area,
              std::uint32_t* out, int out_pitch) const;

    // The area clipped to the picture's rectangle in the output.
    Rect Clip(const Rect& area) const;

  private:
    // Per output column / row (relative to the picture's rectangle): the first and
    // second source index and the weight of the second (0..255).
    struct Tap {
        int first = 0;
        int second = 0;
        int weight = 0;
    };
    static std::vector<Tap> Taps(int out_len, int logical_len, bool sharp);

    ScreenFit fit_;
    bool sharp_ = true;
    std::vector<Tap> columns_;
    std::vector<Tap> rows_;
    mutable std::vector<std::uint32_t> mixed_row_;  // one vertically mixed source row
};

// 0x00RRGGBB of an RGB565 pixel, channels widened as ExpandRgb565 does.
constexpr std::uint32_t Xrgb(Colour c) {
    const Rgb rgb = ExpandRgb565(c);
    return (static_cast<std::uint32_t>(rgb.r) << 16) | (static_cast<std::uint32_t>(rgb.g) << 8) |
           rgb.b;
}

// Widens `area` of `frame` (clipped to it) into the same place of `out`, a buffer
// of `out_pitch` pixels a row holding the frame's size.
void WidenToXrgb(const Surface& frame, const Rect& area, std::uint32_t* out, int out_pitch);

}  // namespace k3::platform
