#include "assets/pictures/stones.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "assets/common/colour_vision.h"
#include "assets/common/draw.h"
#include "shared/layout/data_files.h"
#include "shared/stones.h"

namespace k3::assets::pictures {
namespace {

constexpr int kSize = layout::files::CellSize;
constexpr int kFace = kBandWidth + 1;  // the face starts inside band and rim

// The six colours stay apart for players with a colour-vision deficiency: every pair is
// at least 30 CIELAB units apart in normal vision and in simulated deuteranopia,
// protanopia and tritanopia (measured on the drawn stones by the tests). Red-green
// blindness leaves mostly lightness and the blue-yellow axis, so the lightness rises in
// clear steps: 3 blue, 1 red, 4 green, 5 purple, 6 orange, 2 yellow; the red is deep and
// the green light, so the two never meet.
constexpr std::array<Colour, 6> kColours{{
    {175, 35, 8},     // 1 red
    {255, 248, 3},    // 2 yellow
    {0, 42, 159},     // 3 blue
    {63, 156, 99},    // 4 green
    {183, 122, 230},  // 5 purple
    {255, 168, 75},   // 6 orange
}};
constexpr Colour kGrey{150, 150, 156};
constexpr Colour kEdgeDark{28, 24, 30};

enum class Side { Top, Bottom, Left, Right };

// The band of one side: a trapezoid from the outer edge to the face, mitred at the corners.
std::vector<Vec2> BandPolygon(Side side, int band) {
    const double o = 1, i = band + 1, e = kSize - 1, f = kSize - band - 1;
    switch (side) {
        case Side::Top:
            return {{o, o}, {e, o}, {f, i}, {i, i}};
        case Side::Bottom:
            return {{o, e}, {e, e}, {f, f}, {i, f}};
        case Side::Left:
            return {{o, o}, {i, i}, {i, f}, {o, e}};
        case Side::Right:
            return {{e, o}, {f, i}, {f, f}, {e, e}};
    }
    return {};
}

// The band shapes are the same for every stone: drawn once per side and width (and
// generator thread).
const Mask& BandMask(Side side, int bandWidth) {
    thread_local std::map<std::pair<int, int>, Mask> cache;  // per generator thread
    const auto key = std::make_pair(static_cast<int>(side), bandWidth);
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.emplace(key, PolygonMask(kSize, kSize, BandPolygon(side, bandWidth))).first;
    return it->second;
}

// The mark of colour c (1..6) at the middle of a band, drawn as a shape centred at
// (cx, cy) that fills most of the band's width, so it reads at stone size at a glance;
// horizontal tells whether the band runs left to right.
Mask ColourMark(int c, double cx, double cy, bool horizontal) {
    auto along = [&](double a, double b) {  // a along the band, b across it
        return horizontal ? Vec2{cx + a, cy + b} : Vec2{cx + b, cy + a};
    };
    switch (c) {
        case 1:
            return DiscMask(kSize, kSize, {cx, cy}, 2.7);  // one dot
        case 2: {                                          // two dots
            Mask m = DiscMask(kSize, kSize, along(-4.5, 0), 2.4);
            Unite(m, DiscMask(kSize, kSize, along(4.5, 0), 2.4));
            return m;
        }
        case 3:
            return CapsuleMask(kSize, kSize, along(-7, 0), along(7, 0), 3.4);  // bar
        case 4: {                                                              // three dots
            Mask m = DiscMask(kSize, kSize, along(-6.5, 0), 2.2);
            Unite(m, DiscMask(kSize, kSize, {cx, cy}, 2.2));
            Unite(m, DiscMask(kSize, kSize, along(6.5, 0), 2.2));
            return m;
        }
        case 5:
            return RingMask(kSize, kSize, {cx, cy}, 2.4, 1.6);  // ring
        case 6: {                                               // cross
            Mask m = CapsuleMask(kSize, kSize, along(-2.6, -2.6), along(2.6, 2.6), 2.0);
            Unite(m, CapsuleMask(kSize, kSize, along(-2.6, 2.6), along(2.6, -2.6), 2.0));
            return m;
        }
        default:
            return Mask(kSize, kSize);
    }
}

// Paints one side band in colour value c (1..6 or grey) with its bevel and mark.
void DrawBand(Image& stone, Side side, int c, int bandWidth) {
    const Colour base = StoneColour(c);
    const bool lit = side == Side::Top || side == Side::Left;
    const Mask& band = BandMask(side, bandWidth);
    const bool horizontal = side == Side::Top || side == Side::Bottom;
    FillMaskWith(stone, band, 0, 0, [&](int x, int y) {
        // Across the band: lighter at its outer edge on lit sides, darker on shaded sides.
        const double across = horizontal ? (side == Side::Top ? y : kSize - 1 - y)
                                         : (side == Side::Left ? x : kSize - 1 - x);
        const double t = std::clamp((across - 1) / (bandWidth - 1.0), 0.0, 1.0);
        Colour col = lit ? Mix(Lighten(base, 0.22), base, t) : Mix(Darken(base, 0.2), base, t);
        if (c == rules::GREY && ((x + y) / 2) % 3 == 0) col = Lighten(col, 0.18);  // grey hatch
        return col;
    });
    if (c < 1 || c > 6) return;
    const double mid = kSize / 2.0;
    const double centre = 1 + std::min(bandWidth, kBandWidth + 2) / 2.0;
    const Vec2 at = side == Side::Top      ? Vec2{mid, centre}
                    : side == Side::Bottom ? Vec2{mid, kSize - centre}
                    : side == Side::Left   ? Vec2{centre, mid}
                                           : Vec2{kSize - centre, mid};
    // Dark or light, whichever stands out more from the band.
    constexpr Colour kDarkMark{40, 30, 30}, kLightMark{255, 255, 244};
    const Colour markColour =
        ContrastRatio(base, kDarkMark) >= ContrastRatio(base, kLightMark) ? kDarkMark : kLightMark;
    // The same for every stone; one copy per generator thread.
    thread_local std::map<std::tuple<int, int, int>, Mask> marks;
    const auto key = std::make_tuple(c, static_cast<int>(side), bandWidth);
    auto it = marks.find(key);
    if (it == marks.end()) it = marks.emplace(key, ColourMark(c, at.x, at.y, horizontal)).first;
    FillMask(stone, it->second, 0, 0, markColour);
}

// Outer rim, four bands, face. Returns the stone with an empty face.
Image StoneBase(const std::array<int, 4>& sides /* top, bottom, left, right */,
                const FaceStyle& face, int bandWidth = kBandWidth) {
    Image stone(kSize, kSize, kEdgeDark);
    DrawBand(stone, Side::Top, sides[0], bandWidth);
    DrawBand(stone, Side::Bottom, sides[1], bandWidth);
    DrawBand(stone, Side::Left, sides[2], bandWidth);
    DrawBand(stone, Side::Right, sides[3], bandWidth);
    const int inset = bandWidth + 1;
    const Rect faceRect{inset, inset, kSize - 2 * inset, kSize - 2 * inset};
    stone.FillRect(faceRect, face.rim);
    VerticalGradient(stone, Rect{faceRect.x + 1, faceRect.y + 1, faceRect.w - 2, faceRect.h - 2},
                     face.top, face.bottom);
    return stone;
}

// A motif prepared for drawing: its strokes and, for line art, the closed inside.
struct MotifShape {
    Mask ink;     // glyph coverage at the final size
    Mask inside;  // line art only: the area enclosed by the strokes
    Mask lines;   // inner lines drawn light over a dark solid motif (may be empty)
    bool lineArt = false;
};

// The glyph scaled so its ink fits box x box pixels, centred in a mask of that size.
Mask FittedGlyph(const GlyphRasteriser& symbols, char32_t c, int box) {
    const double probe = 48;
    const Rect ink = symbols.Render(c, probe).mask.InkBox(0.08f);
    Mask out(box, box);
    if (ink.Empty()) return out;
    const RenderedGlyph fitted = symbols.Render(c, probe * box / std::max(ink.w, ink.h));
    const Rect fink = fitted.mask.InkBox(0.08f);
    Unite(out, fitted.mask, (box - fink.w) / 2 - fink.x, (box - fink.h) / 2 - fink.y);
    return out;
}

// The mask averaged down by factor x factor pixels.
Mask Downsampled(const Mask& hi, int factor) {
    Mask out(hi.width() / factor, hi.height() / factor);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            float sum = 0;
            for (int sy = 0; sy < factor; ++sy)
                for (int sx = 0; sx < factor; ++sx) sum += hi.Get(x * factor + sx, y * factor + sy);
            out.Set(x, y, sum / static_cast<float>(factor * factor));
        }
    return out;
}

// Decides between line art and solid symbol at four times the size, where strokes are
// clean: line art encloses more area than its strokes cover; solid symbols enclose
// little (only holes such as spots). The strokes are then made bolder at that size, so
// thin signs (the zodiac's) and the lines of line art still read at stone size, and
// everything is averaged down to the final size.
MotifShape PrepareMotif(const GlyphRasteriser& symbols, char32_t c, int box, bool bolderLines) {
    constexpr int kHi = 4;
    constexpr int kPad = 2;
    MotifShape shape;
    const Mask hi = FittedGlyph(symbols, c, box * kHi).Padded(kPad * kHi);
    const Mask outside = ReachableFromBorder(hi.Dilated(2.0), 0.5f);
    double inkArea = 0, enclosed = 0;
    for (int y = 0; y < hi.height(); ++y)
        for (int x = 0; x < hi.width(); ++x) {
            const bool ink = hi.Get(x, y) >= 0.5f;
            inkArea += ink;
            enclosed += !ink && outside.Get(x, y) == 0;
        }
    shape.lineArt = enclosed > 0.5 * inkArea;
    // Half a pixel more on each side for solid signs, a quarter for the lines of line art
    // (unless the light fill between them must keep its room).
    shape.ink = Downsampled(
        shape.lineArt ? (bolderLines ? hi.Dilated(1.0) : hi) : hi.Dilated(2.0), kHi);
    if (!shape.lineArt) return shape;
    Mask inside(hi.width(), hi.height());
    for (int y = 0; y < hi.height(); ++y)
        for (int x = 0; x < hi.width(); ++x) inside.Set(x, y, outside.Get(x, y) > 0 ? 0.0f : 1.0f);
    shape.inside = Downsampled(inside, kHi);
    return shape;
}

// The colour of the same hue raised to at least the given lightness (0..255).
Colour LiftedTo(Colour c, double lightness) {
    const double l = Lightness(c);
    if (l >= lightness) return c;
    return Lighten(c, (lightness - l) / (255 - l));
}

// Which ink a motif gets (see MotifSides).
enum class Ink { Tint, Light, Dark };

Ink InkOf(const TileSetTheme& theme, int motif) {
    if (theme.sides == MotifSides::LightAndDark) return motif <= 6 ? Ink::Light : Ink::Dark;
    return Ink::Tint;
}

// The colour of the same hue lowered to at most the given lightness (0..255).
Colour LoweredTo(Colour c, double lightness) {
    const double l = Lightness(c);
    return l <= lightness ? c : Darken(c, (l - lightness) / l);
}

// A yellow deepened evenly turns mustard; the motifs of yellow stones are filled with a
// clear golden yellow instead, a little deeper than the stone, their dark outline keeping
// them apart from the light face.
constexpr Colour kYellowMotifFill{255, 204, 0};

// The fill of a tinted motif: the stone's own colour, lifted where it is so dark that
// the dark inner lines of line art would vanish in it, and deepened where it is so light
// (orange) that the motif's shape would melt into the light face; yellow see above.
Colour MotifFill(Colour colour) {
    if (colour == Rgb565Safe(kColours[1])) return Rgb565Safe(kYellowMotifFill);
    return LoweredTo(LiftedTo(colour, 120), 165);
}

// Draws a motif in the given colour with (x, y) the top-left of its padded masks: line
// art is filled and its strokes drawn dark (its outer strokes outline it); solid symbols
// are filled and get a hard dark outline. So every motif stands out from the light face
// (at least 3:1) whatever the stone's colour, the light yellow included; the two sides
// of a LightAndDark set are a pale fill with dark lines against a deep shade of the
// stone's colour with light lines.
void DrawMotif(Image& image, const MotifShape& m, int x, int y, Colour colour, Ink ink) {
    Colour top = Lighten(MotifFill(colour), 0.25);
    Colour bottom = Darken(MotifFill(colour), 0.08);
    if (ink == Ink::Light) {
        top = LiftedTo(Lighten(colour, 0.6), 230);
        bottom = LiftedTo(Lighten(colour, 0.45), 205);
    } else if (ink == Ink::Dark) {
        top = Darken(colour, 0.65);
        bottom = Darken(colour, 0.8);
    }
    if (m.lineArt) {
        // The outer strokes are the outline.
        FillMask(image, m.inside, x + 1, y + 2, Colour{60, 50, 40}, 0.35);
        FillMaskGradient(image, m.inside, x, y, top, bottom);
        FillMask(image, m.ink, x, y, kEdgeDark);
    } else {
        const Mask outline = m.ink.Dilated(1.5);
        FillMask(image, outline, x + 1, y + 2, Colour{60, 50, 40}, 0.35);
        FillMask(image, outline, x, y, kEdgeDark);
        FillMaskGradient(image, m.ink, x, y, top, bottom);
        if (!m.lines.Empty()) FillMask(image, m.lines, x, y, LiftedTo(Lighten(colour, 0.6), 225));
    }
}

// Faces of the stars, the joker and the triple star: a deep blue night with gold.
void DrawStarFace(Image& stone, const std::vector<Vec2>& centres, double outer) {
    const Rect face{kFace, kFace, kSize - 2 * kFace, kSize - 2 * kFace};
    VerticalGradient(stone, face, Colour{24, 34, 92}, Colour{8, 12, 40});
    for (int i = 0; i < 14; ++i) {  // a few faint background stars
        const int sx = face.x + static_cast<int>(Hash01(i, 1, 77) * face.w);
        const int sy = face.y + static_cast<int>(Hash01(i, 2, 77) * face.h);
        stone.Blend(sx, sy, Colour{200, 210, 255}, 0.6);
    }
    for (const Vec2& c : centres) {
        const Mask star = PolygonMask(kSize, kSize, StarPoints(c, 5, outer, outer * 0.45));
        FillMask(stone, star.Dilated(1.0), 0, 0, Colour{90, 50, 10});
        FillMaskWith(stone, star, 0, 0, [&](int, int py) {
            return Mix(Colour{255, 250, 200}, Colour{240, 170, 30},
                       std::clamp((py - (c.y - outer)) / (2 * outer), 0.0, 1.0));
        });
    }
}

Image StarStone(const std::vector<Vec2>& centres, double outer) {
    Image stone(kSize, kSize, kEdgeDark);
    const Mask frame = RoundedRectMask(kSize, kSize, 1, 1, kSize - 2, kSize - 2, 3);
    FillMaskGradient(stone, frame, 0, 0, Colour{250, 220, 120}, Colour{160, 110, 30});
    DrawStarFace(stone, centres, outer);
    return stone;
}

Image JokerStone(const FaceStyle& face) {
    Image stone = StoneBase({rules::GREY, rules::GREY, rules::GREY, rules::GREY}, face);
    // A wheel of the six colours: this stone fits every colour and every motif.
    const Vec2 c{kSize / 2.0, kSize / 2.0};
    const double pi = std::acos(-1.0);
    for (int k = 0; k < 6; ++k) {
        const double a0 = (k * 60 - 90) * pi / 180, a1 = ((k + 1) * 60 - 90) * pi / 180;
        std::vector<Vec2> wedge{c};
        for (int s = 0; s <= 8; ++s) {
            const double a = a0 + (a1 - a0) * s / 8;
            wedge.push_back({c.x + 14 * std::cos(a), c.y + 14 * std::sin(a)});
        }
        FillMask(stone, PolygonMask(kSize, kSize, wedge), 0, 0, kColours[k]);
    }
    FillMask(stone, RingMask(kSize, kSize, c, 14, 1.6), 0, 0, kEdgeDark);
    FillMask(stone, DiscMask(kSize, kSize, c, 6.5), 0, 0, Colour{255, 255, 250});
    FillMask(stone, RingMask(kSize, kSize, c, 6.5, 1.2), 0, 0, kEdgeDark);
    return stone;
}

Image SpecialStone(const rules::TStone& s, const FaceStyle& face) {
    Image stone = StoneBase({s.TopColour, s.BottomColour, s.LeftColour, s.RightColour}, face,
                            kSpecialBandWidth);
    // No motif: a small four-pointed emblem pointing at the four sides.
    const Vec2 c{kSize / 2.0, kSize / 2.0};
    const Mask emblem = PolygonMask(kSize, kSize, StarPoints(c, 4, 8, 2.6, 0));
    FillMask(stone, emblem.Dilated(1.0), 0, 0, face.rim, 0.7);
    FillMaskGradient(stone, emblem, 0, 0, Lighten(face.top, 0.5), Darken(face.bottom, 0.15));
    return stone;
}

constexpr int kMotifBox = kSize - 2 * kFace - 4;

// The motif of a tile set ready for drawing. The dark side of a LightAndDark set takes
// the inner lines of its light twin (motif m - 6), kept where they lie well inside its
// own solid shape.
MotifShape PrepareSetMotif(const GlyphRasteriser& symbols, const TileSetTheme& theme, int motif) {
    const auto code = [&](int m) { return theme.motifs[static_cast<std::size_t>(m - 1)]; };
    // Two-sided sets are told apart by the brightness of their fills: their lines stay thin.
    const bool bolderLines = theme.sides != MotifSides::LightAndDark;
    MotifShape shape = PrepareMotif(symbols, code(motif), kMotifBox, bolderLines);
    if (InkOf(theme, motif) != Ink::Dark) return shape;
    const MotifShape twin = PrepareMotif(symbols, code(motif - 6), kMotifBox, bolderLines);
    Mask outside(shape.ink.width(), shape.ink.height());
    for (int y = 0; y < outside.height(); ++y)
        for (int x = 0; x < outside.width(); ++x) outside.Set(x, y, 1.0f - shape.ink.Get(x, y));
    const Mask nearOutside = outside.Dilated(1.5);
    shape.lines = twin.ink;
    for (int y = 0; y < shape.lines.height(); ++y)
        for (int x = 0; x < shape.lines.width(); ++x)
            shape.lines.Set(x, y, shape.lines.Get(x, y) * (1.0f - nearOutside.Get(x, y)));
    return shape;
}

Image NormalStone(const TileSetTheme& theme, const MotifShape& shape, int colour, int motif) {
    Image stone = StoneBase({colour, colour, colour, colour}, theme.face);
    // The motif masks carry a 2-pixel border, so this centres the motif box in the face.
    DrawMotif(stone, shape, kFace, kFace, StoneColour(colour), InkOf(theme, motif));
    return stone;
}

}  // namespace

Colour StoneColour(int c) {
    if (c >= 1 && c <= 6) return Rgb565Safe(kColours[static_cast<std::size_t>(c - 1)]);
    return Rgb565Safe(kGrey);
}

Image DrawNormalStone(const FontSet& fonts, int tileSet, int colour, int motif) {
    const TileSetTheme& theme = TileSetThemeOf(tileSet);
    return NormalStone(theme, PrepareSetMotif(fonts.symbols, theme, motif), colour, motif);
}

Image DrawBlankStone(int tileSet, int colour) {
    return StoneBase({colour, colour, colour, colour}, TileSetThemeOf(tileSet).face);
}

Image BuildTileSheet(const FontSet& fonts, int tileSet) {
    const TileSetTheme& theme = TileSetThemeOf(tileSet);
    Image sheet(layout::files::TileSheetWidth, layout::files::TileSheetHeight);
    for (int motif = 1; motif <= 12; ++motif) {
        const MotifShape shape = PrepareSetMotif(fonts.symbols, theme, motif);
        for (int colour = 1; colour <= 6; ++colour) {
            const Rect cell = layout::files::StoneCell((colour - 1) * 12 + motif - 1);
            sheet.Paste(NormalStone(theme, shape, colour, motif), cell.x, cell.y);
        }
    }
    return sheet;
}

Image BuildSpecialSheet(const FontSet&, int which) {
    const FaceStyle& face = SpecialFace(which);
    Image sheet(layout::files::TileSheetWidth, layout::files::TileSheetHeight);
    const double mid = kSize / 2.0;
    for (int id = rules::STAR; id <= rules::LAST_SPECIAL; ++id) {
        Image stone;
        if (id == rules::STAR) {
            stone = StarStone({{mid, mid + 1}}, 15);
        } else if (id == rules::JOKER) {
            stone = JokerStone(face);
        } else if (id == rules::TRIPLE_STAR) {
            stone = StarStone({{mid - 11, mid}, {mid, mid}, {mid + 11, mid}}, 6.5);
        } else if (id == rules::TRIPLE_STAR_VERTICAL) {
            stone = StarStone({{mid, mid - 11}, {mid, mid}, {mid, mid + 11}}, 6.5);
        } else {
            stone = SpecialStone(rules::StoneTable()[static_cast<std::size_t>(id)], face);
        }
        const Rect cell = layout::files::StonePictureCell(id);
        sheet.Paste(stone, cell.x, cell.y);
    }
    return sheet;
}

}  // namespace k3::assets::pictures
