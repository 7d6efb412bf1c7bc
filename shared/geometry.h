// Points and rectangles in pixels, the one geometry of every program and of the data
// generator: picture regions, screen areas, surfaces, the shooter's world. Usable in
// constant expressions. Standard C++ only.
#pragma once

namespace k3::geometry {

// A point of a sheet or of the screen; origin top left.
struct Point {
    int x = 0;
    int y = 0;
};

// A rectangle (left, top, width x height); the right and bottom edges are excluded.
struct Rect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

    constexpr int Right() const { return x + w; }
    constexpr int Bottom() const { return y + h; }
    constexpr bool Empty() const { return w <= 0 || h <= 0; }
    constexpr Point TopLeft() const { return Point{x, y}; }
    constexpr bool Contains(int px, int py) const {
        return px >= x && py >= y && px < Right() && py < Bottom();
    }
    constexpr bool Contains(Point p) const { return Contains(p.x, p.y); }
    // True when other lies completely inside this rectangle.
    constexpr bool Encloses(const Rect& other) const {
        return other.x >= x && other.y >= y && other.Right() <= Right() &&
               other.Bottom() <= Bottom();
    }
    constexpr bool Overlaps(const Rect& other) const {
        return !Empty() && !other.Empty() && x < other.Right() && other.x < Right() &&
               y < other.Bottom() && other.y < Bottom();
    }
    // The same size with the top-left corner moved to p.
    constexpr Rect MovedTo(Point p) const { return Rect{p.x, p.y, w, h}; }
    constexpr Rect Shifted(int dx, int dy) const { return Rect{x + dx, y + dy, w, h}; }
};

constexpr bool operator==(const Point& a, const Point& b) {
    return a.x == b.x && a.y == b.y;
}
constexpr bool operator==(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}
constexpr bool operator!=(const Rect& a, const Rect& b) {
    return !(a == b);
}

// The overlapping part of two rectangles (empty when they do not overlap).
constexpr Rect Intersection(const Rect& a, const Rect& b) {
    const int left = a.x > b.x ? a.x : b.x;
    const int top = a.y > b.y ? a.y : b.y;
    const int right = a.Right() < b.Right() ? a.Right() : b.Right();
    const int bottom = a.Bottom() < b.Bottom() ? a.Bottom() : b.Bottom();
    if (right <= left || bottom <= top) return Rect{};
    return Rect{left, top, right - left, bottom - top};
}

}  // namespace k3::geometry
