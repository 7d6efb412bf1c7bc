#include "platform/screen_fit.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>

namespace k3::platform {

ScreenFit FitPicture(int out_w, int out_h, int logical_w, int logical_h) {
    ScreenFit fit;
    fit.logical_w = std::max(logical_w, 1);
    fit.logical_h = std::max(logical_h, 1);
    if (out_w <= 0 || out_h <= 0) {
        fit.w = fit.logical_w;
        fit.h = fit.logical_h;
        fit.whole_scale = true;
        return fit;
    }
    // Compare the aspects exactly in integers: the output is relatively wider than
    // the picture when out_w / out_h >= logical_w / logical_h.
    const std::int64_t wide = static_cast<std::int64_t>(out_w) * fit.logical_h;
    const std::int64_t tall = static_cast<std::int64_t>(out_h) * fit.logical_w;
    if (wide >= tall) {
        // Height is filled; bars left and right.
        fit.h = out_h;
        fit.w = static_cast<int>(
            (static_cast<std::int64_t>(out_h) * fit.logical_w + fit.logical_h / 2) / fit.logical_h);
        fit.w = std::clamp(fit.w, 1, out_w);
    } else {
        // Width is filled; bars above and below.
        fit.w = out_w;
        fit.h = static_cast<int>(
            (static_cast<std::int64_t>(out_w) * fit.logical_h + fit.logical_w / 2) / fit.logical_w);
        fit.h = std::clamp(fit.h, 1, out_h);
    }
    fit.x = (out_w - fit.w) / 2;
    fit.y = (out_h - fit.h) / 2;
    fit.whole_scale = fit.w % fit.logical_w == 0 && fit.h % fit.logical_h == 0 &&
                      fit.w / fit.logical_w == fit.h / fit.logical_h;
    return fit;
}

namespace {

// floor((offset + 0.5) * logical / size), clamped to 0..logical-1: the picture
// pixel whose scaled area holds the centre of output pixel `offset`.
int MapAxis(int offset, int size, int logical) {
    if (size <= 0) return 0;
    const std::int64_t scaled = (2 * static_cast<std::int64_t>(offset) + 1) * logical;
    const std::int64_t twice = 2 * static_cast<std::int64_t>(size);
    std::int64_t value = scaled >= 0 ? scaled / twice : -((-scaled + twice - 1) / twice);
    if (value < 0) value = 0;
    if (value > logical - 1) value = logical - 1;
    return static_cast<int>(value);
}

}  // namespace

LogicalPoint OutputToLogical(const ScreenFit& fit, int out_x, int out_y) {
    return LogicalPoint{MapAxis(out_x - fit.x, fit.w, fit.logical_w),
                        MapAxis(out_y - fit.y, fit.h, fit.logical_h)};
}

ScaleFilter ParseScaleFilter(const char* text, ScaleFilter fallback) {
    if (text == nullptr) return fallback;
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "sharp") return ScaleFilter::kSharp;
    if (lower == "smooth") return ScaleFilter::kSmooth;
    return fallback;
}

}  // namespace k3::platform
