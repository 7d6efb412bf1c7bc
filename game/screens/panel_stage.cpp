/*
 * Drives the sliding panels frame by frame and routes their events to the screen that owns each
 * panel. Open halts play for the menu panels, turns the buttons off, tells the owner and starts
 * the movement. On each frame tick, Serve uncovers the panel's old place from backdrop_, steps the
 * panel, redraws it with its frames and, once it is done, calls the owner's PanelLeft or
 * PanelArrived. On the first opening tick the owner builds the background, and KeepBackdrop copies
 * it into backdrop_ for the rest of the movement.
 */
#include "game/screens/panel_stage.h"

#include "shared/layout/menu_sheet.h"
#include "shared/layout/option_sheet.h"
#include "shared/layout/screen.h"
#include "game/screens/router.h"

namespace k3::screens {
namespace {

namespace menu = layout::menu;
namespace scr = layout::screen;
using shell::PanelId;
using shell::Surface;

// ServeMenuBranch serves active panels only in this order, each drawing over the screen after the
// one before; the credits panel is not in the list.
constexpr PanelId kMenuBranchOrder[] = {PanelId::MainMenu, PanelId::Options,    PanelId::Rules,
                                        PanelId::SaveList, PanelId::Highscores, PanelId::GameSetup};

// The screen that owns each panel (the pause menu shares the main menu's panel).
ScreenId OwnerOf(PanelId id) {
    switch (id) {
        case PanelId::MainMenu:
            return ScreenId::MainMenu;
        case PanelId::GameSetup:
            return ScreenId::GameSetup;
        case PanelId::Options:
            return ScreenId::Options;
        case PanelId::Rules:
            return ScreenId::Help;
        case PanelId::SaveList:
            return ScreenId::SaveList;
        case PanelId::Highscores:
            return ScreenId::Highscores;
        case PanelId::Credits:
            return ScreenId::Credits;
    }
    // Any value outside the listed panels falls back to the main menu screen.
    return ScreenId::MainMenu;
}

}  // namespace

Screen& PanelStage::Owner(PanelId id) const {
    return c_.Router.Of(OwnerOf(id));
}

void PanelStage::Open(PanelId id, bool in) {
    shell::TSlidePanel& panel = At(id);
    // Only these four panels halt play; the rules, highscore and credits panels move without
    // halting it.
    const bool haltsPlay = id == PanelId::MainMenu || id == PanelId::GameSetup ||
                           id == PanelId::Options || id == PanelId::SaveList;
    if (haltsPlay) c_.Rules.HaltPlay();
    c_.Buttons.SetActive(false);
    Owner(id).PanelStarts(id, in);
    const bool slide = c_.Settings.SlidePanels != 0;
    if (in) {
        shell::StartPanelIn(panel, id, slide);
    } else {
        shell::StartPanelOut(panel, id, slide);
        // The leave cue plays as the panel starts out; the arrive cue plays in Serve once the
        // panel comes to rest.
        c_.Sounds.PlayCue(sound::Cue::PanelLeaves);
    }
}

// Position is the moving coordinate. It is y for the panels that slide vertically, and x for the
// rules bar and the credits strip, whose y stays at rest. The highscore panel sits 28 pixels above
// its position, so position 100 gives y 72.
platform::Rect PanelStage::Area(PanelId id, int position) const {
    switch (id) {
        case PanelId::MainMenu: {
            const geometry::Rect& picture =
                c_.Session.GameInProgress ? menu::PauseMenuPanel : menu::MainMenuPanel;
            return {scr::MainMenuPanelX, position, picture.w, picture.h};
        }
        case PanelId::GameSetup:
            return {scr::GameSetupPanelRest.x, position, menu::GameSetupPanel.w,
                    menu::GameSetupPanel.h};
        case PanelId::Options:
            return {scr::OptionsPanelRest.x, position, layout::option::Panel.w,
                    layout::option::Panel.h};
        case PanelId::Rules:
            return {position, scr::RulesBarRest.y, menu::HelpButtonBar.w, menu::HelpButtonBar.h};
        case PanelId::SaveList:
            return {scr::SaveListPanelRest.x, position, menu::SaveListPanel.w,
                    menu::SaveListPanel.h};
        case PanelId::Highscores:
            return {scr::HighscorePanelRest.x, position - 28, menu::HighscorePanel.w,
                    menu::HighscorePanel.h};
        case PanelId::Credits:
            return {position, scr::CreditsStripRest.y, menu::CreditsCloseStrip.w,
                    menu::CreditsCloseStrip.h};
    }
    return {};
}

void PanelStage::DrawStep(PanelId id) {
    shell::TSurfaces& s = c_.Surfaces;
    const shell::TSlidePanel& panel = At(id);
    const platform::Rect at = Area(id, panel.Position);
    const Surface& sheet = id == PanelId::Options ? s.optionSheet : s.menuSheet;
    geometry::Rect picture{};
    switch (id) {
        case PanelId::MainMenu:
            picture = c_.Session.GameInProgress ? menu::PauseMenuPanel : menu::MainMenuPanel;
            break;
        case PanelId::GameSetup:
            picture = menu::GameSetupPanel;
            break;
        case PanelId::Options:
            picture = layout::option::Panel;
            break;
        case PanelId::Rules:
            picture = menu::HelpButtonBar;
            break;
        case PanelId::SaveList:
            picture = menu::SaveListPanel;
            break;
        case PanelId::Highscores:
            picture = menu::HighscorePanel;
            break;
        case PanelId::Credits:
            picture = menu::CreditsCloseStrip;
            break;
    }
    // On the final closing tick the panel is not drawn, so only the backdrop uncovered in Serve
    // stays in its place.
    if (!(panel.Closing && panel.Position == panel.Target)) {
        s.ToScreen(sheet, picture, at.x, at.y);
    }
    // The frames stay in front of the moving panel.
    const Surface& m = s.menuSheet;
    switch (id) {
        case PanelId::MainMenu:
            s.ToScreenKeyed(m, menu::MainMenuHeading, scr::MainMenuPanelX, 0);
            break;
        case PanelId::GameSetup:
            s.ToScreen(m, menu::SetupBottomFrame, 0, 569);
            break;
        case PanelId::Options:
        case PanelId::SaveList:
            s.ToScreenKeyed(m, menu::OptionsTopFrame, 0, 0);
            break;
        case PanelId::Rules:
        case PanelId::Credits:
            s.ToScreen(m, menu::InfoSideFrame, 747, 49);
            break;
        case PanelId::Highscores:
            s.ToScreen(m, menu::InfoTopFrame, 0, 0);
            break;
    }
}

void PanelStage::Serve(PanelId id) {
    shell::TSlidePanel& panel = At(id);
    if (!panel.Closing && panel.Ticks == 0) {
        c_.PlayView.ForgetMovingPictures();
        Owner(id).BuildBackground(id);
        // Building the background may end the program, as the main menu's display check can; if
        // so, nothing more is drawn.
        if (!c_.Program.Running()) return;
        KeepBackdrop();
    }
    // Uncover the panel's previous place before it is drawn at its new one.
    if (panel.Ticks > 0 || panel.Closing) {
        const platform::Rect old = Area(id, panel.Position);
        // The backdrop goes to both the scene layer and the screen, so the two stay alike where
        // the panel was.
        c_.Surfaces.sceneLayer.Copy(backdrop_, old, old.x, old.y);
        c_.Surfaces.screen.Copy(backdrop_, old, old.x, old.y);
    }
    const bool done =
        panel.Closing ? shell::StepClosing(panel, id) : shell::StepOpening(panel, id);
    DrawStep(id);
    ++panel.Ticks;
    if (!done) return;
    // The panel is marked at rest before the owner hears of it, so a movement that the callback
    // starts is not switched off afterwards.
    panel.Active = false;
    if (panel.Closing) {
        Owner(id).PanelLeft(id);
    } else {
        c_.Sounds.PlayCue(sound::Cue::PanelArrived);
        Owner(id).PanelArrived(id);
    }
}

void PanelStage::ServeMenuBranch() {
    for (PanelId id : kMenuBranchOrder) {
        if (At(id).Active) Serve(id);
    }
}

bool PanelStage::AnyPanelMoving() const {
    for (const shell::TSlidePanel& panel : panels_) {
        // A panel counts as moving only while it is active and its roll is not running.
        if (panel.Active && !panel.RollRunning) return true;
    }
    return false;
}

void PanelStage::DrawInformationFrames() {
    shell::TSurfaces& s = c_.Surfaces;
    const Surface& m = s.menuSheet;
    s.ToScreen(m, menu::InfoSideFrame, 2, 49);
    s.ToScreen(m, menu::InfoSideFrame, 747, 49);
    s.ToScreen(m, menu::InfoTopFrame, 0, 0);
    s.ToScreen(m, menu::InfoBottomFrame, 0, 570);
}

}  // namespace k3::screens
