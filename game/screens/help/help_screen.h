// The help screen: the pages of the help book with their page buttons and close.
#pragma once

#include "shared/layout/buttons.h"
#include "game/screens/panel_moves.h"
#include "game/screens/screen.h"
#include "game/screens/screen_navigation.h"
#include "game/shell/help_pages.h"
#include "game/shell/screen_buttons.h"
#include "game/shell/surfaces.h"

namespace k3::screens {

using layout::buttons::HelpAction;

class HelpScreen final : public Screen {
  public:
    HelpScreen(ScreenNavigation& navigation, PanelMoves& panels, shell::TScreenButtons& buttons,
               shell::TSurfaces& surfaces, shell::THelpBook& book)
        : navigation_(navigation),
          panels_(panels),
          buttons_(buttons),
          surfaces_(surfaces),
          book_(book) {}

    void Enter() override;
    void Input(const ScreenEvent& event) override;
    void SetUpButtons() override;
    void BuildBackground(shell::PanelId id) override;
    void PanelArrived(shell::PanelId id) override;
    void PanelLeft(shell::PanelId id) override;

    // No tick work of its own: the bar moves with the panel stage, the pages turn by input.
    std::uint64_t StillTicks() const override { return kStillUntilWoken; }

  private:
    ScreenNavigation& navigation_;
    PanelMoves& panels_;
    shell::TScreenButtons& buttons_;
    shell::TSurfaces& surfaces_;
    shell::THelpBook& book_;
};

}  // namespace k3::screens
