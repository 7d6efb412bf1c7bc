/*
 * Opens the main-menu panel on entry and turns each menu button into a departure through LeaveFor,
 * with one target screen per action. Quit and Escape both lead to ClosingProgram.
 */
#include "game/screens/main_menu/main_menu_screen.h"

#include "shared/layout/buttons.h"

namespace k3::screens {

void MainMenuScreen::Enter() {
    c_.Panels.Open(shell::PanelId::MainMenu, true);
}

void MainMenuScreen::SetUpButtons() {
    c_.Buttons.SetUp(layout::buttons::MainMenu, c_.Surfaces.menuSheet);
}

void MainMenuScreen::Input(const ScreenEvent& event) {
    // Escape is handled before the button filter, so it leaves without any button being pressed.
    if (event.Kind == ScreenEventKind::Escape) {
        LeaveFor(ScreenId::ClosingProgram);
        return;
    }
    // Click zones and other event kinds are ignored; only plain button actions pick a screen.
    if (event.Kind != ScreenEventKind::Button || event.Zone) return;
    switch (event.Action.As<MainMenuAction>()) {
        case MainMenuAction::NewGame:
            LeaveFor(ScreenId::GameSetup);
            break;
        case MainMenuAction::Help:
            LeaveFor(ScreenId::Help);
            break;
        case MainMenuAction::Credits:
            LeaveFor(ScreenId::Credits);
            break;
        case MainMenuAction::Options:
            LeaveFor(ScreenId::Options);
            break;
        case MainMenuAction::LoadGame:
            LeaveFor(ScreenId::LoadList);
            break;
        case MainMenuAction::Quit:
            LeaveFor(ScreenId::ClosingProgram);
            break;
        case MainMenuAction::Highscores:
            LeaveFor(ScreenId::Highscores);
            break;
    }
}

}  // namespace k3::screens
