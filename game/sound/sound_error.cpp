/*
 * Builds the one-line error text, leaving out the parenthesised reason when it is empty.
 */
#include "game/sound/sound_error.h"

namespace k3::sound {

std::string TSoundError::Message() const {
    std::string text = "Sound " + Channel + ": cannot use " + Path;
    if (!Reason.empty()) text += " (" + Reason + ")";
    return text;
}

}  // namespace k3::sound
