// The English words of the pictures, for the files under DATA/en/. The option names and
// the panel's "LEFT" are the words the English help pages use for them.
#include "assets/pictures/sheet_labels.h"

#include "shared/layout/data_files.h"

namespace k3::assets::pictures {

// Builds the English table once, on the first call, and returns the same object on every call. The
// language makes that one-time start safe to reach from several threads at once, which matters
// because the picture jobs call it from several workers.
const SheetLabels& EnglishLabels() {
    static const SheetLabels labels = [] {
        // l{} sets every pointer to null first, so a field added to SheetLabels but not assigned
        // here stays null.
        SheetLabels l{};
        l.mainMenuTitle = "MAIN MENU";
        l.pauseTitle = "PAUSE";
        l.newGame = "NEW GAME";
        l.loadGame = "LOAD GAME";
        l.options = "OPTIONS";
        l.highscores = "HIGHSCORES";
        l.help = "HELP";
        l.credits = "CREDITS";
        // resumeGame and variantContinue are separate fields that share the word CONTINUE in
        // English.
        l.resumeGame = "CONTINUE";
        l.saveGame = "SAVE GAME";
        l.leaveGame = "LEAVE GAME";

        l.playModeHeading = "GAME MODE";
        l.variantHeading = "VARIANT";
        l.difficultyHeading = "DIFFICULTY";
        l.variantConstruct = "CONSTRUCT";
        l.variantContinue = "CONTINUE";
        l.variantClear = "CLEAR";
        l.variantClassic = "CLASSIC";
        l.limit = "LIMIT";
        l.easy = "EASY";
        l.medium = "MEDIUM";
        l.hard = "HARD";
        l.start = "START";

        l.savedGamesTitle = "SAVED GAMES";
        l.localTable = "LOCAL";
        l.worldTable = "WORLD";

        l.ok = "OK";
        l.yes = "YES";
        l.no = "NO";

        l.waitFirstLine = "PLEASE";
        l.waitSecondLine = "WAIT";
        l.notInstalled = "NOT INSTALLED";

        l.optionsTitle = "OPTIONS";
        l.boardHeading = "BOARD";
        l.stonesHeading = "STONES";
        l.settingsHeading = "SETTINGS";
        l.menuAnimations = "MENU ANIMATIONS";
        l.stoneAnimation = "STONE ANIMATION";
        l.background = "BACKGROUND";
        l.pointer = "POINTER";
        l.music = "MUSIC";
        l.sound = "SOUND";
        l.speech = "SPEECH";
        l.midiInMixer = "MIDI IN MIXER";
        l.english = "ENGLISH";

        l.panelCredits = "CREDITS";
        l.panelRemaining = "LEFT";
        l.panelLevel = "LEVEL";
        l.panelTime = "TIME";
        l.panelRecord = "RECORD";
        l.panelScore = "SCORE";
        // LogoNameDiffersInEnglish compares entries of this array with the Dutch one to decide
        // which logos get an English file.
        l.designNames = &layout::files::BoardDesignNamesEnglish;
        return l;
    }();
    return labels;
}

}  // namespace k3::assets::pictures
