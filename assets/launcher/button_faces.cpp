// Button faces: a rounded, glossy blue face with a gold rim, 185 x 49, drawn once
// and stretched by the launcher to every button size with fixed corners.
#include "assets/common/draw.h"
#include "assets/launcher/launcher_art.h"
#include "shared/launcher_data_names.h"

#include <cmath>

namespace k3::assets::launcher_art {
namespace {

constexpr int kWidth = 185;
constexpr int kHeight = 49;
constexpr double kRadius = 9.0;
constexpr Colour kKey{launcher::data_names::kButtonKeyRed, launcher::data_names::kButtonKeyGreen,
                      launcher::data_names::kButtonKeyBlue};

struct FaceColours {
    Colour top, bottom, rim, gloss;
    double glossStrength;
};

FaceColours ColoursOf(ButtonFace face) {
    switch (face) {
        case ButtonFace::Pressed:
            return {{22, 40, 92}, {58, 92, 158}, kGoldDark, {120, 150, 210}, 0.10};
        case ButtonFace::MouseOver:
            return {{96, 146, 220}, {34, 66, 140}, kGoldLight, {235, 245, 255}, 0.45};
        case ButtonFace::Disabled:
            return {{104, 110, 126}, {62, 66, 80}, {130, 124, 108}, {200, 200, 210}, 0.20};
        case ButtonFace::Normal:
        default:
            return {{70, 112, 186}, {20, 40, 98}, kGold, {220, 235, 255}, 0.35};
    }
}

}  // namespace

Image MakeButtonFace(ButtonFace face) {
    const FaceColours c = ColoursOf(face);
    Image image(kWidth, kHeight, kKey);

    // The silhouette has a hard edge (coverage 0.35) so that no key-coloured fringe
    // remains; a dark outline runs along it to keep the edge smooth to the eye.
    const Mask outer =
        RoundedRectMask(kWidth, kHeight, 0, 0, kWidth, kHeight, kRadius).Thresholded(0.35f);
    FillMask(image, outer, 0, 0, Colour{8, 14, 34});

    const Mask rim = RoundedRectMask(kWidth, kHeight, 1, 1, kWidth - 2, kHeight - 2, kRadius - 1);
    FillMaskGradient(image, rim, 0, 0, Lighten(c.rim, 0.35), Darken(c.rim, 0.35));

    const double inset = 3;
    const Mask body = RoundedRectMask(kWidth, kHeight, inset, inset, kWidth - 2 * inset,
                                      kHeight - 2 * inset, kRadius - inset);
    FillMaskWith(image, body, 0, 0, [&](int, int y) {
        const double t = (y - inset) / (kHeight - 2 * inset - 1);
        return Mix(c.top, c.bottom, std::clamp(t, 0.0, 1.0));
    });

    // Gloss on the upper half, fading downwards.
    const Mask gloss = RoundedRectMask(kWidth, kHeight, inset + 2, inset + 1,
                                       kWidth - 2 * inset - 4, kHeight / 2.0 - inset, kRadius - 4);
    for (int y = 0; y < kHeight; ++y) {
        const double fade = 1.0 - std::clamp((y - inset) / (kHeight / 2.0 - inset), 0.0, 1.0);
        for (int x = 0; x < kWidth; ++x) {
            const float a = gloss.Get(x, y);
            if (a > 0) image.Blend(x, y, c.gloss, a * c.glossStrength * (0.35 + 0.65 * fade));
        }
    }

    // Pressed faces look sunken: a shadow along the top inner edge.
    if (face == ButtonFace::Pressed) {
        for (int x = 5; x < kWidth - 5; ++x) {
            image.Blend(x, 4, kBlack, 0.45);
            image.Blend(x, 5, kBlack, 0.25);
        }
    }
    // Never a key-coloured pixel inside the face.
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (outer.Get(x, y) > 0 && image.Get(x, y) == kKey)
                image.Set(x, y, Colour{254, 0, 254});
        }
    }
    return image;
}

}  // namespace k3::assets::launcher_art
