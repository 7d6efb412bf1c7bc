// The frame tick: the menu branch (new game request, sliding panels) or the play branch
// (play animations, pause request), then the music, the message box, the screen buttons,
// the pointer and the present.
#include "game/layout/menu_sheet.h"
#include "game/layout/option_sheet.h"
#include "game/layout/screen.h"
#include "game/main/haupt.h"

namespace k3::shell {
namespace {

namespace menu = layout::menu;
namespace scr = layout::screen;

// Order in which the halted branch serves the active sliding panels on each tick. Credits is left
// out because it is served just before these, together with its page.
constexpr PanelId kMenuBranchOrder[] = {PanelId::MainMenu, PanelId::Options,    PanelId::Rules,
                                        PanelId::SaveList, PanelId::Highscores, PanelId::GameSetup};
// The display check: the top bar's pixel (3, 3) must be lit.
constexpr Colour kDisplayCheckThreshold = 100;
// k3e's introduction stays this many frame ticks (about two seconds).
constexpr int kIntroductionTicks = 125;

}  // namespace

// Each tick takes exactly one of three branches: the introduction while introTicks_ counts, the
// menu branch while play is halted, or the play branch. The music, message box, buttons, pointer
// and present follow only while the program has not ended.
void THaupt::DXTimerTimer() {
    frameRate_.Tick(platform_.loop().NowMs());
    // The introduction comes before everything else, so neither menus nor play are served until
    // its count runs out.
    if (introTicks_ > 0) {
        ServeIntroduction();
    } else if (PlayHalted()) {
        // A pending new game takes this tick. A game-over or level-end box is served only when no
        // new game is waiting.
        if (newGameRequest_) {
            ServeNewGameRequest();
        } else if (screenState_ == GAME && notice_.Active) {
            // A level-end or game-over box over the board waits for the last animations
            // and points labels, which go on meanwhile.
            rules_.Tick();
            playView_.DrawAnimations();
        }
        // The highscore name entry and the credits roll are served here with their screens.
        if (highscoreScreen_.NameEntry()) highscoreScreen_.NameEntryTick();
        // The credits page is served before the panels in kMenuBranchOrder.
        if (panels_[static_cast<int>(PanelId::Credits)].Active) ServeCreditsPage();
        for (PanelId id : kMenuBranchOrder) {
            if (panels_[static_cast<int>(id)].Active) ServePanel(id);
        }
    } else {
        // The play branch advances the rules and draws their animations. A pause that had to wait
        // is tried again on every tick here until it succeeds.
        rules_.Tick();
        playView_.DrawAnimations();
        if (pauseRequest_) ServePauseRequest();
        // PlayHalted is read again because ServePauseRequest may have just opened the pause menu,
        // which sets PlayHalted. In that tick the indicator and clock are left alone.
        if (!PlayHalted()) ServeIndicatorAndClock();
    }
    // A step above may have ended the program, for example the display check while the main menu
    // was built, or CloseForm after the menu left for closing. Nothing more is served or presented
    // then.
    if (ending_ != EndReason::Running) return;
    ServeMusic();
    if (notice_.Active) ServeNoticeBox();
    if (buttons_.Active()) {
        // The buttons get the pointer position, the held state and whether play is halted as they
        // stand after this tick's rules step.
        TScreenButtons::TickInput input{pointerX_, pointerY_, mouseHeld_, PlayHalted()};
        const std::vector<TScreenButtons::Fired> fired =
            buttons_.Tick(surfaces_, input, pressLatch_, [this] { PlaySoundCue(5); });
        for (const TScreenButtons::Fired& f : fired) {
            // An action may end the program, and any actions still in the list are then dropped.
            if (ending_ != EndReason::Running) break;
            if (f.Zone) {
                RunZoneAction(f.Action);
            } else {
                RunButtonAction(f.Action);
            }
        }
        // The rows of a save-slot list follow the pointer while the list's buttons serve.
        if (buttons_.Active() && saveList_.ListMode) ServeSaveListTick();
    }
    if (ending_ != EndReason::Running) return;
    TickSawMouse();
    DrawPointerAndPresent();
}

void THaupt::DrawPointerAndPresent() {
    // Nothing is drawn or presented while the display is closed. ServeNewGameRequest and PanelLeft
    // also call this directly, so that a cleared screen shows at once.
    if (!platform_.display().IsOpen()) return;
    // The own pointer is drawn onto the screen surface last, so it stays on top of every panel and
    // box, with or without its shadow as set.
    if (settings_.OwnPointer)
        pointer_.Draw(surfaces_, pointerX_, pointerY_, settings_.PointerShadow);
    platform_.display().Present(surfaces_.screen);
}

void THaupt::ServeIntroduction() {
    // The picture is drawn only on the first introduction tick and stays on the screen; later
    // ticks only count. The title is centred and raised by 20 pixels, and the version sits 30
    // pixels below the centre.
    if (introTicks_ == 1) {
        // The title lettering alone on a black screen, with the version below it.
        surfaces_.ClearScene();
        const layout::Rect& title = menu::TitleLettering;
        surfaces_.ToScreenKeyed(surfaces_.menuSheet, ToRect(title), (scr::Width - title.w) / 2,
                                (scr::Height - title.h) / 2 - 20);
        text_.DrawSmallText(kVersionText, 0, scr::Height / 2 + 30, 4, 1, false, true);
    }
    // Starting from 1, the pre-increment reaches 126 on the 125th call, so the introduction lasts
    // kIntroductionTicks ticks. Opening the main menu sets PlayHalted, so the next tick serves it
    // in the menu branch.
    if (++introTicks_ > kIntroductionTicks) {
        introTicks_ = 0;
        screenState_ = MAIN_MENU;
        OpenPanel(PanelId::MainMenu, true);
    }
}

void THaupt::ServeNewGameRequest() {
    // The request is cleared first so that a later tick cannot start a second game.
    newGameRequest_ = false;
    surfaces_.ClearScene();
    DrawPointerAndPresent();
    // The menu loop stops and the music volume is applied before the game music starts.
    sound_->StopMenuLoop();
    sound_->ApplyMusicVolume();
    sound_->StartOrStopMusic(true);
    // Any paused game is dropped and its slot untied before NewGame. Buttons are set up only after
    // screenState_ is GAME, so they match the game screen.
    gameInProgress_ = false;
    rules_.UntieSlot();
    rules_.NewGame();
    screenState_ = GAME;
    SetUpButtons();
}

void THaupt::EnterGameScreen() {
    playView_.EnterGameScreen();
}

// ---- sliding panels ---------------------------------------------------------------------

void THaupt::OpenPanel(PanelId id, bool in) {
    TSlidePanel& panel = panels_[static_cast<int>(id)];
    // Only these four panels halt play; Rules, Highscores and Credits leave the flag as it is.
    const bool haltsPlay = id == PanelId::MainMenu || id == PanelId::GameSetup ||
                           id == PanelId::Options || id == PanelId::SaveList;
    if (haltsPlay) rules_.State().PlayHalted = 1;
    // The screen buttons are off while a panel moves. PanelArrived calls SetUpButtons once the
    // panel is in place.
    buttons_.SetActive(false);
    if (id == PanelId::GameSetup) PrepareSetupPanel();
    if (id == PanelId::Highscores && in) highscoreScreen_.PrepareSheet();
    const bool slide = settings_.SlidePanels != 0;
    if (in) {
        StartPanelIn(panel, id, slide);
    } else {
        StartPanelOut(panel, id, slide);
        // Cue 18 sounds when a panel starts to leave; cue 17 is played by ServePanel when one
        // arrives.
        PlaySoundCue(18);
    }
}

// The position is the moving coordinate: y for panels that slide vertically, x for Rules and
// Credits, which slide sideways. Highscores sits 28 pixels above its position, so position 100
// covers y from 72. The size of the main menu depends on gameInProgress_, which chooses the pause
// picture.
platform::Rect THaupt::PanelArea(PanelId id, int position) const {
    switch (id) {
        case PanelId::MainMenu: {
            const layout::Rect& picture =
                gameInProgress_ ? menu::PauseMenuPanel : menu::MainMenuPanel;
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
    // An id outside the cases gets an empty rectangle.
    return {};
}

void THaupt::DrawPanelStep(PanelId id) {
    const TSlidePanel& panel = panels_[static_cast<int>(id)];
    const platform::Rect at = PanelArea(id, panel.Position);
    const Surface& sheet = id == PanelId::Options ? surfaces_.optionSheet : surfaces_.menuSheet;
    layout::Rect picture{};
    switch (id) {
        case PanelId::MainMenu:
            picture = gameInProgress_ ? menu::PauseMenuPanel : menu::MainMenuPanel;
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
    // A closing panel that has reached its target is not drawn again, so on the final step only
    // the uncovered backdrop remains.
    if (!(panel.Closing && panel.Position == panel.Target)) {
        surfaces_.ToScreen(sheet, ToRect(picture), at.x, at.y);
    }
    // The frames stay in front of the moving panel.
    const Surface& m = surfaces_.menuSheet;
    // The frames are drawn after the panel so that it seems to slide beneath them.
    switch (id) {
        case PanelId::MainMenu:
            surfaces_.ToScreenKeyed(m, ToRect(menu::MainMenuHeading), scr::MainMenuPanelX, 0);
            break;
        case PanelId::GameSetup:
            surfaces_.ToScreen(m, ToRect(menu::SetupBottomFrame), 0, 569);
            break;
        case PanelId::Options:
        case PanelId::SaveList:
            surfaces_.ToScreenKeyed(m, ToRect(menu::OptionsTopFrame), 0, 0);
            break;
        case PanelId::Rules:
        case PanelId::Credits:
            surfaces_.ToScreen(m, ToRect(menu::InfoSideFrame), 747, 49);
            break;
        case PanelId::Highscores:
            surfaces_.ToScreen(m, ToRect(menu::InfoTopFrame), 0, 0);
            break;
    }
}

void THaupt::ServePanel(PanelId id) {
    TSlidePanel& panel = panels_[static_cast<int>(id)];
    // The static screen and backdrop_ are built only on the first tick of an opening panel. A
    // closing panel reuses the backdrop_ already there. Building can end the program through the
    // display check.
    if (!panel.Closing && panel.Ticks == 0) BuildStaticScreen(id);
    if (ending_ != EndReason::Running) return;
    // Uncover the panel's previous place before it is drawn at its new one.
    if (panel.Ticks > 0 || panel.Closing) {
        const platform::Rect old = PanelArea(id, panel.Position);
        surfaces_.sceneLayer.Copy(backdrop_, old, old.x, old.y);
        surfaces_.screen.Copy(backdrop_, old, old.x, old.y);
    }
    // done becomes true when the step has brought the panel to the end of its move.
    const bool done = panel.Closing ? StepClosing(panel, id) : StepOpening(panel, id);
    DrawPanelStep(id);
    ++panel.Ticks;
    if (!done) return;
    // Active is cleared before PanelLeft or PanelArrived. PanelLeft may reopen a panel, even this
    // same main menu when a game is left, and that must not be cancelled afterwards.
    panel.Active = false;
    if (panel.Closing) {
        PanelLeft(id);
    } else {
        PlaySoundCue(17);
        PanelArrived(id);
    }
}

void THaupt::DrawInformationFrames() {
    const Surface& m = surfaces_.menuSheet;
    // Side frames at x 2 and 747, with the top and bottom frames.
    surfaces_.ToScreen(m, ToRect(menu::InfoSideFrame), 2, 49);
    surfaces_.ToScreen(m, ToRect(menu::InfoSideFrame), 747, 49);
    surfaces_.ToScreen(m, ToRect(menu::InfoTopFrame), 0, 0);
    surfaces_.ToScreen(m, ToRect(menu::InfoBottomFrame), 0, 570);
}

// The main menu is composed in the scene layer and then copied whole to the screen. The logo and
// the right side bar are keyed on black so the background shows through.
void THaupt::BuildMainMenuScreen() {
    const Surface& m = surfaces_.menuSheet;
    surfaces_.sceneLayer.Fill(platform::kBlack);
    Surface& scene = surfaces_.sceneLayer;
    scene.Copy(m, ToRect(menu::TitleLettering), scr::TitleLetteringMainMenu.x,
               scr::TitleLetteringMainMenu.y);
    scene.Copy(m, ToRect(menu::MainMenuTopBar), 0, 0);
    scene.Copy(m, ToRect(menu::MainMenuSideBar), 0, 54);
    scene.CopyKeyed(surfaces_.logoPicture, surfaces_.logoPicture.bounds(), logoAt_.x, logoAt_.y,
                    platform::kBlack);
    scene.CopyKeyed(m, ToRect(menu::MainMenuSideBar), 749, 54, platform::kBlack);
    scene.Copy(m, ToRect(menu::BottomBar), 0, 568);
    DrawGlyphs(scene, m, FontId::Small, kVersionText, scr::VersionText.x, scr::VersionText.y, 0,
               false, false);
    surfaces_.screen.Copy(scene, scene.bounds(), 0, 0);
}

bool THaupt::DisplayCheckFails() {
    // The check reads the scene layer right after BuildMainMenuScreen. A value below 100 at the
    // check pixel means the top bar did not reach the surface.
    return surfaces_.sceneLayer.GetPixel(scr::DisplayCheckPixel.x, scr::DisplayCheckPixel.y) <
           kDisplayCheckThreshold;
}

void THaupt::BuildStaticScreen(PanelId id) {
    // The finished screen is copied to backdrop_ at the end, and ServePanel uncovers the panel's
    // old places from it.
    playView_.ForgetMovingPictures();
    const Surface& m = surfaces_.menuSheet;
    switch (id) {
        case PanelId::MainMenu:
            if (gameInProgress_) {
                // The pause menu comes in over the board of the paused game, also when it
                // returns from the options or a list.
                playView_.RedrawGameScreen();
            } else {
                BuildMainMenuScreen();
                if (DisplayCheckFails()) {
                    // The frame timer stops before the system box shows, so no tick runs while it
                    // is open. The early return skips the backdrop copy.
                    platform_.loop().SetFrameTimerEnabled(false);
                    ShowSystemBox(
                        "Het programma heeft problemen met de beeldopbouw.\nLees hiervoor a.u.b. "
                        "de informatie, die u via het icoon \"Troubleshooting\" in de KORVANE "
                        "hoofdgroep vindt.");
                    EndProgram(EndReason::DisplayCheck);
                    return;
                }
            }
            break;
        case PanelId::GameSetup:
        case PanelId::Options:
            surfaces_.ClearScene();
            surfaces_.ToScreen(m, ToRect(menu::OptionsTopFrame), 0, 0);
            surfaces_.ToScreen(m, ToRect(menu::SideFrame), 4, 49);
            surfaces_.ToScreen(m, ToRect(menu::SideFrame), 752, 49);
            surfaces_.ToScreen(m,
                               ToRect(id == PanelId::GameSetup ? menu::SetupBottomFrame
                                                               : menu::OptionsBottomFrame),
                               0, 569);
            break;
        case PanelId::SaveList:
            PrepareSaveList();
            surfaces_.ClearScene();
            surfaces_.ToScreen(m, ToRect(menu::OptionsTopFrame), 0, 0);
            surfaces_.ToScreen(m, ToRect(menu::SideFrame), 4, 49);
            surfaces_.ToScreen(m, ToRect(menu::SideFrame), 752, 49);
            surfaces_.ToScreen(m, ToRect(menu::BottomBar), 0, 569);
            break;
        case PanelId::Highscores:
        case PanelId::Rules:
            surfaces_.ClearScene();
            DrawInformationFrames();
            // The rules screen opens at page 1.
            if (id == PanelId::Rules) helpBook_.Show(1);
            break;
        case PanelId::Credits:
            surfaces_.ClearScene();
            DrawInformationFrames();
            surfaces_.ToScreen(m, ToRect(menu::TitleLettering), scr::TitleLetteringCredits.x,
                               scr::TitleLetteringCredits.y);
            surfaces_.ToScreen(m, ToRect(menu::CreditsEmblem), scr::CreditsEmblem.x,
                               scr::CreditsEmblem.y);
            creditsRoll_.Build();
            break;
    }
    backdrop_ = surfaces_.sceneLayer;
}

void THaupt::PanelArrived(PanelId id) {
    // menuShown_ is set only for the main menu, not for the pause menu, which arrives in
    // PAUSE_MENU.
    if (id == PanelId::MainMenu && screenState_ == MAIN_MENU) menuShown_ = true;
    if (id == PanelId::Highscores) highscoreScreen_.Arrived();
    if (id == PanelId::Credits) StartCreditsRoll();
    SetUpButtons();
}

// Where a leaving panel leads depends on the screenState_ that the button set before the panel
// left. GAME only sets newGameRequest_, which the next halted tick serves.
void THaupt::PanelLeft(PanelId id) {
    switch (id) {
        case PanelId::MainMenu:
            switch (screenState_) {
                case GAME:
                    newGameRequest_ = true;
                    break;
                case GAME_SETUP:
                    OpenPanel(PanelId::GameSetup, true);
                    break;
                case RULES_PAGES:
                    OpenPanel(PanelId::Rules, true);
                    break;
                case CREDITS_PAGE:
                    OpenPanel(PanelId::Credits, true);
                    break;
                case OPTIONS:
                    OpenOptionsScreen();
                    break;
                case LOAD_LIST:
                case SAVE_LIST:
                    OpenPanel(PanelId::SaveList, true);
                    break;
                case CLOSING_PROGRAM:
                    // For closing, the screen is blanked and presented before CloseForm.
                    surfaces_.ClearScene();
                    DrawPointerAndPresent();
                    CloseForm();
                    break;
                case HIGHSCORE_TABLE:
                    OpenPanel(PanelId::Highscores, true);
                    break;
                case RESUME:
                    ResumeGame();
                    break;
                case LEAVE_GAME:
                    // Leaving a game stops the music, unties the slot and drops the paused game;
                    // then the main menu returns with cue 16.
                    sound_->StartOrStopMusic(false);
                    rules_.UntieSlot();
                    gameInProgress_ = false;
                    screenState_ = MAIN_MENU;
                    PlaySoundCue(16);
                    OpenPanel(PanelId::MainMenu, true);
                    break;
                default:
                    break;
            }
            break;
        case PanelId::GameSetup:
            // When the setup panel leaves, GAME starts the chosen game, RESUME returns to the
            // paused one, and anything else goes back to the main menu.
            if (screenState_ == GAME) {
                newGameRequest_ = true;
            } else if (screenState_ == RESUME) {
                ResumeGame();
            } else {
                screenState_ = MAIN_MENU;
                OpenPanel(PanelId::MainMenu, true);
            }
            break;
        case PanelId::Options:
            OptionsLeft();
            break;
        case PanelId::SaveList:
            // In GAME state a game was taken from the list: the music restarts as for a new game,
            // and the game screen is resumed. Otherwise the pause menu or the main menu comes
            // back.
            if (screenState_ == GAME) {
                surfaces_.ClearScene();
                DrawPointerAndPresent();
                sound_->StopMenuLoop();
                sound_->ApplyMusicVolume();
                sound_->StartOrStopMusic(true);
                gameInProgress_ = false;
                ResumeGame();
                break;
            }
            screenState_ = gameInProgress_ ? PAUSE_MENU : MAIN_MENU;
            OpenPanel(PanelId::MainMenu, true);
            break;
        case PanelId::Highscores:
        case PanelId::Rules:
        case PanelId::Credits:
            screenState_ = MAIN_MENU;
            OpenPanel(PanelId::MainMenu, true);
            break;
    }
}

void THaupt::ResumeGame() {
    rules::TGameState& s = rules_.State();
    // TimeoutPenaltyTaken is reset only in LIMIT play mode or the CONSTRUCT and CLEAR variants.
    if (s.PlayMode == rules::LIMIT || s.Variant == rules::CONSTRUCT || s.Variant == rules::CLEAR) {
        s.TimeoutPenaltyTaken = 0;
    }
    gameInProgress_ = false;
    screenState_ = GAME;
    rules_.ResumeGameScreen();
    SetUpButtons();
}

// ---- pause ----------------------------------------------------------------------------------

void THaupt::RequestPause() {
    // When play is already halted, the request is dropped. When animations run or a box is open,
    // it is kept in pauseRequest_ and retried by ServePauseRequest on each play tick.
    if (PlayHalted()) {
        pauseRequest_ = false;
        return;
    }
    if (!rules_.AnimationsIdle() || notice_.Active) {
        pauseRequest_ = true;
        return;
    }
    pauseRequest_ = false;
    // Sounds stop and play halts before the pause menu opens. gameInProgress_ makes the menu take
    // its pause picture and draw over the board.
    sound_->StopAllSounds();
    rules_.HaltForPause();
    gameInProgress_ = true;
    screenState_ = PAUSE_MENU;
    OpenPanel(PanelId::MainMenu, true);
}

void THaupt::ServePauseRequest() {
    RequestPause();
}

// ---- music ------------------------------------------------------------------------------------

void THaupt::ServeMusic() {
    // A track that ended by itself (or F8) is followed by the same or the next one once
    // play runs and no animation or points label shows.
    sound_->HandleTrackEnd();
}

}  // namespace k3::shell
