// Setting short texts (labels, titles) into pictures with the house styles.
#pragma once

#include <string>

#include "assets/common/draw.h"
#include "assets/common/glyph_rasteriser.h"

namespace k3::assets::pictures {

enum class Align { Left, Centre, Right };

struct TextLayout {
    double capHeight = 12;
    double tracking = 0;  // extra pixels between letters
    double scaleX = 1.0;  // horizontal stretch
};

// A text line as a mask; *baseline receives the baseline row inside the mask and
// *capTop the row where capitals start.
Mask SetText(const GlyphRasteriser& font, const std::string& utf8, const TextLayout& layout,
             int* baseline);

// Draws the text so that its capitals are vertically centred in box and it is aligned
// horizontally inside box; a text wider than the box is narrowed to fit.
void DrawTextInBox(Image& image, const GlyphRasteriser& font, const std::string& utf8,
                   const Rect& box, TextLayout layout, const InkStyle& style,
                   Align align = Align::Centre);

}  // namespace k3::assets::pictures
