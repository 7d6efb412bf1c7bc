// The game-setup panel: variant, difficulty and play mode with their pictures and
// description boxes, the start button and the way back to the main menu.
#pragma once

#include "game/screens/screen.h"
#include "game/screens/screen_context.h"

namespace k3::screens {

// The panel's buttons and click zones, as the button tables number them. The variant
// and difficulty labels run in order (CONSTRUCT, CONTINUE, CLEAR, CLASSIC; EENVOUDIG,
// MIDDEL, MOEILIJK); the two zones lie over the big pictures.
enum class GameSetupAction : int {
    Start = 2,
    Back = 13,
    FirstVariant = 200,
    LastVariant = 203,
    FirstDifficulty = 204,
    LastDifficulty = 206,
    PlayModeSwitch = 600,
};
enum class GameSetupZone : int { NextVariant = 200, NextDifficulty = 201 };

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

  private:
    void Choose(int action);
    void SwitchPlayMode();
    void ButtonAction(int action);

    ScreenContext& c_;
};

}  // namespace k3::screens
