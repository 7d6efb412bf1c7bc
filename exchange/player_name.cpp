/*
 * Checks and measures the exchange's player name, given as Windows-1252 bytes: NameWidth adds up
 * font advance widths, looked up through each byte's glyph number, and FirstDisallowedCharacter
 * scans for the first byte that IsAllowedNameCharacter rejects.
 */
#include "exchange/player_name.h"

#include "records/glyphs.h"

#include <array>

namespace k3::exchange {

namespace {

// Advance widths of the game's large font by glyph number.
constexpr std::array<int, records::kGlyphCount> kGlyphWidths = {
    13, 13, 14, 13, 12, 11, 15, 15, 5,  8,  13, 12, 16, 15, 15, 12, 16,
    13, 11, 12, 14, 13, 19, 13, 13, 11, 15, 14, 15, 11, 11, 11, 11, 11,
    11, 11, 11, 11, 11, 5,  8,  5,  5,  4,  6,  15, 8,  13, 7,  8,  6};
constexpr int kCharacterSpacing = 2;

}  // namespace

// Each character adds its glyph width plus kCharacterSpacing, so an empty name is 0 wide and the
// spacing after the last character counts too.
int NameWidth(std::string_view name1252) {
    int width = 0;
    for (const char c : name1252) {
        width += kGlyphWidths[static_cast<size_t>(records::CharToGlyph(c))] + kCharacterSpacing;
    }
    return width;
}

bool IsAllowedNameCharacter(unsigned char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    switch (c) {
        case ' ':
        case '!':
        case ',':
        case '-':
        case '.':
        case '/':
        case ':':
        case ';':
        case '?':
        case 0xC4:  // Ä
        case 0xD6:  // Ö
        case 0xDC:  // Ü
        case 0xDF:  // ß
        case 0xE4:  // ä
        case 0xF6:  // ö
        case 0xFC:  // ü
        case '\b':
        case '\r':
        case 0x1B:
            return true;
        default:
            return false;
    }
}

int FirstDisallowedCharacter(std::string_view name1252) {
    for (size_t i = 0; i < name1252.size(); ++i) {
        // The unsigned char cast keeps bytes from 0x80 up positive so they can match the umlaut
        // cases; lower-case ASCII letters fail, only upper case passes.
        if (!IsAllowedNameCharacter(static_cast<unsigned char>(name1252[i]))) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace k3::exchange
