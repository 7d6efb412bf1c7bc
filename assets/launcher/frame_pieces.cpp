// The frame of the launcher's dialogs. One frame is painted for a small window and
// cut into the eight pieces the launcher copies: corners as they are, edges from
// the middle where the frame is the same along its length, so the repeated edge
// pieces join without a seam in a window of any size.
#include "assets/common/draw.h"
#include "assets/launcher/launcher_art.h"

#include <cmath>

namespace k3::assets::launcher_art {
namespace {

// Frame widths of the launcher's frame window.
constexpr int kLeft = 23;
constexpr int kTop = 47;
constexpr int kRight = 23;
constexpr int kBottom = 24;
// The painted window: wide and high enough that every edge piece is cut from a
// stretch where the frame is uniform.
constexpr int kWidth = 24 + 135 + 135;
constexpr int kHeight = kTop + 47 + kBottom;
constexpr double kOuterRadius = 12;
constexpr Colour kOutside{6, 10, 26};

// The title band behind the window caption.
constexpr int kBandLeft = 12;
constexpr int kBandRightGap = 50;  // from the right edge; the close box lies beyond
constexpr int kBandTop = 12;
constexpr int kBandHeight = 28;

// The close box: 17 x 17 at (width - 42, 18).
constexpr int kCloseX = kWidth - 42;
constexpr int kCloseY = 18;
constexpr int kCloseSize = 17;

Colour FrameBody(int x, int y) {
    // The top band darkens downwards; the sides and the bottom darken towards the
    // window's inside, so they read as a raised rim.
    if (y < kTop) return Mix(Colour{46, 78, 146}, Colour{18, 34, 82}, y / double(kTop - 1));
    const int fromOutside = std::min({x, kWidth - 1 - x, kHeight - 1 - y});
    const int depth = y >= kHeight - kBottom ? kBottom : kLeft;
    return Mix(Colour{40, 68, 130}, Colour{18, 34, 82}, fromOutside / double(depth - 1));
}

void DrawCloseBox(Image& image) {
    const Mask box =
        RoundedRectMask(kCloseSize + 2, kCloseSize + 2, 0, 0, kCloseSize + 2, kCloseSize + 2, 4);
    FillMask(image, box, kCloseX - 1, kCloseY - 1, Colour{10, 14, 30});
    const Mask rim = RoundedRectMask(kCloseSize, kCloseSize, 0, 0, kCloseSize, kCloseSize, 3.5);
    FillMaskGradient(image, rim, kCloseX, kCloseY, kGoldLight, kGoldDark);
    const Mask inner =
        RoundedRectMask(kCloseSize, kCloseSize, 2, 2, kCloseSize - 4, kCloseSize - 4, 2.5);
    FillMaskGradient(image, inner, kCloseX, kCloseY, Colour{196, 60, 48}, Colour{112, 20, 20});
    Mask cross = CapsuleMask(kCloseSize, kCloseSize, {5.5, 5.5}, {11.5, 11.5}, 2.2);
    Unite(cross, CapsuleMask(kCloseSize, kCloseSize, {11.5, 5.5}, {5.5, 11.5}, 2.2));
    FillMask(image, cross, kCloseX, kCloseY, kCream);
}

Image PaintFrame() {
    Image frame(kWidth, kHeight, kOutside);
    const Mask outer = RoundedRectMask(kWidth, kHeight, 0, 0, kWidth, kHeight, kOuterRadius);
    FillMaskWith(frame, outer, 0, 0, [](int x, int y) { return FrameBody(x, y); });

    // Gold rim along the outside, with a dark line inside it.
    Mask rim = RoundedRectMask(kWidth, kHeight, 1, 1, kWidth - 2, kHeight - 2, kOuterRadius - 1);
    rim.Subtract(RoundedRectMask(kWidth, kHeight, 3, 3, kWidth - 6, kHeight - 6, kOuterRadius - 3),
                 0, 0);
    // Lit along the top; the same all along the sides so that the edge pieces repeat.
    FillMaskWith(frame, rim, 0, 0, [](int, int y) { return y <= 3 ? kGoldLight : kGold; });
    Mask dark = RoundedRectMask(kWidth, kHeight, 3, 3, kWidth - 6, kHeight - 6, kOuterRadius - 3);
    dark.Subtract(RoundedRectMask(kWidth, kHeight, 4, 4, kWidth - 8, kHeight - 8, kOuterRadius - 4),
                  0, 0);
    FillMask(frame, dark, 0, 0, Colour{8, 14, 36});

    // Title band: a sunken strip the caption is written on.
    const int bandWidth = kWidth - kBandRightGap - kBandLeft;
    const Mask band = RoundedRectMask(bandWidth, kBandHeight, 0, 0, bandWidth, kBandHeight, 6);
    FillMaskGradient(frame, band, kBandLeft, kBandTop, Colour{10, 20, 52}, Colour{26, 44, 96});
    Mask bandEdge = band;
    bandEdge.Subtract(
        RoundedRectMask(bandWidth, kBandHeight, 1, 1, bandWidth - 2, kBandHeight - 1, 5), 0, 0);
    FillMask(frame, bandEdge, kBandLeft, kBandTop, Colour{4, 8, 24}, 0.8);
    for (int x = kBandLeft + 6; x < kBandLeft + bandWidth - 6; ++x) {
        frame.Blend(x, kBandTop + kBandHeight, Colour{120, 150, 210}, 0.45);
    }

    // Inner rim around the content: three rings, the darkest touching it.
    const Rect content{kLeft, kTop, kWidth - kLeft - kRight, kHeight - kTop - kBottom};
    const Colour rings[3] = {Colour{8, 14, 36}, kGoldLight, Mix(kGold, kGoldDark, 0.3)};
    for (int e = 1; e <= 3; ++e) {
        const Colour c = rings[e - 1];
        const int left = content.x - e, right = content.Right() - 1 + e;
        const int top = content.y - e, bottom = content.Bottom() - 1 + e;
        for (int x = left; x <= right; ++x) {
            frame.Set(x, top, c);
            frame.Set(x, bottom, c);
        }
        for (int y = top; y <= bottom; ++y) {
            frame.Set(left, y, c);
            frame.Set(right, y, c);
        }
    }

    // Small gold studs in the four corners.
    for (const Vec2 stud : {Vec2{11.5, kHeight - 12.5}, Vec2{kWidth - 11.5, kHeight - 12.5}}) {
        const Mask disc = DiscMask(kWidth, kHeight, stud, 3.2);
        FillMask(frame, disc, 0, 0, kGoldDark);
        FillMask(frame, DiscMask(kWidth, kHeight, {stud.x - 0.6, stud.y - 0.6}, 2.0), 0, 0,
                 kGoldLight);
    }

    DrawCloseBox(frame);
    return frame;
}

}  // namespace

std::array<Image, 8> MakeFramePieces() {
    const Image frame = PaintFrame();
    const int bottomY = kHeight - kBottom;
    return {
        frame.Crop(Rect{0, 0, 24, 47}),                  // 0 top-left
        frame.Crop(Rect{kWidth - 23, kTop, 23, 47}),     // 1 right edge
        frame.Crop(Rect{24, 0, 135, 47}),                // 2 top edge
        frame.Crop(Rect{kWidth - 135, 0, 135, 47}),      // 3 top-right with close box
        frame.Crop(Rect{0, bottomY, 23, 24}),            // 4 bottom-left
        frame.Crop(Rect{23, bottomY, 159, 24}),          // 5 bottom edge
        frame.Crop(Rect{kWidth - 23, bottomY, 23, 24}),  // 6 bottom-right
        frame.Crop(Rect{0, kTop, 23, 47}),               // 7 left edge
    };
}

}  // namespace k3::assets::launcher_art
