// The language of the shooter's texts for this run: English when the player chose
// English for the suite (the registry store's "Language", or K3_LANGUAGE for one run),
// German, the game's own language, otherwise.
#pragma once

#include "bonusgame/core/screen_texts.h"

namespace bonus {

TextLanguage PlayerTextLanguage();

}  // namespace bonus
