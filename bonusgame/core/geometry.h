// Screen and world sizes, points, rectangles and text colours of the shooter.
#pragma once

#include <cstdint>

namespace bonus {

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;
// The landscape is two screens wide: world x 0..1279.
constexpr int kWorldWidth = 1280;
// `scroll` runs from 0 to this value in steps of kScrollStep.
constexpr int kMaxScroll = kWorldWidth - kScreenWidth;
constexpr int kScrollStep = 4;

struct Point {
    int x = 0;
    int y = 0;
};

// A rectangle (left, top, width x height); right and bottom edges excluded.
struct Rect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

    bool Contains(Point p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
};

struct TextColour {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend bool operator==(TextColour a, TextColour b) {
        return a.r == b.r && a.g == b.g && a.b == b.b;
    }
};

}  // namespace bonus
