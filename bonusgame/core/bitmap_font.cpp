/*
 * Parses a font description into a BitmapFont and draws strings with it. LoadFontDescription reads
 * a bounded regular file, hands its bytes to ReadFontDescription and reports any incomplete
 * result; DrawFontText then blits one glyph cell per character from the font sheet.
 */
#include "bonusgame/core/bitmap_font.h"

#include <algorithm>
#include <sstream>

#include "shared/regular_file.h"

namespace bonus {

FontReadResult ReadFontDescription(std::istream& in, BitmapFont& font) {
    // The font is emptied first, so a damaged head leaves no glyphs and a damaged triple leaves
    // only the glyphs before it.
    font = BitmapFont{};
    std::string bytes(kMaxFontDescriptionBytes, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // gcount is the number of bytes actually read; a shorter stream shrinks the buffer to its real
    // length.
    bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    std::istringstream text(bytes);

    FontReadResult result;
    long count = 0;
    long width = 0;
    long height = 0;
    if (!(text >> count >> width >> height)) {
        result.problem = "the glyph count and size are missing";
        return result;
    }
    if (count < 0 || count > BitmapFont::kMaxGlyphs || width < 1 || width > 255 || height < 1 ||
        height > 255) {
        result.problem = "glyph count or size out of range";
        return result;
    }
    font.width = static_cast<int>(width);
    font.height = static_cast<int>(height);
    for (long i = 0; i < count; ++i) {
        long code = 0;
        long row = 0;
        long column = 0;
        if (!(text >> code >> row >> column)) {
            result.problem = "glyph " + std::to_string(i + 1) + " of " + std::to_string(count) +
                             " is cut short or not a number";
            return result;
        }
        // Only the low byte is kept: code 321 becomes 65.
        font.glyphs.push_back(Glyph{static_cast<std::uint8_t>(code & 0xFF),
                                    static_cast<std::uint8_t>(row & 0xFF),
                                    static_cast<std::uint8_t>(column & 0xFF)});
    }
    result.complete = true;
    return result;
}

FontReadResult LoadFontDescription(const std::string& path, BitmapFont& font,
                                   std::ostream& messages) {
    // Only a regular file, and only its first kMaxFontDescriptionBytes: a FIFO or a
    // device in its place is a damaged description, not a hang.
    const k3::shared::TFileBytes read =
        k3::shared::ReadRegularFile(path, kMaxFontDescriptionBytes);
    FontReadResult result;
    if (!read) {
        // The font is reset here as ReadFontDescription would reset it, so a failed open also
        // yields an empty font.
        font = BitmapFont{};
        result.problem = "cannot be opened (" + k3::shared::DescribeFileProblem(read.Problem) + ")";
    } else {
        std::istringstream in(std::string(read.Bytes.begin(), read.Bytes.end()));
        result = ReadFontDescription(in, font);
    }
    if (!result.complete) {
        // The message gives the number of glyphs kept, which is 0 after a damaged head.
        messages << "bonusgame: " << path << ": " << result.problem << "; the bitmap texts show "
                 << font.glyphs.size() << " characters\n";
    }
    return result;
}

void DrawFontText(Canvas& canvas, const BitmapFont& font, int x, int y, const char* text,
                  int length) {
    for (int i = 0; i < length; ++i) {
        const auto code = static_cast<std::uint8_t>(text[i]);
        // Every glyph with a matching code is drawn, so duplicate codes in the description draw
        // over each other at the same place.
        for (const Glyph& glyph : font.glyphs) {
            if (glyph.code != code) continue;
            // The cell is found by grid position: with W 16, H 20, row 2 and column 3 it starts at
            // (48, 40).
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
