// The bitmap font of the shooter: glyph cells in "data/font.bmp" described by
// "font.des", a text of decimal integers: N W H, then N triples (character code,
// row, column) of the glyph cells (W x H pixels each).
#pragma once

#include <cstddef>
#include <cstdint>
#include <iostream>
#include <istream>
#include <string>
#include <vector>

#include "bonusgame/core/canvas.h"

namespace bonus {

struct Glyph {
    std::uint8_t code = 0;
    std::uint8_t row = 0;
    std::uint8_t column = 0;
};

struct BitmapFont {
    static constexpr int kMaxGlyphs = 100;

    int width = 0;   // W: glyph width, also the pitch of the text
    int height = 0;  // H
    std::vector<Glyph> glyphs;
};

// No sound description is near this long; reading stops here.
constexpr std::size_t kMaxFontDescriptionBytes = 64 * 1024;

struct FontReadResult {
    bool complete = false;
    std::string problem;  // when not complete: what is wrong, in words
};

// Reads a font description (its first kMaxFontDescriptionBytes). Values of a triple
// are kept as bytes (low 8 bits), as the file stores each in one byte. A damaged
// head (N W H missing or not numbers, a glyph count above 100, sizes outside
// 1..255) gives an empty font, which draws nothing. A description cut short or
// damaged inside its triples keeps every glyph read completely before that point.
FontReadResult ReadFontDescription(std::istream& in, BitmapFont& font);
// The file version; a missing or incomplete description is told on `messages`.
FontReadResult LoadFontDescription(const std::string& path, BitmapFont& font,
                                   std::ostream& messages = std::cerr);

// Writes `length` characters of `text` with the font: character i goes to
// (x + i * W + 2, y) with black transparent. A character without a glyph leaves an
// empty place; the pitch is always W.
void DrawFontText(Canvas& canvas, const BitmapFont& font, int x, int y, const char* text,
                  int length);
void DrawFontText(Canvas& canvas, const BitmapFont& font, int x, int y, const std::string& text);

}  // namespace bonus
