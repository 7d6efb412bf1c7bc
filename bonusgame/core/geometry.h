// Screen and world sizes, points, rectangles and text colours of the shooter.
#pragma once

#include <cstdint>

#include "shared/geometry.h"

namespace bonus {

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;
// The landscape is two screens wide: world x 0..1279.
constexpr int kWorldWidth = 1280;
// `scroll` runs from 0 to this value in steps of kScrollStep.
constexpr int kMaxScroll = kWorldWidth - kScreenWidth;
constexpr int kScrollStep = 4;

using k3::geometry::Point;
using k3::geometry::Rect;

struct TextColour {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend bool operator==(TextColour a, TextColour b) {
        return a.r == b.r && a.g == b.g && a.b == b.b;
    }
};

}  // namespace bonus
