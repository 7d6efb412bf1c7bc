#include "assets/pictures/font_strips.h"

#include <algorithm>
#include <cmath>

#include "assets/common/draw.h"
#include "shared/layout/fonts.h"

namespace k3::assets::pictures {
namespace {

using layout::fonts::FontStrip;

struct FontLook {
    double capHeight;
    int baseline;    // row of the baseline inside the strip
    int coreMargin;  // advance minus the width the letter body may take
    InkStyle style;
    bool keepTopRowBlack;  // the strip's top row is shared with a neighbouring region
};

// Letter bodies narrower than this share of their slot are centred instead of stretched.
constexpr double kMaxStretch = 1.25;

struct GlyphShape {
    Mask mask;
    int left = 0;  // mask column 0 relative to the start of the letter body
    int top = 0;   // mask row 0 relative to the baseline (rows above it)
};

// The letter at the given size, horizontally fitted to bodyWidth pixels of ink.
GlyphShape FittedLetter(const GlyphRasteriser& font, char32_t c, double size, int bodyWidth) {
    const RenderedGlyph probe = font.Render(c, size);
    const Rect ink = probe.mask.InkBox(0.1f);
    if (ink.Empty()) return {};
    double scale = double(bodyWidth) / ink.w;
    if (scale > kMaxStretch) scale = 1.0;
    const RenderedGlyph g = font.Render(c, size, scale);
    const Rect fitted = g.mask.InkBox(0.1f);
    GlyphShape shape;
    shape.mask = g.mask;
    // Centre the ink in the body.
    shape.left = (bodyWidth - fitted.w) / 2 - fitted.x;
    shape.top = g.top;
    return shape;
}

// Capital with a dieresis (Ä, Ü, Ö): the font's capital plus its dieresis placed one
// pixel above the capital, so the accent never reaches the strip's shared top row.
GlyphShape LetterWithDieresis(const GlyphRasteriser& font, char32_t base, double size,
                              int bodyWidth, const FontLook& look) {
    GlyphShape letter = FittedLetter(font, base, size, bodyWidth);
    const RenderedGlyph dots = font.Render(U'\u00A8', size, 0.95);
    const Rect dotsInk = dots.mask.InkBox(0.1f);
    if (letter.mask.Empty() || dotsInk.Empty()) return letter;
    const int capTop = static_cast<int>(std::lround(look.capHeight));  // rows above baseline
    const int minRow = look.keepTopRowBlack ? 2 : 1;                   // from the strip top
    const int room = look.baseline - capTop - 1 - minRow;  // rows free above the capital
    const int dotsHeight = std::min(dotsInk.h, std::max(1, room));
    // Build a taller mask holding both.
    const int extra = dotsHeight + 1;
    Mask combined(letter.mask.width(), letter.mask.height() + extra);
    Unite(combined, letter.mask, 0, extra);
    const int letterInkLeft = letter.mask.InkBox(0.1f).x;
    const int letterInkWidth = letter.mask.InkBox(0.1f).w;
    const int dotsX = letterInkLeft + (letterInkWidth - dotsInk.w) / 2 - dotsInk.x;
    // Place the dots so their ink ends one row above the capital's top.
    const int capTopInMask = extra + (letter.top - capTop);
    const int dotsY = capTopInMask - 1 - dotsHeight - dotsInk.y;
    for (int y = 0; y < dotsInk.h && y < dotsHeight; ++y)
        for (int x = 0; x < dots.mask.width(); ++x)
            combined.Max(dotsX + x, dotsY + dotsInk.y + y, dots.mask.Get(x, dotsInk.y + y));
    letter.mask = combined;
    letter.top += extra;
    return letter;
}

// Draws one font's glyphs into the sheet (second colour too where the font has one).
void DrawFont(Image& menu, const GlyphRasteriser& font, const FontStrip& strip,
              const FontLook& look, const InkStyle* secondColour) {
    const double size = font.SizeForCapHeight(look.capHeight);
    for (int g = 0; g < layout::fonts::GlyphCount; ++g) {
        if (g == layout::fonts::BlankGlyph) continue;
        const char32_t c = layout::fonts::GlyphCharacters[static_cast<std::size_t>(g)];
        const int body = strip.Advance(g) - look.coreMargin;
        GlyphShape shape;
        if (c == U'Ä' || c == U'Ü' || c == U'Ö') {
            const char32_t base = c == U'Ä' ? U'A' : c == U'Ü' ? U'U' : U'O';
            shape = LetterWithDieresis(font, base, size, body, look);
        } else {
            shape = FittedLetter(font, c, size, body);
        }
        for (int colour = 0; colour < (secondColour ? 2 : 1); ++colour) {
            const Rect cell = strip.Glyph(g, colour == 1);
            Image picture(cell.w, cell.h);
            const int bodyLeft = static_cast<int>(std::ceil(look.style.outlineWidth));
            DrawInk(picture, shape.mask, bodyLeft + shape.left, look.baseline - shape.top,
                    colour == 1 ? *secondColour : look.style,
                    look.baseline - static_cast<int>(std::lround(look.capHeight)), look.baseline);
            if (look.keepTopRowBlack) picture.FillRect(Rect{0, 0, cell.w, 1}, kBlack);
            menu.Paste(picture, cell.x, cell.y);
        }
    }
    // Columns shared by two neighbouring cells stay black, so each glyph copies clean.
    for (int colour = 0; colour < (secondColour ? 2 : 1); ++colour) {
        for (int g = 0; g < layout::fonts::GlyphCount; ++g) {
            for (int h = g + 1; h < layout::fonts::GlyphCount; ++h) {
                if (g == layout::fonts::BlankGlyph || h == layout::fonts::BlankGlyph) continue;
                const Rect shared =
                    geometry::Intersection(strip.Glyph(g, colour == 1), strip.Glyph(h, colour == 1));
                if (!shared.Empty()) menu.FillRect(shared, kBlack);
            }
        }
    }
}

InkStyle Style(Colour top, Colour bottom, double outline, Point shadow) {
    InkStyle s;
    s.fillTop = top;
    s.fillBottom = bottom;
    s.outline = Colour{22, 16, 40};
    s.outlineWidth = outline;
    s.shadow = Colour{10, 8, 24};
    s.shadowOffset = shadow;
    s.shadowOpacity = 1.0;
    s.hardEdge = outline > 0 ? 0.35f : 0.0f;
    return s;
}

}  // namespace

void DrawFontStrips(Image& menu, const FontSet& fonts) {
    using namespace layout::fonts;
    // Large: capitals 15 pixels high, baseline on row 20, outline and drop shadow in the
    // four extra columns of each picture.
    const FontLook large{15, 20, 2, Style({255, 255, 250}, {176, 204, 255}, 1.0, {2, 2}), true};
    DrawFont(menu, fonts.sans, Large, large, nullptr);
    FontLook heading = large;
    heading.style = Style({255, 244, 160}, {236, 140, 26}, 1.0, {2, 2});
    heading.keepTopRowBlack = false;
    DrawFont(menu, fonts.sans, LargeHeading, heading, nullptr);
    // Medium: capitals 11 high, outline only (pictures are as wide as the advance).
    const FontLook medium{11, 15, 2, Style({236, 242, 255}, {150, 182, 232}, 1.0, {0, 0}), false};
    const InkStyle mediumSecond = Style({255, 232, 120}, {232, 142, 40}, 1.0, {0, 0});
    DrawFont(menu, fonts.sans, Medium, medium, &mediumSecond);
    // Small: capitals 8 high, no outline (too small for one); its top row is shared.
    const FontLook small{8, 12, 1, Style({255, 250, 226}, {236, 226, 190}, 0.0, {0, 0}), true};
    DrawFont(menu, fonts.sans, Small, small, nullptr);
}

}  // namespace k3::assets::pictures
