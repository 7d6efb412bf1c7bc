// The main menu: new game, load, options, highscores, help, credits and quit. Escape
// closes the program through the quit path.
#pragma once

#include "game/screens/main_menu/menu_panel_screen.h"

namespace k3::screens {

// The main menu's buttons, as the button table numbers them.
enum class MainMenuAction : int {
    NewGame = 3,
    Help = 4,
    Credits = 5,
    Options = 7,
    LoadGame = 8,
    Quit = 9,
    Highscores = 10,
};

class MainMenuScreen final : public MenuPanelScreen {
  public:
    using MenuPanelScreen::MenuPanelScreen;

    void Enter() override;
    void Input(const ScreenEvent& event) override;
    void SetUpButtons() override;
};

}  // namespace k3::screens
