// The credits screen's roll; the help pages are drawn by the help book when the help
// screen opens and by its page buttons.
#include "game/main/haupt.h"

namespace k3::shell {

void THaupt::ServeCreditsPage() {
    // The credits panel stays active for as long as its screen is up: while it rests
    // the same tick work runs the roll.
    if (panels_[static_cast<int>(PanelId::Credits)].RollRunning) {
        creditsRoll_.Scroll(frameRate_.Rate());
        return;
    }
    ServePanel(PanelId::Credits);
}

void THaupt::StartCreditsRoll() {
    TSlidePanel& panel = panels_[static_cast<int>(PanelId::Credits)];
    panel.Active = true;
    panel.RollRunning = true;
}

}  // namespace k3::shell
