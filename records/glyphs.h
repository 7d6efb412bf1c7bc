// The character-to-glyph map of the bitmap fonts of both programs, and the exchange of
// spaces and bars used to pass a folder as one command-line word.
#pragma once

#include <string>
#include <string_view>

namespace k3::records {

// Glyph numbers of the bitmap font: A..Z 0..25, Ä 26, Ü 27, Ö 28, 0..9 29..38,
// ! ? , . ; : 39..44, ß 45, blank 46, _ - / ' 47..50.
constexpr int kBlankGlyph = 46;
constexpr int kGlyphCount = 51;

// Glyph number of a Windows-1252 character. É and Ë draw as E, ä ü ö as their
// capitals; everything without a glyph (also the space and lower-case letters) is
// the blank.
int CharToGlyph(char c);

enum class BarExchange {
    SpacesToBars,  // every " " becomes "|"
    BarsToSpaces,  // every "|" becomes " "
};

std::string ExchangeSpacesAndBars(std::string_view text, BarExchange direction);

}  // namespace k3::records
