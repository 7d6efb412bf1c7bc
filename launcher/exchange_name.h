// The player's name of the highscore exchange: the characters it may hold and its
// width in the game's highscore font, which it must fit.
#pragma once

#include <QString>

namespace k3::launcher {

// Widest name, in pixels of the game's large font.
constexpr int kMaxNameWidth = 255;

// The sum over the characters of the glyph's advance width plus 2 (the spacing of
// the highscore screens). Characters are taken as Windows-1252 codes.
int NameWidth(const QString& name);

// The blank, "!", ",", "-", ".", "/", the digits, ":", ";", "?", "A".."Z", "Ä", "Ö",
// "Ü", "ß", "ä", "ö", "ü", and the control characters backspace, carriage return and
// escape.
bool IsAllowedNameCharacter(QChar c);

// Index of the first character that is not allowed; -1 when all are.
int FirstDisallowedCharacter(const QString& name);

// The name field's upper case: each character by itself, so "ß" stays one letter.
QString NameFieldUpperCase(const QString& text);

}  // namespace k3::launcher
