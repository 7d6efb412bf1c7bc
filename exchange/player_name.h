// The player's name of the highscore exchange, as Windows-1252 bytes: the characters
// it may hold and its width in the game's highscore font, which it must fit.
#pragma once

#include <string_view>

namespace k3::exchange {

// Widest name, in pixels of the game's large font.
constexpr int kMaxNameWidth = 255;

// The sum over the characters of the glyph's advance width plus 2 (the spacing of
// the highscore screens).
int NameWidth(std::string_view name1252);

// The blank, "!", ",", "-", ".", "/", the digits, ":", ";", "?", "A".."Z", "Ä", "Ö",
// "Ü", "ß", "ä", "ö", "ü", and the control characters backspace, carriage return and
// escape.
bool IsAllowedNameCharacter(unsigned char c);

// Index of the first character that is not allowed; -1 when all are.
int FirstDisallowedCharacter(std::string_view name1252);

}  // namespace k3::exchange
