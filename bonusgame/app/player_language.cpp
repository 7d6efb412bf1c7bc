/*
 * Maps the suite's chosen language to the shooter's texts: English gives English, and every other
 * choice gives German.
 */
#include "bonusgame/app/player_language.h"

#include "records/language.h"

namespace bonus {

TextLanguage PlayerTextLanguage() {
    return k3::records::ChosenLanguage() == k3::records::Language::English
               ? TextLanguage::kEnglish
               : TextLanguage::kGerman;
}

}  // namespace bonus
