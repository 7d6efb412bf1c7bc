// The wait window's picture (353 x 153): the title, a line saying that the game
// is being started, and a row of stones in the six colours.
#include "assets/common/draw.h"
#include "assets/common/glyph_rasteriser.h"
#include "assets/launcher/launcher_art.h"

#include <cmath>

namespace k3::assets::launcher_art {
namespace {
constexpr int kWidth = 353;
constexpr int kHeight = 153;
// These are the same six colours, in the same order, as the stones of the main window's picture.
constexpr Colour kStoneColours[6] = {{206, 64, 52},  {232, 184, 48}, {64, 164, 84},
                                     {64, 112, 214}, {156, 84, 186}, {44, 176, 196}};
}  // namespace

Image MakeWaitPicture(const std::string& boldFont, const std::string& regularFont,
                      const PictureWords& words) {
    Image image(kWidth, kHeight);
    // Each pixel gets a vertical gradient and a glow centred at (176.5, 50). The glow's distance
    // is stretched 1.6 times sideways and scaled by 170, and it mixes in at most half the light
    // blue, at the centre.
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            Colour c = Mix(Colour{26, 44, 102}, Colour{6, 10, 34}, y / double(kHeight - 1));
            const double d = std::hypot((x - kWidth / 2.0) / 1.6, y - 50.0) / 170.0;
            c = Mix(c, Colour{64, 108, 196}, std::pow(std::max(0.0, 1.0 - d), 2.0) * 0.5);
            image.Set(x, y, c);
        }
    }

    const GlyphRasteriser bold(boldFont);
    const GlyphRasteriser regular(regularFont);
    int baseline = 0;
    // Each line of words is drawn only if its font loaded. The stones and the rim are drawn either
    // way.
    if (bold.ok()) {
        const Mask title =
            bold.RenderLine(Utf32("KORVANE 3"), bold.SizeForCapHeight(30), 2, &baseline);
        const Rect ink = title.InkBox(0.05f);
        InkStyle gold;
        gold.fillTop = Colour{255, 240, 176};
        gold.fillBottom = Colour{196, 132, 36};
        gold.outline = Colour{40, 22, 6};
        gold.outlineWidth = 1.8;
        gold.shadowOffset = Point{2, 3};
        gold.shadowOpacity = 0.6;
        // The title is centred by its ink box with the baseline at y 58, so its 30-pixel capitals
        // reach up to about y 28.
        DrawInk(image, title, (kWidth - ink.w) / 2 - ink.x, 58 - baseline, gold, 28, 58);
    }
    if (regular.ok()) {
        const Mask line = regular.RenderLine(Utf32(words.waitLine),
                                             regular.SizeForCapHeight(10), 0.4, &baseline);
        const Rect ink = line.InkBox(0.05f);
        FillMask(image, line, (kWidth - ink.w) / 2 - ink.x, 88 - baseline, kCream);
    }

    // Six stones, as if laid one after the other.
    constexpr int kStone = 22;
    constexpr int kGap = 8;
    // Six 22-pixel stones with 8-pixel gaps span 172 pixels. (353 - 172) / 2 rounds down to 90, so
    // the row runs from x 90 to 261.
    const int rowLeft = (kWidth - (6 * kStone + 5 * kGap)) / 2;
    for (int i = 0; i < 6; ++i) {
        const int x = rowLeft + i * (kStone + kGap);
        const int y = 108;
        const Mask body = RoundedRectMask(kStone, kStone, 0, 0, kStone, kStone, 4);
        // A black copy at 50% opacity, offset (2, 3), is the stone's shadow. The darker body goes
        // on top, then the face inset 1.5 pixels.
        FillMask(image, body, x + 2, y + 3, kBlack, 0.5);
        FillMask(image, body, x, y, Darken(kStoneColours[i], 0.5));
        const Mask face = RoundedRectMask(kStone, kStone, 1.5, 1.5, kStone - 3, kStone - 3, 3);
        FillMaskWith(image, face, x, y, [&](int, int py) {
            return Mix(Lighten(kStoneColours[i], 0.3), Darken(kStoneColours[i], 0.2),
                       (py - y) / double(kStone));
        });
    }

    // Gold rim.
    for (int e = 0; e < 3; ++e) {
        const Colour c = e == 1 ? kGold : (e == 0 ? kGoldDark : Colour{4, 8, 24});
        for (int x = 0; x < kWidth; ++x) {
            image.Set(x, e, c);
            image.Set(x, kHeight - 1 - e, c);
        }
        for (int y = 0; y < kHeight; ++y) {
            image.Set(e, y, c);
            image.Set(kWidth - 1 - e, y, c);
        }
    }
    return image;
}

}  // namespace k3::assets::launcher_art
