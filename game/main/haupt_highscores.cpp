// The highscore screen within THaupt: the result of a finished game, closing the screen,
// the detail view, and an entry still waiting for its name when the program ends.
#include <filesystem>

#include "game/main/haupt.h"

namespace k3::shell {

void THaupt::EnterHighscore() {
    // The follow-up of the game-over box: the result is ranked in the local table of its
    // category, which comes in (with the name entry when it was ranked).
    gameInProgress_ = false;
    screenState_ = HIGHSCORE_TABLE;
    highscoreScreen_.EnterResult(rules_.State(), platform_.NowDayCount());
    OpenPanel(PanelId::Highscores, true);
}

void THaupt::CloseHighscores() {
    highscoreScreen_.Close();
    OpenPanel(PanelId::Highscores, false);
}

bool THaupt::SwitchHighscoreDetailView() {
    if (screenState_ != HIGHSCORE_TABLE || AnyPanelMoving() || notice_.Active) return false;
    return highscoreScreen_.SwitchDetailView();
}

void THaupt::FinishHighscoreEntryAtEnd(bool underWay) {
    highscoreScreen_.ConfirmPendingName();
    // Results live in memory until the program ends. The boss key outside a game writes
    // no files, which would lose every result entered in this run; so the highscore file
    // alone is written then (the settings and saved games stay as they are on disk).
    if (underWay || !highscoreScreen_.ResultEntered()) return;
    std::error_code ignored;
    std::filesystem::create_directories(saveDir_, ignored);
    records::SaveHighscores(saveDir_, highscores_, highscoreStatus_);
}

}  // namespace k3::shell
