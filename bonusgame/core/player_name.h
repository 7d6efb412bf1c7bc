// The player's name: typed once after the logo, up to 8 characters built from key
// codes, drawn centred around x 320 at y 250.
#pragma once

#include <array>

#include "bonusgame/core/highscore_table.h"

namespace bonus {

struct PlayerName {
    static constexpr int kMaxLength = 8;
    static constexpr int kStartX = 313;
    static constexpr int kY = 250;
    // Each character moves the text half a glyph to the left to keep it centred.
    static constexpr int kHalfGlyph = 7;

    std::array<char, kNameFieldBytes> characters{};  // zero-terminated
    int nameLength = 0;
    int nameX = kStartX;
};

// Edits the name with one key (any key but Enter, which leaves the screen):
// Backspace removes the last character; keys 97..122 (numeric keypad and function
// keys, which have no glyph) are ignored; any other key code becomes the next
// character while fewer than 8 are typed.
void NameKey(PlayerName& name, int key_code);

}  // namespace bonus
