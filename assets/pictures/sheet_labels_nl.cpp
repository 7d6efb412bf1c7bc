// The Dutch words of the pictures: the game's own language and the files of DATA/.
#include "assets/pictures/sheet_labels.h"

#include "shared/layout/data_files.h"

namespace k3::assets::pictures {

// Builds the Dutch table once, on the first call, and returns the same object every time. The
// files in the DATA root are drawn with it, and so are the boards kept for the board previews. The
// language makes that one-time start safe to reach from several worker threads at once.
const SheetLabels& DutchLabels() {
    static const SheetLabels labels = [] {
        // l{} leaves any field not set here null.
        SheetLabels l{};
        l.mainMenuTitle = "HOOFDMENU";
        l.pauseTitle = "PAUZE";
        l.newGame = "NIEUW SPEL";
        l.loadGame = "SPEL LADEN";
        l.options = "OPTIES";
        l.highscores = "HIGHSCORES";
        l.help = "HELP";
        l.credits = "CREDITS";
        l.resumeGame = "VERDER SPELEN";
        l.saveGame = "SPEL BEWAREN";
        l.leaveGame = "SPEL VERLATEN";

        l.playModeHeading = "SPEELMODUS";
        l.variantHeading = "SPEELVARIANT";
        l.difficultyHeading = "MOEILIJKHEIDSGRAAD";
        l.variantConstruct = "CONSTRUCT";
        l.variantContinue = "CONTINUE";
        l.variantClear = "CLEAR";
        l.variantClassic = "CLASSIC";
        l.limit = "LIMIT";
        // The difficulty words are drawn on the set-up panel's buttons next to the variant names.
        l.easy = "EENVOUDIG";
        l.medium = "MIDDEL";
        l.hard = "MOEILIJK";
        l.start = "START";

        l.savedGamesTitle = "SPELSTANDEN";
        l.localTable = "LOKAAL";
        l.worldTable = "WERELD";

        l.ok = "OK";
        l.yes = "JA";
        l.no = "NEE";

        l.waitFirstLine = "EVEN";
        l.waitSecondLine = "GEDULD";
        l.notInstalled = "NIET GEINSTALLEERD";

        l.optionsTitle = "OPTIES";
        l.boardHeading = "SPEELBORD";
        l.stonesHeading = "STENEN";
        l.settingsHeading = "INSTELLINGEN";
        l.menuAnimations = "MENU-ANIMATIES";
        l.stoneAnimation = "STEENANIMATIE";
        l.background = "ACHTERGROND";
        l.pointer = "MUISTEKEN";
        l.music = "MUZIEK";
        l.sound = "GELUID";
        l.speech = "SPRAAK";
        l.midiInMixer = "MIDI IN MENGER";
        l.english = "ENGLISH";

        l.panelCredits = "CREDITS";
        l.panelRemaining = "REST";
        l.panelLevel = "LEVEL";
        l.panelTime = "TIJD";
        l.panelRecord = "RECORD";
        l.panelScore = "SCORE";
        // The Dutch design names; logos are drawn with them and LogoNameDiffersInEnglish compares
        // them with the English entries.
        l.designNames = &layout::files::BoardDesignNames;
        return l;
    }();
    return labels;
}

}  // namespace k3::assets::pictures
