#include "bonusgame/core/screen_texts.h"

namespace bonus {

const char* const kEmptyPlaceName = "- - - - - -";

const ScreenTexts kGermanScreenTexts{
    {"NAME EINGEBEN", 223, 200},
    {"SPIELEENTWICKLER", 200, 20},
    {"GREETZ TO", 250, 10},
    "HIGHSCORES NICHT GESPEICHERT",
    "LEERTASTE: ZURUECK",
};

// Centred by hand for the 14-pixel font on the 640-pixel screen, as the German ones.
const ScreenTexts kEnglishScreenTexts{
    {"ENTER YOUR NAME", 213, 200},
    {"GAME DEVELOPERS", 213, 20},
    {"GREETINGS TO", 234, 10},
    "HIGHSCORES NOT SAVED",
    "SPACE: BACK",
};

const ScreenTexts& ScreenTextsFor(TextLanguage language) {
    return language == TextLanguage::kEnglish ? kEnglishScreenTexts : kGermanScreenTexts;
}

}  // namespace bonus
