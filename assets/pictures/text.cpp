/*
 * Renders UTF-8 text as a glyph mask sized so its capitals reach a requested height, and draws it
 * into a box. DrawTextInBox measures the line, narrows it if needed, renders it through SetText,
 * then places the mask by its ink box and hands it to DrawInk.
 */
#include "assets/pictures/text.h"

#include <algorithm>
#include <cmath>

namespace k3::assets::pictures {

Mask SetText(const GlyphRasteriser& font, const std::string& utf8, const TextLayout& layout,
             int* baseline) {
    const double size = font.SizeForCapHeight(layout.capHeight);
    return font.RenderLine(Utf32(utf8), size, layout.tracking, baseline, layout.scaleX);
}

void DrawTextInBox(Image& image, const GlyphRasteriser& font, const std::string& utf8,
                   const Rect& box, TextLayout layout, const InkStyle& style, Align align) {
    const double size = font.SizeForCapHeight(layout.capHeight);
    const double margin = 2 * style.outlineWidth + std::abs(style.shadowOffset.x);
    const double advance = font.LineAdvance(Utf32(utf8), size, layout.tracking, layout.scaleX);
    // The margin is the outline on both sides plus the sideways shadow. Too-wide text is squeezed,
    // never below half width: advance 200, margin 4 and box width 104 give scaleX × 0.5.
    if (advance + margin > box.w && advance > 0)
        layout.scaleX *= std::max(0.5, (box.w - margin) / advance);
    int baseline = 0;
    const Mask mask = SetText(font, utf8, layout, &baseline);
    if (mask.Empty()) return;
    const Rect ink = mask.InkBox(0.05f);
    // Placement goes by the ink box, so blank mask columns do not shift the text.
    int x = box.x + (box.w - ink.w) / 2 - ink.x;
    if (align == Align::Left) x = box.x + static_cast<int>(std::ceil(style.outlineWidth)) - ink.x;
    if (align == Align::Right)
        x = box.Right() - static_cast<int>(std::ceil(margin)) - ink.w - ink.x;
    // Centre the capitals (baseline - cap height .. baseline) in the box.
    const int capTop = baseline - static_cast<int>(std::lround(layout.capHeight));
    // With capHeight 10 and box height 20, the capitals' top lands at box.y + 5.
    const int y = box.y + static_cast<int>(std::lround((box.h - layout.capHeight) / 2.0)) - capTop;
    DrawInk(image, mask, x, y, style, y + capTop, y + baseline);
}

}  // namespace k3::assets::pictures
