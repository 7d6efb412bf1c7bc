// Where a logical picture (the games' 800 x 600 or 640 x 480 back buffer) lies in a
// window or on a monitor of any size, and how a window pixel maps back into it.
//
// Contract: the picture gets the largest scale at which it fits whole, with its
// aspect kept and centred, so black bars appear on one axis only (the long one) and
// the other axis is filled edge to edge. The scale is a whole number when the
// output is an exact multiple of the picture, and fractional otherwise; a
// fractional scale is drawn sharp (nearest pixel) or smooth (filtered) as chosen.
#pragma once

namespace k3::platform {

enum class ScaleFilter { kSharp, kSmooth };

struct ScreenFit {
    // The picture's rectangle in output pixels.
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    // The picture's own size.
    int logical_w = 0;
    int logical_h = 0;
    // True when w and h are the same whole multiple of the picture's size.
    bool whole_scale = false;
};

// The fit of a logical_w x logical_h picture into out_w x out_h output pixels.
// Degenerate sizes (zero or negative) give the picture at scale 1 at (0, 0).
ScreenFit FitPicture(int out_w, int out_h, int logical_w, int logical_h);

struct LogicalPoint {
    int x = 0;
    int y = 0;
};

// The picture pixel under output pixel (out_x, out_y); points on the black bars
// are clamped to the nearest edge pixel of the picture.
LogicalPoint OutputToLogical(const ScreenFit& fit, int out_x, int out_y);

// The filter named by `text` ("sharp" or "smooth", any case); `fallback` for
// anything else, including null.
ScaleFilter ParseScaleFilter(const char* text, ScaleFilter fallback);

}  // namespace k3::platform
