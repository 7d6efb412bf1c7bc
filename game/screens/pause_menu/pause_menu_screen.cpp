#include "game/screens/pause_menu/pause_menu_screen.h"

#include "shared/layout/buttons.h"

namespace k3::screens {

void PauseMenuScreen::RequestPause() {
    if (c_.Game.PlayHalted()) {
        c_.Session.PauseRequest = false;
        return;
    }
    if (!c_.Game.AnimationsIdle() || questions_.Active()) {
        c_.Session.PauseRequest = true;
        return;
    }
    c_.Session.PauseRequest = false;
    c_.Sounds.StopAllSounds();
    c_.Game.HaltForPause();
    c_.Session.GameInProgress = true;
    c_.Navigation.Show(ScreenId::PauseMenu);
}

void PauseMenuScreen::Enter() {
    c_.Panels.Open(shell::PanelId::MainMenu, true);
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
            if (c_.Session.GameInProgress) {
                questions_.Ask(shell::NoticeKind::LeaveQuestion, locale_.Words->LeaveGameQuestion);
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
    c_.Navigation.Aim(ScreenId::SaveList);
    if (c_.Game.LimitMode()) {
        questions_.Ask(shell::NoticeKind::LimitRefusal, locale_.Words->SaveRefusedInLimit);
    } else if (c_.Game.TiedSlot() < 0) {
        c_.Panels.Open(shell::PanelId::MainMenu, false);
    } else {
        // A game loaded from a slot or saved before is saved into that slot again.
        saveList_.SelectedSlot = c_.Game.TiedSlot();
        questions_.Ask(shell::NoticeKind::SaveQuestion, locale_.Words->SaveQuestion);
    }
}

void PauseMenuScreen::NoticeClosed(shell::NoticeKind, bool yes) {
    // The question whether to leave the game for the load list.
    if (yes) {
        LeaveFor(ScreenId::LoadList);
    } else {
        c_.Navigation.SetUpButtons();
    }
}

}  // namespace k3::screens
