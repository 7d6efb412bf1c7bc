// The help screen: the pages of the help book with their page buttons and close.
#pragma once

#include "shared/layout/buttons.h"
#include "game/screens/screen.h"
#include "game/screens/screen_context.h"

namespace k3::screens {

using layout::buttons::HelpAction;

class HelpScreen final : public Screen {
  public:
    explicit HelpScreen(ScreenContext& context) : c_(context) {}

    void Enter() override;
    void Input(const ScreenEvent& event) override;
    void SetUpButtons() override;
    void BuildBackground(shell::PanelId id) override;
    void PanelArrived(shell::PanelId id) override;
    void PanelLeft(shell::PanelId id) override;

    // No tick work of its own: the bar moves with the panel stage, the pages turn by input.
    std::uint64_t StillTicks() const override { return kStillUntilWoken; }

  private:
    ScreenContext& c_;
};

}  // namespace k3::screens
