// What the main menu and the pause menu share: the one menu panel (the pause menu's
// picture while a game waits behind it), the still picture behind it, and what follows
// when the panel has left towards the screen the router was aimed at.
#pragma once

#include "shared/layout/buttons.h"
#include "game/screens/screen.h"
#include "game/screens/screen_context.h"
#include "game/screens/screen_id.h"

namespace k3::screens {

class MenuPanelScreen : public Screen {
  public:
    explicit MenuPanelScreen(ScreenContext& context) : c_(context) {}

    void BuildBackground(shell::PanelId id) override;
    void PanelArrived(shell::PanelId id) override;
    void PanelLeft(shell::PanelId id) override;
    // The main and the pause menu have no tick work of their own (their panel moves with
    // the panel stage).
    std::uint64_t StillTicks() const override { return kStillUntilWoken; }

  protected:
    // The menu panel leaves towards `target`.
    void LeaveFor(ScreenId target);

    ScreenContext& c_;

  private:
    void BuildMainMenuPicture();
    bool DisplayCheckFails() const;
};

}  // namespace k3::screens
