#include "bonusgame/core/bitmap_font.h"

#include <fstream>

namespace bonus {

bool ReadFontDescription(std::istream& in, BitmapFont& font) {
    font = BitmapFont{};
    long count = 0;
    long width = 0;
    long height = 0;
    if (!(in >> count >> width >> height)) return false;
    if (count < 0 || count > BitmapFont::kMaxGlyphs || width < 1 || width > 255 || height < 1 ||
        height > 255) {
        return false;
    }
    BitmapFont read;
    read.width = static_cast<int>(width);
    read.height = static_cast<int>(height);
    for (long i = 0; i < count; ++i) {
        long code = 0;
        long row = 0;
        long column = 0;
        if (!(in >> code >> row >> column)) return false;
        read.glyphs.push_back(Glyph{static_cast<std::uint8_t>(code & 0xFF),
                                    static_cast<std::uint8_t>(row & 0xFF),
                                    static_cast<std::uint8_t>(column & 0xFF)});
    }
    font = std::move(read);
    return true;
}

bool LoadFontDescription(const std::string& path, BitmapFont& font) {
    std::ifstream in(path);
    if (!in) {
        font = BitmapFont{};
        return false;
    }
    return ReadFontDescription(in, font);
}

void DrawFontText(Canvas& canvas, const BitmapFont& font, int x, int y, const char* text,
                  int length) {
    for (int i = 0; i < length; ++i) {
        const auto code = static_cast<std::uint8_t>(text[i]);
        for (const Glyph& glyph : font.glyphs) {
            if (glyph.code != code) continue;
            const Rect cell{font.width * glyph.column, font.height * glyph.row, font.width,
                            font.height};
            canvas.Blit(Sheet::kFont, cell, x + i * font.width + 2, y, true);
        }
    }
}

void DrawFontText(Canvas& canvas, const BitmapFont& font, int x, int y, const std::string& text) {
    DrawFontText(canvas, font, x, y, text.data(), static_cast<int>(text.size()));
}

}  // namespace bonus
