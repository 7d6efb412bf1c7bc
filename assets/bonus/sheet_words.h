// The words drawn into the shooter's pictures, one table per language: German, the
// game's own, for the files of data/, and English for their forms in data/en/ (only the
// pictures bonus::HasEnglishForm names are written twice; the others carry words that
// read the same in both tables).
#pragma once

namespace bonus_assets {

struct SheetWords {
    const char* newGame;
    const char* quit;
    const char* credits;
    const char* highscore;
    const char* highscoreHeading;
    const char* logoTitle;
    const char* logoSubtitle;
};

const SheetWords& GermanWords();
const SheetWords& EnglishWords();

}  // namespace bonus_assets
