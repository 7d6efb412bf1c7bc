// The credits screen: the emblem and the roll of names, which runs while the screen
// rests, and its close strip.
#pragma once

#include "shared/layout/buttons.h"
#include "game/screens/screen.h"
#include "game/screens/screen_context.h"

namespace k3::screens {

using layout::buttons::CreditsAction;

class CreditsScreen final : public Screen {
  public:
    explicit CreditsScreen(ScreenContext& context) : c_(context) {}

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
    ScreenContext& c_;
};

}  // namespace k3::screens
