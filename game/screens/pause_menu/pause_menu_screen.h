// The pause menu over the board of the paused game: continue, load (after the question
// whether to leave the game), save, options and leave the game. The pause itself starts
// here: asked for by Escape or the pause button, it waits until the play animations are
// over and no message box shows.
#pragma once

#include "game/screens/main_menu/menu_panel_screen.h"

namespace k3::screens {

// The pause menu's buttons, as the button table numbers them.
enum class PauseMenuAction : int {
    Options = 7,
    LoadGame = 8,
    Continue = 12,
    LeaveGame = 14,
    SaveGame = 22,
};

class PauseMenuScreen final : public MenuPanelScreen {
  public:
    using MenuPanelScreen::MenuPanelScreen;

    // Pauses now, or at a later frame tick when something still moves.
    void RequestPause();
    void Enter() override;
    void Input(const ScreenEvent& event) override;
    void SetUpButtons() override;
    void NoticeClosed(int kind, bool yes) override;

  private:
    void SaveGame();
};

}  // namespace k3::screens
