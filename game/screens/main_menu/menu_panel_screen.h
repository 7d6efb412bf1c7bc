// What the main menu and the pause menu share: the one menu panel (the pause menu's
// picture while a game waits behind it), the still picture behind it, and what follows
// when the panel has left towards the screen the router was aimed at.
#pragma once

#include "shared/geometry.h"
#include "shared/layout/buttons.h"
#include "game/screens/main_menu/game_behind_menus.h"
#include "game/screens/panel_moves.h"
#include "game/screens/program_services.h"
#include "game/screens/screen.h"
#include "game/screens/screen_id.h"
#include "game/screens/screen_navigation.h"
#include "game/screens/screen_requests.h"
#include "game/screens/session.h"
#include "game/screens/sound_services.h"
#include "game/shell/screen_buttons.h"
#include "game/shell/surfaces.h"

namespace k3::screens {

// The parts the menu panel works with.
struct MenuPanelParts {
    ScreenNavigation& Navigation;
    PanelMoves& Panels;
    ProgramServices& Program;
    SoundServices& Sounds;
    ScreenRequests& Requests;
    PlaySession& Session;
    GameBehindMenus& Game;
    shell::TScreenButtons& Buttons;
    shell::TSurfaces& Surfaces;
    const geometry::Point& LogoAt;  // where the main menu shows the board design's logo
};

class MenuPanelScreen : public Screen {
  public:
    explicit MenuPanelScreen(MenuPanelParts parts) : c_(parts) {}

    void BuildBackground(shell::PanelId id) override;
    void PanelArrived(shell::PanelId id) override;
    void PanelLeft(shell::PanelId id) override;
    // The main and the pause menu have no tick work of their own (their panel moves with
    // the panel stage).
    std::uint64_t StillTicks() const override { return kStillUntilWoken; }

  protected:
    // The menu panel leaves towards `target`.
    void LeaveFor(ScreenId target);

    MenuPanelParts c_;

  private:
    void BuildMainMenuPicture();
    bool DisplayCheckFails() const;
};

}  // namespace k3::screens
