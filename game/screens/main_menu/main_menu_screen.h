// The main menu: new game, load, options, highscores, help, credits and quit. Escape
// closes the program through the quit path.
#pragma once

#include "shared/layout/buttons.h"
#include "game/screens/main_menu/menu_panel_screen.h"

namespace k3::screens {

using layout::buttons::MainMenuAction;

class MainMenuScreen final : public MenuPanelScreen {
  public:
    using MenuPanelScreen::MenuPanelScreen;

    void Enter() override;
    void Input(const ScreenEvent& event) override;
    void SetUpButtons() override;
};

}  // namespace k3::screens
