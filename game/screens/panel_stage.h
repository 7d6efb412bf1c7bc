// The seven sliding panels through which the menu screens come and go, and the still
// picture behind a moving panel. A panel belongs to one screen: that screen builds the
// picture behind it when it starts to come in, and hears when it has arrived or left.
#pragma once

#include <array>

#include "game/screens/panel_moves.h"
#include "game/screens/screen.h"
#include "game/screens/screen_context.h"
#include "game/shell/slide_panel.h"

namespace k3::screens {

class PanelStage final : public PanelMoves {
  public:
    explicit PanelStage(ScreenContext& context) : c_(context) {}

    // Starts the panel's movement in or out; the menu panels halt play, the screen
    // buttons stop until it rests.
    void Open(shell::PanelId id, bool in) override;
    // One frame tick of a moving panel.
    void Serve(shell::PanelId id) override;
    // The menu branch of the frame tick: every moving panel in the fixed order.
    void ServeMenuBranch();
    bool AnyPanelMoving() const override;
    const shell::TSlidePanel& Panel(shell::PanelId id) const { return At(id); }
    shell::TSlidePanel& Panel(shell::PanelId id) override { return At(id); }
    // The screen as it is becomes the picture behind the moving panel.
    void KeepBackdrop() { backdrop_ = c_.Surfaces.sceneLayer; }
    // The frames of the help, credits and highscore screens.
    void DrawInformationFrames() override;

  private:
    shell::TSlidePanel& At(shell::PanelId id) { return panels_[static_cast<int>(id)]; }
    const shell::TSlidePanel& At(shell::PanelId id) const {
        return panels_[static_cast<int>(id)];
    }
    Screen& Owner(shell::PanelId id) const;
    platform::Rect Area(shell::PanelId id, int position) const;
    void DrawStep(shell::PanelId id);

    ScreenContext& c_;
    std::array<shell::TSlidePanel, shell::kPanelCount> panels_{};
    shell::Surface backdrop_;  // the screen under the sliding panel
};

}  // namespace k3::screens
