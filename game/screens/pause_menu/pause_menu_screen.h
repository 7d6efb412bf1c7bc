// The pause menu over the board of the paused game: continue, load (after the question
// whether to leave the game), save, options and leave the game. The pause itself starts
// here: asked for by Escape or the pause button, it waits until the play animations are
// over and no message box shows.
#pragma once

#include "shared/layout/buttons.h"
#include "game/screens/main_menu/menu_panel_screen.h"

namespace k3::screens {

using layout::buttons::PauseMenuAction;

class PauseMenuScreen final : public MenuPanelScreen {
  public:
    using MenuPanelScreen::MenuPanelScreen;

    // Pauses now, or at a later frame tick when something still moves.
    void RequestPause();
    void Enter() override;
    void Input(const ScreenEvent& event) override;
    void SetUpButtons() override;
    void NoticeClosed(shell::NoticeKind kind, bool yes) override;

  private:
    void SaveGame();
};

}  // namespace k3::screens
