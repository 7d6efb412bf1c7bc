#include "assets/bonus/sheet_words.h"

namespace bonus_assets {

const SheetWords& GermanWords() {
    static const SheetWords words{
        "NEUES SPIEL",     // newGame
        "BEENDEN",         // quit
        "CREDITS",         // credits
        "HIGHSCORE",       // highscore
        "HIGHSCORES",      // highscoreHeading
        "SIDESCROLLER",    // logoTitle
        "DAS BONUSSPIEL",  // logoSubtitle
    };
    return words;
}

const SheetWords& EnglishWords() {
    static const SheetWords words{
        "NEW GAME",        // newGame
        "QUIT",            // quit
        "CREDITS",         // credits
        "HIGHSCORE",       // highscore
        "HIGHSCORES",      // highscoreHeading
        "SIDESCROLLER",    // logoTitle
        "THE BONUS GAME",  // logoSubtitle
    };
    return words;
}

}  // namespace bonus_assets
