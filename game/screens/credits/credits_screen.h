// The credits screen: the emblem and the roll of names, which runs while the screen
// rests, and its close strip.
#pragma once

#include "shared/layout/buttons.h"
#include "game/screens/panel_moves.h"
#include "game/screens/screen.h"
#include "game/screens/screen_navigation.h"
#include "game/shell/credits_roll.h"
#include "game/shell/screen_buttons.h"
#include "game/shell/surfaces.h"

namespace k3::screens {

using layout::buttons::CreditsAction;

class CreditsScreen final : public Screen {
  public:
    // `frameRate` sets the roll's speed.
    CreditsScreen(ScreenNavigation& navigation, PanelMoves& panels, shell::TScreenButtons& buttons,
                  shell::TSurfaces& surfaces, shell::TCreditsRoll& roll,
                  const shell::TFrameRateMeter& frameRate)
        : navigation_(navigation),
          panels_(panels),
          buttons_(buttons),
          surfaces_(surfaces),
          roll_(roll),
          frameRate_(frameRate) {}

    void Enter() override;
    // The credits panel stays active for as long as its screen is up: while it rests
    // the same tick work runs the roll.
    void Tick() override;
    void Input(const ScreenEvent& event) override;
    void SetUpButtons() override;
    void BuildBackground(shell::PanelId id) override;
    void PanelArrived(shell::PanelId id) override;
    void PanelLeft(shell::PanelId id) override;

    // Busy while its panel moves or the roll runs, still once it has left.
    std::uint64_t StillTicks() const override;

  private:
    ScreenNavigation& navigation_;
    PanelMoves& panels_;
    shell::TScreenButtons& buttons_;
    shell::TSurfaces& surfaces_;
    shell::TCreditsRoll& roll_;
    const shell::TFrameRateMeter& frameRate_;
};

}  // namespace k3::screens
