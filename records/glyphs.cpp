/*
 * Maps characters to the glyph numbers of the bitmap font and swaps spaces and bars in a string.
 */
#include "records/glyphs.h"

#include <cstdint>

namespace k3::records {

int CharToGlyph(char c) {
    // The character is taken as unsigned so that Windows-1252 bytes above 0x7F match the case
    // labels instead of reading as negative values.
    const uint8_t code = static_cast<uint8_t>(c);
    if (code >= 'A' && code <= 'Z') return code - 'A';
    // Digits follow the letters and the three umlauts: '7' gives 29 + 7 = 36.
    if (code >= '0' && code <= '9') return 29 + (code - '0');
    switch (code) {
        case 0xC9:  // É
        case 0xCB:  // Ë
            return 4;
        case 0xC4:  // Ä
        case 0xE4:  // ä
            return 26;
        case 0xDC:  // Ü
        case 0xFC:  // ü
            return 27;
        case 0xD6:  // Ö
        case 0xF6:  // ö
            return 28;
        case '!':
            return 39;
        case '?':
            return 40;
        case ',':
            return 41;
        case '.':
            return 42;
        case ';':
            return 43;
        case ':':
            return 44;
        case 0xDF:  // ß
            return 45;
        case '_':
            return 47;
        case '-':
            return 48;
        case '/':
            return 49;
        case '\'':
            return 50;
        default:
            // This also covers the space and every lower-case letter except ä, ü and ö.
            return kBlankGlyph;
    }
}

std::string ExchangeSpacesAndBars(std::string_view text, BarExchange direction) {
    const char from = direction == BarExchange::SpacesToBars ? ' ' : '|';
    const char to = direction == BarExchange::SpacesToBars ? '|' : ' ';
    // Works on a copy, and every character other than `from` is kept.
    std::string out(text);
    for (char& c : out) {
        if (c == from) c = to;
    }
    return out;
}

}  // namespace k3::records
