#include <algorithm>
#include <cmath>

#include "assets/common/draw.h"
#include "assets/pictures/boards.h"
#include "assets/pictures/menu_pieces.h"
#include "assets/pictures/themes.h"
#include "shared/layout/data_files.h"
#include "shared/layout/screen.h"

namespace k3::assets::pictures {

// Logo n: a medallion with the theme's emblem and its name on a plaque, on black (the
// main menu screen around it is black). Every logo has the same medallion. The width
// follows the logo's place so that its middle lies under the title lettering's
// (layout::screen::LogoWidth) where that leaves room for the medallion; the places far
// to the right (SPACE, XMAS) get a wider picture whose middle lies a little right of it.
Image BuildLogo(const FontSet& fonts, int logo, const SheetLabels& words) {
    const BoardTheme& t = BoardThemeOf(logo);
    const double r = 108;
    const int w = std::max(layout::screen::LogoWidth(logo), 238);  // the plaque is 230 wide
    const Vec2 c{w / 2.0, r + 10};
    const Rect plaque{std::max(4, w / 2 - 115), static_cast<int>(c.y + r) + 8, std::min(w - 8, 230),
                      44};
    const int h = plaque.Bottom() + 22;
    Image image(w, h, kBlack);
    FillMask(image, DiscMask(w, h, c, r + 3), 0, 0, house::Ink);
    FillMaskGradient(image, DiscMask(w, h, c, r), 0, 0, house::GoldLight, house::GoldDark);
    FillMask(image, DiscMask(w, h, c, r - 8), 0, 0, house::Ink);
    FillMaskWith(image, DiscMask(w, h, c, r - 10), 0, 0, [&](int x, int y) {
        const double d = std::hypot(x - c.x, y - c.y) / r;
        return AvoidBlackKey(Mix(Mix(t.mid, t.light, 0.25), t.deep, std::clamp(d, 0.0, 1.0)));
    });
    // Small stars around the ring.
    for (int k = 0; k < 12; ++k) {
        const double a = k * 30 * 3.14159265 / 180;
        const Vec2 p{c.x + (r - 4) * std::cos(a), c.y + (r - 4) * std::sin(a)};
        FillMask(image, DiscMask(w, h, p, 2.2), 0, 0, house::GoldLight);
    }
    // The emblem: the first motif of the theme's own tile set.
    const int tileSet = logo <= 8 ? logo : logo == 9 ? 14 : 15;
    const char32_t motif = TileSetThemeOf(tileSet).motifs[0];
    const RenderedGlyph probe = fonts.symbols.Render(motif, 100);
    const Rect ink = probe.mask.InkBox(0.1f);
    if (!ink.Empty()) {
        const double size = 100.0 * 130 * (r / 108) / std::max(ink.w, ink.h);
        const RenderedGlyph g = fonts.symbols.Render(motif, size);
        const Rect gi = g.mask.InkBox(0.1f);
        InkStyle s;
        s.fillTop = Lighten(t.light, 0.5);
        s.fillBottom = t.accent;
        s.outline = Darken(t.deep, 0.5);
        s.outlineWidth = 2.0;
        s.shadowOffset = {3, 4};
        s.shadow = Colour{0, 0, 8};
        s.shadowOpacity = 0.6;
        DrawInk(image, g.mask, static_cast<int>(c.x) - gi.w / 2 - gi.x,
                static_cast<int>(c.y) - gi.h / 2 - gi.y, s);
    }
    // Name plaque.
    DrawHousePanel(image, plaque, true, 10);
    InkStyle title = TitleInk();
    title.hardEdge = 0.35f;
    DrawTextInBox(image, fonts.serif, (*words.designNames)[static_cast<std::size_t>(logo - 1)],
                  Rect{plaque.x + 10, plaque.y + 4, plaque.w - 20, plaque.h - 8},
                  TextLayout{20, 3, 1}, title);
    return image;
}

}  // namespace k3::assets::pictures
