/*
 * Runs the credits screen. Enter slides the credits panel in, and BuildBackground draws the
 * frames, title lettering and emblem, then builds the roll. PanelArrived marks the panel active
 * and starts the roll. Each tick then scrolls the roll while it runs and serves the panel
 * otherwise. Escape or the close button slides the panel out, and once it has left the main menu
 * is shown.
 */
#include "game/screens/credits/credits_screen.h"

#include "shared/layout/buttons.h"
#include "shared/layout/menu_sheet.h"
#include "shared/layout/screen.h"

namespace k3::screens {
namespace {

namespace menu = layout::menu;
namespace scr = layout::screen;
using shell::PanelId;

}  // namespace

void CreditsScreen::Enter() {
    panels_.Open(PanelId::Credits, true);
}

void CreditsScreen::Tick() {
    shell::TSlidePanel& panel = panels_.Panel(PanelId::Credits);
    if (!panel.Active) return;
    if (panel.RollRunning) {
        // The scroll step follows the measured frame rate, and the panel is not served while the
        // roll runs.
        roll_.Scroll(frameRate_.Rate());
        return;
    }
    panels_.Serve(PanelId::Credits);
}

void CreditsScreen::SetUpButtons() {
    buttons_.SetUp(layout::buttons::Credits, surfaces_.menuSheet);
}

void CreditsScreen::BuildBackground(PanelId) {
    shell::TSurfaces& s = surfaces_;
    const shell::Surface& m = s.menuSheet;
    s.ClearScene();
    panels_.DrawInformationFrames();
    s.ToScreen(m, menu::TitleLettering, scr::TitleLetteringCredits.x, scr::TitleLetteringCredits.y);
    s.ToScreen(m, menu::CreditsEmblem, scr::CreditsEmblem.x, scr::CreditsEmblem.y);
    roll_.Build();
}

void CreditsScreen::PanelArrived(PanelId) {
    shell::TSlidePanel& panel = panels_.Panel(PanelId::Credits);
    panel.Active = true;
    panel.RollRunning = true;
    navigation_.SetUpButtons();
}

void CreditsScreen::PanelLeft(PanelId) {
    navigation_.Show(ScreenId::MainMenu);
}

void CreditsScreen::Input(const ScreenEvent& event) {
    const bool close = event.Kind == ScreenEventKind::Escape ||
                       (event.Kind == ScreenEventKind::Button && !event.Zone &&
                        event.Action.Is(CreditsAction::Close));
    if (close) panels_.Open(PanelId::Credits, false);
}

std::uint64_t CreditsScreen::StillTicks() const {
    // Zero while the panel is active, so ticks keep coming for the roll; after that the screen
    // stays still until woken.
    return panels_.Panel(PanelId::Credits).Active ? 0 : kStillUntilWoken;
}

}  // namespace k3::screens
