// The bitmap font of the shooter: glyph cells in "data/font.bmp" described by
// "font.des", a text of decimal integers: N W H, then N triples (character code,
// row, column) of the glyph cells (W x H pixels each).
#pragma once

#include <cstdint>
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

// Reads a font description. Values of a triple are kept as bytes (low 8 bits), as
// the file stores each in one byte. A missing or damaged description (bad numbers,
// a glyph count above 100, fewer triples than announced, sizes outside 1..255)
// gives an empty font, which draws nothing; the result says whether it was read.
bool ReadFontDescription(std::istream& in, BitmapFont& font);
bool LoadFontDescription(const std::string& path, BitmapFont& font);

// Writes `length` characters of `text` with the font: character i goes to
// (x + i * W + 2, y) with black transparent. A character without a glyph leaves an
// empty place; the pitch is always W.
void DrawFontText(Canvas& canvas, const BitmapFont& font, int x, int y, const char* text,
                  int length);
void DrawFontText(Canvas& canvas, const BitmapFont& font, int x, int y, const std::string& text);

}  // namespace bonus
