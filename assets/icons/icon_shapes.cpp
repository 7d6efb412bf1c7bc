/*
 * Builds the two application icons as ordered shape lists on the 256-unit canvas and answers
 * point-in-shape queries for them. Small factories fill in one Shape per kind, and Star yields the
 * alternating points of a star polygon. SuiteIcon and ShooterIcon stack these shapes back to
 * front. Contains is the geometric test the rasteriser calls for each sample, so these shapes and
 * that test fully define what is painted.
 */
#include "assets/icons/icon_shapes.h"

#include "shared/app_identity.h"

#include <algorithm>
#include <cmath>

namespace k3::assets::icons {

namespace {

constexpr double kPi = 3.14159265358979323846;

Shape RoundRect(double x, double y, double w, double h, double radius, Rgba colour) {
    Shape s;
    s.kind = ShapeKind::RoundRect;
    s.x = x;
    s.y = y;
    s.w = w;
    s.h = h;
    s.radius = radius;
    s.colour = colour;
    return s;
}

Shape Circle(double cx, double cy, double radius, Rgba colour) {
    Shape s;
    s.kind = ShapeKind::Circle;
    s.x = cx;
    s.y = cy;
    s.radius = radius;
    s.colour = colour;
    return s;
}

Shape Ring(double cx, double cy, double radius, double width, Rgba colour) {
    // Reuses Circle for the centre and radius; w is the ring's full width around that middle line.
    Shape s = Circle(cx, cy, radius, colour);
    s.kind = ShapeKind::Ring;
    s.w = width;
    return s;
}

Shape Polygon(std::vector<Point2> points, Rgba colour) {
    Shape s;
    s.kind = ShapeKind::Polygon;
    s.points = std::move(points);
    s.colour = colour;
    return s;
}

std::vector<Point2> Star(Point2 centre, int tips, double outer, double inner) {
    std::vector<Point2> points;
    // Points alternate between the outer and inner radius, starting straight up at -pi/2 and
    // stepping pi/tips; five tips give ten points 36 degrees apart.
    for (int i = 0; i < 2 * tips; ++i) {
        const double r = i % 2 == 0 ? outer : inner;
        const double angle = -kPi / 2 + i * kPi / tips;
        points.push_back({centre.x + r * std::cos(angle), centre.y + r * std::sin(angle)});
    }
    return points;
}

constexpr Rgba kWhite{255, 255, 255, 255};

}  // namespace

IconDesign SuiteIcon() {
    IconDesign icon;
    icon.name = identity::kLauncherId;
    auto& s = icon.shapes;
    // A dark 240-unit frame with a lighter 220-unit board inset by 10 on top of it.
    s.push_back(RoundRect(8, 8, 240, 240, 40, {16, 26, 70, 255}));
    s.push_back(RoundRect(18, 18, 220, 220, 32, {32, 52, 120, 255}));
    // Four stones, each with its motif, the two in each row matching in colour or motif
    // as laid stones must.
    const double size = 98, gap = 10, left = (kCanvas - 2 * size - gap) / 2;
    const Rgba colours[4] = {
        {214, 48, 46, 255}, {242, 190, 40, 255}, {44, 156, 72, 255}, {44, 108, 214, 255}};
    for (int i = 0; i < 4; ++i) {
        const double x = left + (i % 2) * (size + gap);
        const double y = left + (i / 2) * (size + gap);
        // Each stone is drawn as a translucent dark shadow offset by (3, 5), then the stone, then
        // a faint white highlight inset by 8.
        s.push_back(RoundRect(x + 3, y + 5, size, size, 14, {6, 10, 30, 150}));
        s.push_back(RoundRect(x, y, size, size, 14, colours[i]));
        s.push_back(RoundRect(x + 8, y + 8, size - 16, size - 16, 10, {255, 255, 255, 40}));
        const Point2 c{x + size / 2, y + size / 2};
        switch (i) {
            case 0:
                s.push_back(Circle(c.x, c.y, 26, kWhite));
                break;
            case 1:
                s.push_back(Polygon(
                    {{c.x, c.y - 32}, {c.x + 28, c.y}, {c.x, c.y + 32}, {c.x - 28, c.y}}, kWhite));
                break;
            case 2:
                // Five tips with an outer radius of 34 and an inner radius of 14.
                s.push_back(Polygon(Star(c, 5, 34, 14), kWhite));
                break;
            default:
                s.push_back(
                    Polygon({{c.x, c.y - 30}, {c.x + 30, c.y + 24}, {c.x - 30, c.y + 24}}, kWhite));
                break;
        }
    }
    return icon;
}

IconDesign ShooterIcon() {
    IconDesign icon;
    icon.name = identity::kShooterId;
    auto& s = icon.shapes;
    s.push_back(RoundRect(8, 8, 240, 240, 40, {70, 160, 232, 255}));
    s.push_back(Circle(196, 62, 26, {255, 226, 90, 255}));
    // Two hills, clipped to the rounded square by staying inside its straight part.
    std::vector<Point2> far{{8, 176},   {60, 140},  {120, 164}, {180, 128},
                            {248, 168}, {248, 208}, {8, 208}};
    s.push_back(Polygon(far, {58, 140, 70, 255}));
    // The near hill is a rounded rect sharing the frame's bottom corners of radius 40; the
    // rectangle from y 176 to 200 then covers its upper rounded corners so its top edge is
    // straight.
    s.push_back(RoundRect(8, 176, 240, 72, 40, {40, 110, 50, 255}));
    s.push_back(Polygon({{8, 176}, {248, 176}, {248, 200}, {8, 200}}, {40, 110, 50, 255}));
    // The sight.
    const Rgba red{222, 30, 36, 255};
    // Radius 58 and width 14 put the ring between 51 and 65 units from the centre (128, 120).
    s.push_back(Ring(128, 120, 58, 14, red));
    // Four 14 x 52 bars centred on x 128 or y 120 form the crosshair ticks, each crossing the
    // ring.
    s.push_back(RoundRect(121, 40, 14, 52, 4, red));
    s.push_back(RoundRect(121, 148, 14, 52, 4, red));
    s.push_back(RoundRect(48, 113, 52, 14, 4, red));
    s.push_back(RoundRect(156, 113, 52, 14, 4, red));
    s.push_back(Circle(128, 120, 8, red));
    return icon;
}

bool Contains(const Shape& shape, double x, double y) {
    switch (shape.kind) {
        case ShapeKind::RoundRect: {
            // A point outside the bounding box is never inside.
            if (x < shape.x || y < shape.y || x > shape.x + shape.w || y > shape.y + shape.h)
                return false;
            // The radius is capped at half the shorter side so the corner arcs cannot overlap.
            const double r = std::min({shape.radius, shape.w / 2, shape.h / 2});
            // Clamping finds the nearest point of the rectangle shrunk by r: along the straight
            // parts that is the point itself, at a distance of 0, and in a corner it is the arc
            // centre. For a 200 square at 28 with r 40, (30, 30) clamps to (68, 68), about 53.7
            // away, so it lies outside.
            const double cx = std::clamp(x, shape.x + r, shape.x + shape.w - r);
            const double cy = std::clamp(y, shape.y + r, shape.y + shape.h - r);
            return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
        }
        case ShapeKind::Circle:
            return (x - shape.x) * (x - shape.x) + (y - shape.y) * (y - shape.y) <=
                   shape.radius * shape.radius;
        case ShapeKind::Ring: {
            const double d = std::hypot(x - shape.x, y - shape.y);
            // Inside when within w / 2 of the middle circle; radius 64 and width 16 cover
            // distances 56 to 72.
            return std::abs(d - shape.radius) <= shape.w / 2;
        }
        case ShapeKind::Polygon: {
            bool inside = false;
            const auto& p = shape.points;
            // Fewer than three points enclose nothing.
            if (p.size() < 3) return false;
            // Even-odd crossing test: j trails i, so each edge from p[j] to p[i] is tried once,
            // and inside flips for every edge that a ray running right from the point crosses.
            for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
                // The straddle check rules out horizontal edges, so the division never has equal y
                // values.
                if ((p[i].y > y) != (p[j].y > y) &&
                    x < (p[j].x - p[i].x) * (y - p[i].y) / (p[j].y - p[i].y) + p[i].x) {
                    inside = !inside;
                }
            }
            return inside;
        }
    }
    return false;
}

}  // namespace k3::assets::icons
