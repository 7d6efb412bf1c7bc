// The words drawn into the pictures of the game, one table per language.
//
// The Dutch table draws the files of DATA/ themselves; the English table draws their
// English forms, written with the same names under DATA/en/ (EnglishFolder). Only the
// pictures that carry words have English forms. The variant names CONSTRUCT, CONTINUE,
// CLEAR, CLASSIC and LIMIT are names, the same in both tables. Every label must fit the
// button or box it is drawn in: the drawing shrinks a text that is too wide, so a long
// label gets small rather than clipped, and the English wording is chosen to stay close
// to the size of the Dutch one.
#pragma once

#include <array>

namespace k3::assets::pictures {

struct SheetLabels {
    // Main and pause menu.
    const char* mainMenuTitle;
    const char* pauseTitle;
    const char* newGame;
    const char* loadGame;
    const char* options;
    const char* highscores;
    const char* help;
    const char* credits;
    const char* resumeGame;
    const char* saveGame;
    const char* leaveGame;
    // Game set-up panel (its title is newGame).
    const char* playModeHeading;
    const char* variantHeading;
    const char* difficultyHeading;
    const char* variantConstruct;
    const char* variantContinue;
    const char* variantClear;
    const char* variantClassic;
    const char* limit;
    const char* easy;
    const char* medium;
    const char* hard;
    const char* start;
    // Save list and highscore panel.
    const char* savedGamesTitle;
    const char* localTable;
    const char* worldTable;
    // Message box buttons.
    const char* ok;
    const char* yes;
    const char* no;
    // Signs: the two lines under the hourglass, the banner over a missing design.
    const char* waitFirstLine;
    const char* waitSecondLine;
    const char* notInstalled;
    // Options sheet.
    const char* optionsTitle;
    const char* boardHeading;
    const char* stonesHeading;
    const char* settingsHeading;
    const char* menuAnimations;
    const char* stoneAnimation;
    const char* background;
    const char* pointer;
    const char* music;
    const char* sound;
    const char* speech;
    const char* midiInMixer;  // music through the game's own mixer
    // The language box: the language's own name, the same in every table, so that a
    // player who cannot read the other language finds it.
    const char* english;
    // Labels of the panel at the top of every board picture.
    const char* panelCredits;
    const char* panelRemaining;
    const char* panelLevel;
    const char* panelTime;
    const char* panelRecord;
    const char* panelScore;
    // The names of the board designs on their logos.
    const std::array<const char*, 10>* designNames;
};

const SheetLabels& DutchLabels();
const SheetLabels& EnglishLabels();

// The folder below DATA/ that holds the English forms.
constexpr const char* kEnglishFolder = "en";

}  // namespace k3::assets::pictures
