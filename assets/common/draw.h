// Drawing operations of the picture generators: anti-aliased shapes as coverage masks,
// gradients, bevelled and rounded panels, styled text (outline, shadow, gradient) and
// flood fill. All results are deterministic: no clock, no global random state.
#pragma once

#include <functional>
#include <vector>

#include "assets/common/image.h"
#include "assets/common/noise.h"

namespace k3::assets {

struct Vec2 {
    double x = 0;
    double y = 0;
};

// ---- Coverage masks of shapes (pixel (x, y) covers [x, x+1) x [y, y+1)) ---------------
// A mask from a signed distance function (negative inside), one-pixel soft edge.
Mask MaskFromDistance(int width, int height, const std::function<double(double, double)>& sdf);
Mask DiscMask(int width, int height, Vec2 centre, double radius);
Mask RingMask(int width, int height, Vec2 centre, double radius, double thickness);
Mask RoundedRectMask(int width, int height, double left, double top, double w, double h,
                     double radius);
// A line with round ends.
Mask CapsuleMask(int width, int height, Vec2 a, Vec2 b, double thickness);
// A polygon (even-odd rule), 4 x 4 supersampled.
Mask PolygonMask(int width, int height, const std::vector<Vec2>& points);
// A star with the given number of points, outer and inner radius, first point up.
std::vector<Vec2> StarPoints(Vec2 centre, int points, double outer, double inner,
                             double rotationDegrees = 0);
// Pixel-wise union of two masks of equal size (maximum).
void Unite(Mask& into, const Mask& other, int dx = 0, int dy = 0);

// ---- Painting ---------------------------------------------------------------------------
void FillMask(Image& image, const Mask& mask, int x, int y, Colour colour, double opacity = 1.0);
// Fills the mask with a vertical gradient from top to bottom over the mask's own height.
void FillMaskGradient(Image& image, const Mask& mask, int x, int y, Colour top, Colour bottom);
// Fills with a colour chosen per pixel (coordinates in the image).
void FillMaskWith(Image& image, const Mask& mask, int x, int y,
                  const std::function<Colour(int, int)>& colourAt);
void VerticalGradient(Image& image, const Rect& r, Colour top, Colour bottom);
// A raised (or, with sunken, pressed) frame of the given width inside r.
void Bevel(Image& image, const Rect& r, int width, Colour light, Colour dark, bool sunken = false);

struct PanelStyle {
    Colour top{40, 60, 110};
    Colour bottom{14, 22, 48};
    Colour border{200, 170, 90};
    Colour highlight{255, 240, 200};  // light edge along the top
    double radius = 10;
    double borderWidth = 2;
    double shade = 0.35;  // strength of the bevel light and shadow
};
// A rounded panel with gradient body, border and a soft bevel. Pixels outside the
// rounded shape are left unchanged.
void DrawPanel(Image& image, const Rect& r, const PanelStyle& style);

// ---- Styled text and keyed artwork ------------------------------------------------------
struct InkStyle {
    Colour fillTop{255, 255, 255};
    Colour fillBottom{200, 200, 200};
    Colour outline{20, 20, 30};
    double outlineWidth = 1.0;  // 0 for none
    Colour shadow{0, 0, 0};
    Point shadowOffset{0, 0};  // {0, 0} for none
    double shadowOpacity = 0.8;
    // For pictures copied with black as the transparent colour: the outer silhouette
    // gets a hard edge at this coverage, so no dark fringe remains; 0 keeps it soft.
    float hardEdge = 0.0f;
};
// Draws the mask at (x, y) with outline, shadow and gradient fill. The gradient spans
// the rows gradientTop .. gradientBottom of the image (both <= 0: the mask's own rows).
void DrawInk(Image& image, const Mask& mask, int x, int y, const InkStyle& style,
             int gradientTop = 0, int gradientBottom = 0);

// ---- Flood fill ----------------------------------------------------------------------------
// Marks every pixel reachable from the mask's border through pixels whose coverage is
// below wall (4-neighbourhood). The result is 1 outside, 0 inside and on the walls.
Mask ReachableFromBorder(const Mask& walls, float wall);
// Fills the 4-connected area of pixels equal to the colour at (x, y) with colour.
void FloodFill(Image& image, int x, int y, Colour colour);

}  // namespace k3::assets
