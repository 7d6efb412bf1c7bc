/*
 * Shapes become coverage masks in two ways. Signed distance functions are sampled at pixel centres
 * within a bounding area that has a two-pixel margin, and polygons are filled by 4 x 4
 * supersampling with the even-odd rule. The fill helpers blend a mask into an image at an offset
 * with a flat colour, a vertical gradient or a per-pixel callback. DrawPanel and DrawInk combine
 * masks and fills into rounded panels and outlined, shadowed, gradient text, and the two flood
 * fills find connected regions with an explicit stack.
 */
#include "assets/common/draw.h"

#include <algorithm>
#include <cmath>

namespace k3::assets {
namespace {

double Clamp01(double v) {
    return v < 0 ? 0 : v > 1 ? 1 : v;
}

// Projects the point onto the segment with t clamped to 0..1. A zero-length segment makes t 0,
// giving the distance to a.
double SegmentDistance(double px, double py, Vec2 a, Vec2 b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? ((px - a.x) * dx + (py - a.y) * dy) / len2 : 0;
    t = Clamp01(t);
    const double qx = a.x + t * dx - px, qy = a.y + t * dy - py;
    return std::sqrt(qx * qx + qy * qy);
}

// The mask of a distance function evaluated only for the pixels of area (those outside
// it are known to lie more than half a pixel outside the shape, so they stay 0).
template <typename Sdf>
Mask MaskFromDistanceIn(int width, int height, const Sdf& sdf, int left, int top, int right,
                        int bottom) {
    Mask m(width, height);
    for (int y = std::max(0, top); y < std::min(height, bottom); ++y)
        for (int x = std::max(0, left); x < std::min(width, right); ++x)
            m.Set(x, y, static_cast<float>(Clamp01(0.5 - sdf(x + 0.5, y + 0.5))));
    return m;
}

// A round shape around c that reaches no farther than reach from it.
template <typename Sdf>
Mask RoundMask(int width, int height, Vec2 c, double reach, const Sdf& sdf) {
    // The box reaches two pixels past the shape's reach to leave room for the antialiased edge;
    // MaskFromDistanceIn clips it to the mask.
    return MaskFromDistanceIn(width, height, sdf, static_cast<int>(std::floor(c.x - reach)) - 2,
                              static_cast<int>(std::floor(c.y - reach)) - 2,
                              static_cast<int>(std::ceil(c.x + reach)) + 2,
                              static_cast<int>(std::ceil(c.y + reach)) + 2);
}

}  // namespace

Mask MaskFromDistance(int width, int height, const std::function<double(double, double)>& sdf) {
    // With no bounding box, every pixel is evaluated.
    return MaskFromDistanceIn(width, height, sdf, 0, 0, width, height);
}

Mask DiscMask(int width, int height, Vec2 c, double r) {
    return RoundMask(width, height, c, r,
                     [=](double x, double y) { return std::sqrt((x - c.x) * (x - c.x) + (y - c.y) * (y - c.y)) - r; });
}

Mask RingMask(int width, int height, Vec2 c, double r, double thickness) {
    return RoundMask(width, height, c, r + thickness / 2, [=](double x, double y) {
        // Distance to the circle of radius r, minus half the thickness, so the band is centred on
        // r.
        return std::fabs(std::sqrt((x - c.x) * (x - c.x) + (y - c.y) * (y - c.y)) - r) - thickness / 2;
    });
}

Mask RoundedRectMask(int width, int height, double left, double top, double w, double h,
                     double radius) {
    const double cx = left + w / 2, cy = top + h / 2;
    // hx and hy are the half-sizes of the inner rectangle whose corners are rounded by radius.
    // With w 20, h 10 and radius 3, they are 7 and 2.
    const double hx = w / 2 - radius, hy = h / 2 - radius;
    const auto sdf = [=](double x, double y) {
        const double qx = std::fabs(x - cx) - hx, qy = std::fabs(y - cy) - hy;
        const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
        // Outside the inner rectangle this is the Euclidean distance to it; inside, it is the
        // negative distance to the nearest side; radius is then subtracted.
        return outside + std::min(std::max(qx, qy), 0.0) - radius;
    };
    // The shape lies inside its rectangle.
    return MaskFromDistanceIn(width, height, sdf, static_cast<int>(std::floor(left)) - 2,
                              static_cast<int>(std::floor(top)) - 2,
                              static_cast<int>(std::ceil(left + w)) + 2,
                              static_cast<int>(std::ceil(top + h)) + 2);
}

Mask CapsuleMask(int width, int height, Vec2 a, Vec2 b, double thickness) {
    // A negative thickness does not shrink the bounding box.
    const double reach = std::max(0.0, thickness / 2);
    return MaskFromDistanceIn(
        width, height,
        [=](double x, double y) { return SegmentDistance(x, y, a, b) - thickness / 2; },
        static_cast<int>(std::floor(std::min(a.x, b.x) - reach)) - 2,
        static_cast<int>(std::floor(std::min(a.y, b.y) - reach)) - 2,
        static_cast<int>(std::ceil(std::max(a.x, b.x) + reach)) + 2,
        static_cast<int>(std::ceil(std::max(a.y, b.y) + reach)) + 2);
}

Mask PolygonMask(int width, int height, const std::vector<Vec2>& pts) {
    Mask m(width, height);
    if (pts.empty()) return m;
    // Sixteen samples per pixel give coverage in steps of 1/16.
    constexpr int kSub = 4;
    // Only pixels that meet the polygon's bounding box can be covered.
    double minX = pts[0].x, maxX = pts[0].x, minY = pts[0].y, maxY = pts[0].y;
    for (const Vec2& p : pts) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    // The box is widened by one pixel and clipped to the mask.
    const int left = std::max(0, static_cast<int>(std::floor(minX)) - 1);
    const int right = std::min(width, static_cast<int>(std::ceil(maxX)) + 1);
    const int top = std::max(0, static_cast<int>(std::floor(minY)) - 1);
    const int bottom = std::min(height, static_cast<int>(std::ceil(maxY)) + 1);
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            int hits = 0;
            for (int sy = 0; sy < kSub; ++sy) {
                for (int sx = 0; sx < kSub; ++sx) {
                    const double px = x + (sx + 0.5) / kSub, py = y + (sy + 0.5) / kSub;
                    bool inside = false;
                    // Even-odd crossing test. j trails i, so the edges are (last, first), (first,
                    // second) and so on, which closes the polygon. The y test ensures a.y differs
                    // from b.y before the division.
                    for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
                        const Vec2& a = pts[i];
                        const Vec2& b = pts[j];
                        if ((a.y > py) != (b.y > py) &&
                            px < a.x + (py - a.y) * (b.x - a.x) / (b.y - a.y))
                            inside = !inside;
                    }
                    hits += inside;
                }
            }
            // For example, 6 of 16 samples inside gives 0.375.
            m.Set(x, y, hits / float(kSub * kSub));
        }
    }
    return m;
}

std::vector<Vec2> StarPoints(Vec2 c, int points, double outer, double inner,
                             double rotationDegrees) {
    std::vector<Vec2> out;
    const double pi = std::acos(-1.0);
    for (int i = 0; i < points * 2; ++i) {
        // The first point is straight up (-90 degrees) plus the rotation, and points alternate
        // outer and inner every pi / points: five points make ten vertices 36 degrees apart.
        const double angle = (rotationDegrees - 90.0) * pi / 180.0 + i * pi / points;
        const double r = (i % 2 == 0) ? outer : inner;
        out.push_back(Vec2{c.x + r * std::cos(angle), c.y + r * std::sin(angle)});
    }
    return out;
}

void Unite(Mask& into, const Mask& other, int dx, int dy) {
    for (int y = 0; y < other.height(); ++y)
        for (int x = 0; x < other.width(); ++x) into.Max(x + dx, y + dy, other.Get(x, y));
}

void FillMask(Image& image, const Mask& mask, int x, int y, Colour colour, double opacity) {
    for (int my = 0; my < mask.height(); ++my)
        for (int mx = 0; mx < mask.width(); ++mx)
            image.Blend(x + mx, y + my, colour, mask.Get(mx, my) * opacity);
}

void FillMaskGradient(Image& image, const Mask& mask, int x, int y, Colour top, Colour bottom) {
    // Dividing by height - 1 makes the last row exactly bottom; the max with 1 avoids dividing by
    // zero for one-row masks.
    const int h = std::max(1, mask.height() - 1);
    for (int my = 0; my < mask.height(); ++my) {
        const Colour c = Mix(top, bottom, double(my) / h);
        for (int mx = 0; mx < mask.width(); ++mx) image.Blend(x + mx, y + my, c, mask.Get(mx, my));
    }
}

void FillMaskWith(Image& image, const Mask& mask, int x, int y,
                  const std::function<Colour(int, int)>& colourAt) {
    for (int my = 0; my < mask.height(); ++my)
        for (int mx = 0; mx < mask.width(); ++mx) {
            const float a = mask.Get(mx, my);
            // Zero-coverage pixels are skipped, so colourAt is only asked for pixels that will
            // change.
            if (a > 0) image.Blend(x + mx, y + my, colourAt(x + mx, y + my), a);
        }
}

void VerticalGradient(Image& image, const Rect& r, Colour top, Colour bottom) {
    // The same spacing as FillMaskGradient: the first row is top and the last row is bottom.
    const int h = std::max(1, r.h - 1);
    for (int y = 0; y < r.h; ++y)
        image.FillRect(Rect{r.x, r.y + y, r.w, 1}, Mix(top, bottom, double(y) / h));
}

void Bevel(Image& image, const Rect& r, int width, Colour light, Colour dark, bool sunken) {
    const Colour tl = sunken ? dark : light;
    const Colour br = sunken ? light : dark;
    // Ring i is drawn i pixels inward. The bottom and right strips go after the top and left ones,
    // so the bottom-left and top-right corner pixels take the dark colour.
    for (int i = 0; i < width; ++i) {
        image.FillRect(Rect{r.x + i, r.y + i, r.w - 2 * i, 1}, tl);
        image.FillRect(Rect{r.x + i, r.y + i, 1, r.h - 2 * i}, tl);
        image.FillRect(Rect{r.x + i, r.Bottom() - 1 - i, r.w - 2 * i, 1}, br);
        image.FillRect(Rect{r.Right() - 1 - i, r.y + i, 1, r.h - 2 * i}, br);
    }
}

void DrawPanel(Image& image, const Rect& r, const PanelStyle& s) {
    // Both masks are sized to the panel and use panel-local coordinates; they are drawn at r.x and
    // r.y.
    const Mask outer = RoundedRectMask(r.w, r.h, 0, 0, r.w, r.h, s.radius);
    const double bw = s.borderWidth;
    const Mask inner =
        RoundedRectMask(r.w, r.h, bw, bw, r.w - 2 * bw, r.h - 2 * bw, std::max(1.0, s.radius - bw));
    // Border first, then the body over it.
    FillMask(image, outer, r.x, r.y, s.border);
    const int h = std::max(1, r.h - 1);
    for (int y = 0; y < r.h; ++y) {
        const double t = double(y) / h;
        const Colour body = Mix(s.top, s.bottom, t);
        for (int x = 0; x < r.w; ++x) {
            const float a = inner.Get(x, y);
            if (a <= 0) continue;
            // Soft bevel: lighter along the top and left inner edges, darker along the
            // bottom and right ones.
            const double lit = 1.0 - std::min(std::min(x - bw, y - bw), 4.0) / 4.0;
            const double shaded =
                1.0 - std::min(std::min(r.w - bw - 1.0 - x, r.h - bw - 1.0 - y), 4.0) / 4.0;
            // The highlight is mixed first and the darkening applied after, each scaled by shade.
            Colour c = Mix(body, s.highlight, std::max(0.0, lit) * s.shade);
            c = Darken(c, std::max(0.0, shaded) * s.shade);
            image.Blend(r.x + x, r.y + y, c, a);
        }
    }
}

void DrawInk(Image& image, const Mask& mask, int x, int y, const InkStyle& s, int gradientTop,
             int gradientBottom) {
    // Padding by ceil(outlineWidth) + 1 keeps the dilated outline from being clipped at the mask
    // border.
    const int pad = static_cast<int>(std::ceil(s.outlineWidth)) + 1;
    const Mask body = mask.Padded(pad);
    Mask silhouette = s.outlineWidth > 0 ? body.Dilated(s.outlineWidth) : body;
    if (s.hardEdge > 0) silhouette = silhouette.Thresholded(s.hardEdge);
    // ox and oy are the padded mask's origin, so body lines up with the caller's x and y.
    const int ox = x - pad, oy = y - pad;
    if (s.shadowOffset.x != 0 || s.shadowOffset.y != 0) {
        Mask shadow = silhouette;
        // Only where the shadow is not covered by the silhouette itself.
        shadow.Subtract(silhouette, -s.shadowOffset.x, -s.shadowOffset.y);
        FillMask(image, shadow, ox + s.shadowOffset.x, oy + s.shadowOffset.y, s.shadow,
                 s.hardEdge > 0 ? 1.0 : s.shadowOpacity);
    }
    if (s.outlineWidth > 0) FillMask(image, silhouette, ox, oy, s.outline);
    // With a valid range the gradient spans the given image rows; otherwise it spans the mask's
    // own rows. For y 100 and mask height 20, it runs over rows 100..120 with a span of 19.
    const int top = gradientBottom > gradientTop ? gradientTop : oy + pad;
    const int bottom = gradientBottom > gradientTop ? gradientBottom : oy + pad + mask.height();
    const double span = std::max(1, bottom - top - 1);
    // The fill uses the unthresholded body whenever there is an outline or the edges are soft;
    // only hard-edged text without an outline fills the thresholded silhouette.
    const Mask& fill = s.outlineWidth > 0 || s.hardEdge <= 0 ? body : silhouette;
    FillMaskWith(image, fill, ox, oy, [&](int, int py) {
        return Mix(s.fillTop, s.fillBottom, Clamp01((py - top) / span));
    });
}

// Marks every pixel 4-connected to the mask border without crossing a wall value of at least wall.
// A pixel is marked when pushed, so each pixel is pushed at most once.
Mask ReachableFromBorder(const Mask& walls, float wall) {
    const int w = walls.width(), h = walls.height();
    Mask out(w, h);
    std::vector<std::pair<int, int>> stack;
    auto push = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= w || y >= h) return;
        if (out.Get(x, y) > 0 || walls.Get(x, y) >= wall) return;
        out.Set(x, y, 1.0f);
        stack.emplace_back(x, y);
    };
    for (int x = 0; x < w; ++x) push(x, 0), push(x, h - 1);
    for (int y = 0; y < h; ++y) push(0, y), push(w - 1, y);
    while (!stack.empty()) {
        const auto [x, y] = stack.back();
        stack.pop_back();
        push(x + 1, y), push(x - 1, y), push(x, y + 1), push(x, y - 1);
    }
    return out;
}

void FloodFill(Image& image, int x, int y, Colour colour) {
    if (!image.Inside(x, y)) return;
    // Only pixels exactly equal to the start pixel's colour are filled, through 4-connected
    // neighbours.
    const Colour target = image.Get(x, y);
    // If the fill colour already matches, filled pixels would keep matching the target and the
    // loop would never end.
    if (target == colour) return;
    std::vector<std::pair<int, int>> stack{{x, y}};
    while (!stack.empty()) {
        const auto [px, py] = stack.back();
        stack.pop_back();
        // A pixel can be pushed more than once, so the bounds and colour check happen when it is
        // popped.
        if (!image.Inside(px, py) || image.Get(px, py) != target) continue;
        image.Set(px, py, colour);
        stack.push_back({px + 1, py});
        stack.push_back({px - 1, py});
        stack.push_back({px, py + 1});
        stack.push_back({px, py - 1});
    }
}

}  // namespace k3::assets
