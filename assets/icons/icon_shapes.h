// The application icons as lists of flat shapes on a 256 x 256 canvas with a
// transparent background. The same list is rasterised into the PNG sizes and written
// as the scalable SVG, so every size shows the same picture.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace k3::assets::icons {

constexpr double kCanvas = 256.0;

struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;
};

struct Point2 {
    double x = 0;
    double y = 0;
};

enum class ShapeKind { RoundRect, Circle, Ring, Polygon };

// Coordinates in canvas units. RoundRect: x, y, w, h, radius. Circle: centre (x, y),
// radius. Ring: centre (x, y), radius of the ring's middle line, width w. Polygon:
// points (even-odd rule).
struct Shape {
    ShapeKind kind = ShapeKind::RoundRect;
    double x = 0, y = 0, w = 0, h = 0, radius = 0;
    std::vector<Point2> points;
    Rgba colour;
};

struct IconDesign {
    std::string name;           // the icon's theme name, also the file name without extension
    std::vector<Shape> shapes;  // painted in order
};

// The launcher's and the game's icon: four laid stones with their motifs on a board.
IconDesign SuiteIcon();
// The shooter's icon: a sight over hills under the sky.
IconDesign ShooterIcon();

// Whether the canvas point (x, y) lies inside the shape.
bool Contains(const Shape& shape, double x, double y);

}  // namespace k3::assets::icons
