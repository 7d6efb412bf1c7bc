#include "game/screens/help/help_screen.h"

#include "shared/layout/buttons.h"
#include "game/screens/panel_stage.h"
#include "game/screens/router.h"

namespace k3::screens {

void HelpScreen::Enter() {
    c_.Stage.Open(shell::PanelId::Rules, true);
}

void HelpScreen::SetUpButtons() {
    c_.Buttons.SetUp(layout::buttons::Rules, c_.Surfaces.menuSheet);
}

void HelpScreen::BuildBackground(shell::PanelId) {
    c_.Surfaces.ClearScene();
    c_.Stage.DrawInformationFrames();
    c_.HelpBook.Show(1);
}

void HelpScreen::PanelArrived(shell::PanelId) {
    c_.Router.SetUpButtons();
}

void HelpScreen::PanelLeft(shell::PanelId) {
    c_.Router.Show(ScreenId::MainMenu);
}

void HelpScreen::Input(const ScreenEvent& event) {
    if (event.Kind == ScreenEventKind::Escape) {
        c_.Stage.Open(shell::PanelId::Rules, false);
        return;
    }
    if (event.Kind != ScreenEventKind::Button || event.Zone) return;
    switch (event.Action.As<HelpAction>()) {
        case HelpAction::Close:
            c_.Stage.Open(shell::PanelId::Rules, false);
            break;
        case HelpAction::PreviousPage:
            c_.HelpBook.Previous();
            break;
        case HelpAction::NextPage:
            c_.HelpBook.Next();
            break;
    }
}

}  // namespace k3::screens
