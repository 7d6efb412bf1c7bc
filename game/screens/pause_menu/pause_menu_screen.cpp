/*
 * Starts the pause and handles the pause menu's buttons over the shared menu panel. RequestPause
 * halts play and shows the pause menu only once nothing still moves. Most buttons leave through
 * LeaveFor, while load and save may first ask a question whose answer comes back to NoticeClosed.
 */
#include "game/screens/pause_menu/pause_menu_screen.h"

#include "shared/layout/buttons.h"
#include "game/screens/panel_stage.h"
#include "game/screens/questions/question_box.h"
#include "game/screens/router.h"

namespace k3::screens {

void PauseMenuScreen::RequestPause() {
    if (c_.Rules.State().PlayHalted != 0) {
        // If play is already halted there is nothing to pause, so the request is dropped.
        c_.Session.PauseRequest = false;
        return;
    }
    if (!c_.Rules.AnimationsIdle() || c_.Questions.Active()) {
        // The request stays set, so a later frame tick can try again.
        c_.Session.PauseRequest = true;
        return;
    }
    c_.Session.PauseRequest = false;
    c_.Sounds.Sound().StopAllSounds();
    c_.Journal.Pausing();
    c_.Rules.HaltForPause();
    // Set before Show, so the shared panel shows the pause menu picture.
    c_.Session.GameInProgress = true;
    c_.Router.Show(ScreenId::PauseMenu);
}

void PauseMenuScreen::Enter() {
    c_.Stage.Open(shell::PanelId::MainMenu, true);
}

void PauseMenuScreen::SetUpButtons() {
    c_.Buttons.SetUp(layout::buttons::PauseMenu, c_.Surfaces.menuSheet);
}

void PauseMenuScreen::Input(const ScreenEvent& event) {
    if (event.Kind != ScreenEventKind::Button || event.Zone) return;
    switch (event.Action.As<PauseMenuAction>()) {
        case PauseMenuAction::Options:
            LeaveFor(ScreenId::Options);
            break;
        case PauseMenuAction::LoadGame:
            // With a game in progress, loading needs a yes to leave that game first.
            if (c_.Session.GameInProgress) {
                c_.Questions.Ask(shell::NoticeKind::LeaveQuestion, c_.Locale.Words->LeaveGameQuestion);
            } else {
                LeaveFor(ScreenId::LoadList);
            }
            break;
        case PauseMenuAction::Continue:
            LeaveFor(ScreenId::Resume);
            break;
        case PauseMenuAction::LeaveGame:
            LeaveFor(ScreenId::LeaveGame);
            break;
        case PauseMenuAction::SaveGame:
            SaveGame();
            break;
    }
}

void PauseMenuScreen::SaveGame() {
    // The save list is aimed first, so when the panel leaves without a tied slot, the save list
    // opens.
    c_.Router.Aim(ScreenId::SaveList);
    if (c_.Rules.State().PlayMode == rules::LIMIT) {
        c_.Questions.Ask(shell::NoticeKind::LimitRefusal, c_.Locale.Words->SaveRefusedInLimit);
    } else if (c_.Rules.Slots().TiedSlot() == rules::kNoTiedSlot) {
        c_.Stage.Open(shell::PanelId::MainMenu, false);
    } else {
        // A game loaded from a slot or saved before is saved into that slot again.
        c_.SaveListSheet.SelectedSlot = c_.Rules.Slots().TiedSlot();
        c_.Questions.Ask(shell::NoticeKind::SaveQuestion, c_.Locale.Words->SaveQuestion);
    }
}

void PauseMenuScreen::NoticeClosed(shell::NoticeKind, bool yes) {
    // The question whether to leave the game for the load list.
    if (yes) {
        LeaveFor(ScreenId::LoadList);
    } else {
        c_.Router.SetUpButtons();
    }
}

}  // namespace k3::screens
