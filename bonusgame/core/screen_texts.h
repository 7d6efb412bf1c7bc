// The texts the shooter writes with its bitmap font, one table per language.
//
// German is the game's own language and the default; English is shown when the
// player chose English for the suite. Every text is in capitals and uses only the
// font's characters (A-Z, 0-9 and - . ! ? : , ' / + ( ) besides the blank), so each
// character has a glyph. The positions of the texts that stand alone are part of the
// table, as each language centres its own words; the notice and the hint are centred
// when drawn.
#pragma once

#include <array>

namespace bonus {

enum class TextLanguage { kGerman, kEnglish };

// One text at its place on the screen.
struct PlacedText {
    const char* text;
    int x;
    int y;
};

struct ScreenTexts {
    PlacedText nameEntryPrompt;     // above the typed name
    PlacedText developersHeading;   // credits page 1
    PlacedText greetingsHeading;    // credits page 2
    const char* unsavedNotice;      // highscore screen, while results could not be stored
    const char* leaveTableHint;     // highscore screen, below the table: the key that leaves it
};

// Written in the highscore table's name column for a place no result has filled yet
// (in the label font, not the bitmap font); a sign rather than a word, the same in
// every language.
extern const char* const kEmptyPlaceName;

extern const ScreenTexts kGermanScreenTexts;
extern const ScreenTexts kEnglishScreenTexts;

const ScreenTexts& ScreenTextsFor(TextLanguage language);

}  // namespace bonus
