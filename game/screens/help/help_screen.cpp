/*
 * Drives the help screen through the panel stage. Enter opens the rules panel, and BuildBackground
 * clears the scene, draws the information frames and shows page 1 of the book behind it. Close and
 * Escape both send the panel out again. Navigation goes to the main menu only once the panel has
 * left.
 */
#include "game/screens/help/help_screen.h"

#include "shared/layout/buttons.h"

namespace k3::screens {

void HelpScreen::Enter() {
    panels_.Open(shell::PanelId::Rules, true);
}

void HelpScreen::SetUpButtons() {
    buttons_.SetUp(layout::buttons::Rules, surfaces_.menuSheet);
}

void HelpScreen::BuildBackground(shell::PanelId) {
    surfaces_.ClearScene();
    panels_.DrawInformationFrames();
    book_.Show(1);
}

void HelpScreen::PanelArrived(shell::PanelId) {
    navigation_.SetUpButtons();
}

void HelpScreen::PanelLeft(shell::PanelId) {
    navigation_.Show(ScreenId::MainMenu);
}

void HelpScreen::Input(const ScreenEvent& event) {
    if (event.Kind == ScreenEventKind::Escape) {
        panels_.Open(shell::PanelId::Rules, false);
        return;
    }
    // Click zones and other event kinds are ignored, so only plain button actions reach the
    // switch.
    if (event.Kind != ScreenEventKind::Button || event.Zone) return;
    switch (event.Action.As<HelpAction>()) {
        case HelpAction::Close:
            panels_.Open(shell::PanelId::Rules, false);
            break;
        case HelpAction::PreviousPage:
            book_.Previous();
            break;
        case HelpAction::NextPage:
            book_.Next();
            break;
    }
}

}  // namespace k3::screens
