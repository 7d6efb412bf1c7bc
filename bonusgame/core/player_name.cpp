/*
 * Applies one key code to the player's name, keeping the zero-terminated characters, the length
 * and the centred x position in step.
 */
#include "bonusgame/core/player_name.h"

#include "bonusgame/core/key_codes.h"

namespace bonus {

void NameKey(PlayerName& name, int key_code) {
    if (key_code == kKeyBackspace) {
        if (name.nameLength > 0) {
            --name.nameLength;
            name.characters[name.nameLength] = '\0';
            // Removing a character moves the text half a glyph back right, undoing the shift its
            // typing made.
            name.nameX += PlayerName::kHalfGlyph;
        }
        return;
    }
    if (key_code == kKeyEnter || key_code <= 0 || key_code > 255) return;
    if (key_code >= 97 && key_code <= 122) return;
    if (name.nameLength >= PlayerName::kMaxLength) return;
    name.characters[name.nameLength] = static_cast<char>(key_code);
    ++name.nameLength;
    name.nameX -= PlayerName::kHalfGlyph;
}

}  // namespace bonus
