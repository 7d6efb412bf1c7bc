#include "assets/pictures/boards.h"

#include <algorithm>
#include <cmath>

#include "assets/common/draw.h"
#include "assets/pictures/board_panel.h"
#include "assets/pictures/menu_pieces.h"
#include "assets/pictures/themes.h"
#include "shared/layout/screen.h"

namespace k3::assets::pictures {
namespace {

namespace screen = layout::screen;
constexpr double kPi = 3.14159265358979;

// The background pattern of design n at (x, y).
Colour Texture(int design, const BoardTheme& t, int x, int y) {
    const unsigned seed = t.seed;
    switch (design) {
        case 1: {  // DIEREN: dappled savannah greens with warm patches
            const double n = FractalNoise(x, y, 90, 4, seed);
            const double spots = FractalNoise(x * 1.3, y, 28, 2, seed + 7);
            Colour c = Mix(t.deep, t.mid, n);
            if (spots > 0.62) c = Mix(c, t.accent2, (spots - 0.62) * 2.0);
            return c;
        }
        case 2: {  // KLASSIEK: dark wood grain
            const double ring = std::sin((y + FractalNoise(x, y * 0.3, 70, 3, seed) * 60) * 0.35);
            const double n = FractalNoise(x * 0.25, y * 4, 40, 3, seed + 3);
            return Mix(t.deep, t.mid, 0.35 + 0.35 * ring * ring + 0.3 * n);
        }
        case 3: {  // BOUWKUNST: marble
            const double v = std::sin((x + y * 0.6) * 0.02 + FractalNoise(x, y, 120, 5, seed) * 9);
            return Mix(t.mid, t.light, 0.5 + 0.5 * v * std::fabs(v));
        }
        case 4:    // ASTRO: deep night with stars
        case 6: {  // SPACE: stars and a coloured nebula
            Colour c = Mix(t.deep, t.mid, FractalNoise(x, y, 160, 4, seed) * 0.8);
            if (design == 6) {
                const double neb = FractalNoise(x + 400, y, 140, 5, seed + 9);
                if (neb > 0.55) c = Mix(c, t.accent2, (neb - 0.55) * 1.6);
            }
            const double h = Hash01(x, y, seed + 1);
            if (h > 0.9975) c = Mix(c, t.light, 0.5 + 0.5 * Hash01(x, y, seed + 2));
            return c;
        }
        case 5: {  // AVALON: soft mist over a deep violet
            const double n = FractalNoise(x, y, 110, 5, seed);
            const double m = FractalNoise(x + 300, y + 200, 60, 3, seed + 5);
            return Mix(Mix(t.deep, t.mid, n), t.accent2, std::max(0.0, m - 0.55) * 1.4);
        }
        case 7: {  // COCKTAILS: neon stripes on a dark bar
            const double stripe = std::fmod(x + y * 0.8 + 1000, 90.0);
            Colour c = Mix(t.deep, t.mid, FractalNoise(x, y, 100, 3, seed) * 0.8);
            if (stripe < 4) c = Mix(c, t.accent, 0.45);
            if (stripe > 45 && stripe < 47) c = Mix(c, t.light, 0.35);
            return c;
        }
        case 8: {  // PLANTEN: leafy greens
            const double n = FractalNoise(x, y, 50, 4, seed);
            const double leaf = std::sin(x * 0.05 + std::sin(y * 0.03) * 3) * std::cos(y * 0.04);
            return Mix(Mix(t.deep, t.mid, n), t.light, std::max(0.0, leaf - 0.6) * 1.2);
        }
        case 9: {  // XMAS: red velvet with snow flakes
            Colour c = Mix(t.deep, t.mid, FractalNoise(x, y, 80, 4, seed));
            if (Hash01(x / 3, y / 3, seed + 4) > 0.992) c = Mix(c, t.light, 0.85);
            return c;
        }
        default: {  // GOLD: black with a gold damask lattice
            const double a = std::sin(x * 0.06) * std::sin(y * 0.06);
            const double b = std::sin((x + y) * 0.045) * std::sin((x - y) * 0.045);
            const double v = std::fabs(a + b);
            Colour c = Mix(t.deep, t.mid, FractalNoise(x, y, 90, 3, seed) * 0.6);
            if (v > 1.3) c = Mix(c, t.accent, std::min(1.0, (v - 1.3) * 2.5));
            return c;
        }
    }
}

// The field artwork: a recessed square of the theme's colours with a soft pattern and,
// faintly, one of the theme's motifs.
void FieldSlot(Image& board, const BoardTheme& t, const Mask& motif, const Rect& f) {
    for (int y = 0; y < f.h; ++y)
        for (int x = 0; x < f.w; ++x) {
            const double n = FractalNoise(f.x + x, f.y + y, 18, 2, t.seed + 31);
            Colour c = Mix(Darken(t.mid, 0.35), Mix(t.mid, t.light, 0.2), 0.35 + 0.4 * n);
            const double edge = std::min({x, y, f.w - 1 - x, f.h - 1 - y});
            if (edge < 3) {
                const bool shadow = x < 3 || y < 3;  // recessed: shade top and left
                c = shadow ? Darken(c, 0.45 - edge * 0.1) : Lighten(c, 0.2 - edge * 0.05);
            }
            board.Set(f.x + x, f.y + y, AvoidBlackKey(c));
        }
    FillMask(board, motif, f.x + (f.w - motif.width()) / 2, f.y + (f.h - motif.height()) / 2,
             Mix(t.light, t.accent, 0.5), 0.13);
}

// The theme's motifs (of its own tile set) as small masks for the field artwork.
std::vector<Mask> FieldMotifs(const FontSet& fonts, int design) {
    const int tileSet = design <= 8 ? design : design == 9 ? 14 : 15;
    std::vector<Mask> masks;
    for (char32_t c : TileSetThemeOf(tileSet).motifs) {
        const Rect ink = fonts.symbols.Render(c, 40).mask.InkBox(0.1f);
        const double size = ink.Empty() ? 30 : 40.0 * 30 / std::max(ink.w, ink.h);
        const RenderedGlyph g = fonts.symbols.Render(c, size);
        const Rect fitted = g.mask.InkBox(0.1f);
        Mask m(32, 32);
        Unite(m, g.mask, (32 - fitted.w) / 2 - fitted.x, (32 - fitted.h) / 2 - fitted.y);
        masks.push_back(m);
    }
    return masks;
}

}  // namespace

Image BuildBoardBackground(const FontSet& fonts, int design) {
    const BoardTheme& t = BoardThemeOf(design);
    Image board(screen::Width, screen::Height);
    for (int y = 0; y < screen::Height; ++y)
        for (int x = 0; x < screen::Width; ++x)
            board.Set(x, y, AvoidBlackKey(Texture(design, t, x, y)));
    // The board plate under the 96 fields, with a gold edge.
    const Rect plate{screen::FieldLeft - 9, screen::FieldTop - 9,
                     screen::FieldPitch * screen::BoardColumns - 3 + 18,
                     screen::FieldPitch * screen::BoardRows - 3 + 18};
    const Mask plateMask = RoundedRectMask(plate.w, plate.h, 0, 0, plate.w, plate.h, 9);
    FillMask(board, plateMask.Dilated(2.0), plate.x, plate.y, Colour{10, 8, 6}, 0.6);
    FillMaskGradient(board, plateMask, plate.x, plate.y, house::GoldLight, house::GoldDark);
    FillMaskGradient(board, RoundedRectMask(plate.w, plate.h, 4, 4, plate.w - 8, plate.h - 8, 6),
                     plate.x, plate.y, Darken(t.deep, 0.2), Darken(t.deep, 0.5));
    const std::vector<Mask> motifs = FieldMotifs(fonts, design);
    for (int r = 0; r < screen::BoardRows; ++r)
        for (int c = 0; c < screen::BoardColumns; ++c)
            FieldSlot(board, t, motifs[static_cast<std::size_t>((c + 5 * r) % 12)],
                      screen::FieldRect(c, r));
    return board;
}

Image BuildBoard(const Image& background, const FontSet& fonts, int design,
                 const SheetLabels& words) {
    Image board = background;
    DrawBoardPanel(board, fonts, BoardThemeOf(design), words);
    // The box where the clock is written (F6): the panel's face while the clock is off.
    DrawInset(board,
              Rect{screen::ClockArea.x + 2, screen::ClockArea.y + 1, screen::ClockArea.w - 4, 15},
              PanelFace(BoardThemeOf(design)));
    return board;
}

}  // namespace k3::assets::pictures
