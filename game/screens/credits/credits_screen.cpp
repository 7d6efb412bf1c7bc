#include "game/screens/credits/credits_screen.h"

#include "shared/layout/buttons.h"
#include "shared/layout/menu_sheet.h"
#include "shared/layout/screen.h"
#include "game/screens/panel_stage.h"
#include "game/screens/router.h"

namespace k3::screens {
namespace {

namespace menu = layout::menu;
namespace scr = layout::screen;
using shell::PanelId;

}  // namespace

void CreditsScreen::Enter() {
    c_.Stage.Open(PanelId::Credits, true);
}

void CreditsScreen::Tick() {
    shell::TSlidePanel& panel = c_.Stage.Panel(PanelId::Credits);
    if (!panel.Active) return;
    if (panel.RollRunning) {
        c_.CreditsRoll.Scroll(c_.FrameRate.Rate());
        return;
    }
    c_.Stage.Serve(PanelId::Credits);
}

void CreditsScreen::SetUpButtons() {
    c_.Buttons.SetUp(layout::buttons::Credits, c_.Surfaces.menuSheet);
}

void CreditsScreen::BuildBackground(PanelId) {
    shell::TSurfaces& s = c_.Surfaces;
    const shell::Surface& m = s.menuSheet;
    s.ClearScene();
    c_.Stage.DrawInformationFrames();
    s.ToScreen(m, menu::TitleLettering, scr::TitleLetteringCredits.x, scr::TitleLetteringCredits.y);
    s.ToScreen(m, menu::CreditsEmblem, scr::CreditsEmblem.x, scr::CreditsEmblem.y);
    c_.CreditsRoll.Build();
}

void CreditsScreen::PanelArrived(PanelId) {
    shell::TSlidePanel& panel = c_.Stage.Panel(PanelId::Credits);
    panel.Active = true;
    panel.RollRunning = true;
    c_.Router.SetUpButtons();
}

void CreditsScreen::PanelLeft(PanelId) {
    c_.Router.Show(ScreenId::MainMenu);
}

void CreditsScreen::Input(const ScreenEvent& event) {
    const bool close = event.Kind == ScreenEventKind::Escape ||
                       (event.Kind == ScreenEventKind::Button && !event.Zone &&
                        event.Action.Is(CreditsAction::Close));
    if (close) c_.Stage.Open(PanelId::Credits, false);
}

std::uint64_t CreditsScreen::StillTicks() const {
    return c_.Stage.Panel(PanelId::Credits).Active ? 0 : kStillUntilWoken;
}

}  // namespace k3::screens
