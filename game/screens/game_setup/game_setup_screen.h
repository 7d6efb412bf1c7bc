// The game-setup panel: variant, difficulty and play mode with their pictures and
// description boxes, the start button and the way back to the main menu.
#pragma once

#include "shared/layout/buttons.h"
#include "game/screens/screen.h"
#include "game/screens/screen_context.h"

namespace k3::screens {

using layout::buttons::GameSetupAction;
using layout::buttons::GameSetupZone;

class GameSetupScreen final : public Screen {
  public:
    explicit GameSetupScreen(ScreenContext& context) : c_(context) {}

    void Enter() override;
    void Input(const ScreenEvent& event) override;
    void SetUpButtons() override;
    void PanelStarts(shell::PanelId id, bool in) override;
    void BuildBackground(shell::PanelId id) override;
    void PanelArrived(shell::PanelId id) override;
    void PanelLeft(shell::PanelId id) override;

    // No tick work of its own: its panel moves with the panel stage, its labels change
    // by input.
    std::uint64_t StillTicks() const override { return kStillUntilWoken; }

  private:
    // A variant or difficulty label: its value is chosen (with its picture and cue when
    // it changes) and its description shown.
    void Choose(GameSetupAction action);
    void SwitchPlayMode();
    void ButtonPressed(GameSetupAction action);

    ScreenContext& c_;
};

}  // namespace k3::screens
