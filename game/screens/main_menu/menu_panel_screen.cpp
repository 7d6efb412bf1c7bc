/*
 * Builds the still picture behind the menu panel that the main and pause menus share, and carries
 * out the step chosen when that panel leaves. LeaveFor aims the navigation at a target and starts
 * the panel out. The panel stage later calls PanelLeft, which reads the aimed state back from the
 * navigation and acts on it. Background building either redraws the paused game's board, or paints
 * the main menu into the scene layer, copies it whole to the screen and then checks one scene
 * pixel.
 */
#include "game/screens/main_menu/menu_panel_screen.h"

#include "shared/layout/menu_sheet.h"
#include "shared/layout/screen.h"
#include "game/shell/text.h"

namespace k3::screens {
namespace {

namespace menu = layout::menu;
namespace scr = layout::screen;
using shell::PanelId;

// The display check: the top bar's pixel (3, 3) must be lit.
constexpr shell::Colour kDisplayCheckThreshold = 100;
constexpr const char* kVersionText = "V2.53";

}  // namespace

void MenuPanelScreen::LeaveFor(ScreenId target) {
    c_.Navigation.Aim(target);
    c_.Panels.Open(PanelId::MainMenu, false);
}

// Draw order matters: the logo and the second side bar are copied keyed on black after the bars,
// so their black pixels leave what lies beneath them showing.
void MenuPanelScreen::BuildMainMenuPicture() {
    const shell::Surface& m = c_.Surfaces.menuSheet;
    shell::Surface& scene = c_.Surfaces.sceneLayer;
    scene.Fill(platform::kBlack);
    scene.Copy(m, menu::TitleLettering, scr::TitleLetteringMainMenu.x,
               scr::TitleLetteringMainMenu.y);
    scene.Copy(m, menu::MainMenuTopBar, 0, 0);
    scene.Copy(m, menu::MainMenuSideBar, 0, 54);
    scene.CopyKeyed(c_.Surfaces.logoPicture, c_.Surfaces.logoPicture.bounds(), c_.LogoAt.x,
                    c_.LogoAt.y, platform::kBlack);
    scene.CopyKeyed(m, menu::MainMenuSideBar, 749, 54, platform::kBlack);
    scene.Copy(m, menu::BottomBar, 0, 568);
    shell::DrawGlyphs(scene, m, shell::FontId::Small, kVersionText, scr::VersionText.x,
                      scr::VersionText.y, 0, false, false);
    c_.Surfaces.screen.Copy(scene, scene.bounds(), 0, 0);
}

bool MenuPanelScreen::DisplayCheckFails() const {
    return c_.Surfaces.sceneLayer.GetPixel(scr::DisplayCheckPixel.x, scr::DisplayCheckPixel.y) <
           kDisplayCheckThreshold;
}

void MenuPanelScreen::BuildBackground(PanelId) {
    if (c_.Session.GameInProgress) {
        // The pause menu comes in over the board of the paused game, also when it
        // returns from the options or a list.
        c_.Game.RedrawGameScreen();
        return;
    }
    BuildMainMenuPicture();
    // The check reads the scene layer that BuildMainMenuPicture has just built, so it runs only
    // for the main menu and never over the paused game's board.
    if (DisplayCheckFails()) c_.Program.EndForDisplayCheck();
}

void MenuPanelScreen::PanelArrived(PanelId) {
    // MenuShown is reported only for the main menu, not when the same panel arrives as the pause
    // menu.
    if (c_.Navigation.State() == ScreenId::MainMenu) c_.Program.MenuShown(true);
    c_.Navigation.SetUpButtons();
}

void MenuPanelScreen::PanelLeft(PanelId) {
    switch (c_.Navigation.State()) {
        case ScreenId::Play:
            c_.Session.NewGameRequest = true;
            break;
        case ScreenId::GameSetup:
        case ScreenId::Help:
        case ScreenId::Credits:
        case ScreenId::Options:
        case ScreenId::LoadList:
        case ScreenId::SaveList:
        case ScreenId::Highscores:
            c_.Navigation.EnterAimed();
            break;
        case ScreenId::ClosingProgram:
            c_.Surfaces.ClearScene();
            c_.Program.DrawPointerAndPresent();
            c_.Program.CloseProgram();
            break;
        case ScreenId::Resume:
            c_.Requests.ResumeGame();
            break;
        case ScreenId::LeaveGame:
            c_.Sounds.StopMusic();
            c_.Game.UntieSlot();
            // In-progress is cleared before the main menu is shown, so the panel comes back with
            // the main menu picture rather than the pause menu's.
            c_.Session.GameInProgress = false;
            c_.Sounds.PlayCue(sound::Cue::MenuLoop);
            c_.Navigation.Show(ScreenId::MainMenu);
            break;
        default:
            break;
    }
}

}  // namespace k3::screens
