// Mouse and keyboard, the screen buttons of each screen and their actions.
#include "game/layout/buttons.h"
#include "game/layout/menu_sheet.h"
#include "game/main/haupt.h"

namespace k3::shell {
namespace {

namespace buttons = layout::buttons;
namespace menu = layout::menu;
using platform::InputEventType;
using platform::Key;

}  // namespace

// Rebuilds the active screen buttons for the current screenState_ from that screen's layout table.
// Every state except OPTIONS takes its button pictures from the menu sheet. NoticeClosed and the
// other handlers call this after changing screenState_, so the buttons always match the screen
// that was just set.
void THaupt::SetUpButtons() {
    const Surface& m = surfaces_.menuSheet;
    saveList_.ListMode = false;  // the rows follow the pointer only with the list's buttons
    switch (screenState_) {
        case MAIN_MENU:
            buttons_.SetUp(buttons::MainMenu, m);
            break;
        case PAUSE_MENU:
            buttons_.SetUp(buttons::PauseMenu, m);
            break;
        case GAME:
            buttons_.SetUp(buttons::GameScreen, m);
            break;
        case GAME_SETUP:
            buttons_.SetUp(buttons::GameSetup, m);
            // Only this screen and the highscore table also get zones: the picture areas whose
            // actions RunZoneAction steps through.
            buttons_.SetZones(buttons::GameSetupZones);
            break;
        case RULES_PAGES:
            buttons_.SetUp(buttons::Rules, m);
            break;
        case CREDITS_PAGE:
            buttons_.SetUp(buttons::Credits, m);
            break;
        case LOAD_LIST:
        case SAVE_LIST:
            buttons_.SetUp(buttons::SaveList, m);
            // Both list screens share one button table. Each setup restarts the selection at slot
            // 0, so a later SetUpButtons call also resets it. One example is the call after a
            // declined save question.
            saveList_.SelectedSlot = 0;
            saveList_.ListMode = true;
            break;
        case OPTIONS:
            buttons_.SetUp(buttons::Options, surfaces_.optionSheet);
            break;
        case HIGHSCORE_TABLE:
            buttons_.SetUp(buttons::Highscores, m);
            buttons_.SetZones(buttons::HighscoreZones);
            break;
        default:
            // Any other state, such as CLOSING_PROGRAM, sets up zero buttons, so no button
            // responds.
            buttons_.SetUp(buttons::MainMenu.data(), 0, m);
            break;
    }
}

// Nothing is started within this call. It stores the choices in the game state and in
// menuSelection_, switches to GAME with play halted, and leaves newGameRequest_ raised.
void THaupt::RequestNewGame(int variant, int difficulty, int playMode) {
    rules::TGameState& s = rules_.State();
    s.Variant = variant;
    s.Difficulty = difficulty;
    s.PlayMode = playMode;
    // The same variant-and-difficulty pair is later handed to StoreIntoSlot and LoadFromSlot.
    menuSelection_ = rules::MenuSelection{variant, difficulty};
    screenState_ = GAME;
    rules_.State().PlayHalted = 1;
    newGameRequest_ = true;
}

// Dispatches a button's action number. Some numbers act here; others go on to RunSetupChoice,
// RunOptionAction or the highscore screen. RunZoneAction and CharacterTyped also call this with
// numbers of their own.
void THaupt::RunButtonAction(int action) {
    rules::TGameState& s = rules_.State();
    // The target state is stored before the main-menu panel call, so screenState_ already names
    // the next screen when that call runs.
    auto menuOut = [this](int state) {
        screenState_ = state;
        OpenPanel(PanelId::MainMenu, false);
    };
    switch (action) {
        case 2:  // start a new game from the game-setup panel
            menuSelection_ = rules::MenuSelection{s.Variant, s.Difficulty};
            screenState_ = GAME;
            OpenPanel(PanelId::GameSetup, false);
            break;
        case 3:
        case 4:
        case 5:
        case 7:
        case 9:
        case 10:
        case 12:
        case 14:
            // These action numbers are used directly as the new screenState_ value. For example,
            // button 5 makes screenState_ 5.
            menuOut(action);
            break;
        case 8:
            // With a game running, a yes/no question is shown instead. NoticeClosed handles its
            // answer under kNoticeLeaveQuestion, where yes leads to LOAD_LIST.
            if (gameInProgress_) {
                ShowNotice(
                    2, 1, kNoticeLeaveQuestion,
                    {{"WILT U DAADWERKELIJK", 40}, {"HET AKTUELE SPEL", 65}, {"VERLATEN?", 90}});
            } else {
                menuOut(LOAD_LIST);
            }
            break;
        case 13:
            OpenPanel(PanelId::GameSetup, false);
            break;
        case 15:
            // The button only leaves when both the chosen board design and the chosen tile set are
            // present. Otherwise a notice with no buttons and a wait of 220 appears, and
            // NoticeClosed returns to OPTIONS. Escape instead falls back to the first present
            // designs.
            if (presence_.BoardPresent(settings_.BoardDesign) &&
                presence_.TilesPresent(settings_.TileSetNo)) {
                screenState_ = MAIN_MENU;
                LeaveOptionsScreen();
            } else {
                ShowNotice(0, 220, kNoticeDesignMissing,
                           {{"DIT GRAFISCH MOTIEF IS", 35},
                            {"NOG NIET GEINSTALLEERD!", 55},
                            {"DOWNLOAD BIJ:", 95},
                            {"WWW.DAVLO.EXAMPLE", 115}});
            }
            break;
        case 21:
            CloseHighscores();
            break;
        case 218:
        case 219:
        case 220:
        case 221:
        case 222:
        case 223:
        case 224:
        case 225:
        case 226:
        case 601:
            highscoreScreen_.Choose(action);
            break;
        case 22:
            // SAVE_LIST is set before any branch. This way the LIMIT refusal, the save question
            // and EscapeAction all see the list state. The refusal's closing then switches to
            // PAUSE_MENU.
            screenState_ = SAVE_LIST;
            if (s.PlayMode == rules::LIMIT) {
                ShowNotice(
                    1, 1, kNoticeLimitRefusal,
                    {{"IN DE LIMIT MODUS", 40}, {"IS OPSLAAN", 65}, {"NIET TOEGESTAAN.", 90}});
            } else if (rules_.TiedSlot() == rules::kNoTiedSlot) {
                OpenPanel(PanelId::MainMenu, false);
            } else {
                // With a tied slot the list is never shown. That slot is selected so that the
                // question and the later store in NoticeClosed both use it.
                saveList_.SelectedSlot = rules_.TiedSlot();
                ShowNotice(2, 1, kNoticeSaveQuestion,
                           {{"WILT U DIT", 40}, {"SPEL BEWAREN?", 65}, {"", 90}});
            }
            break;
        case 23:
            // The list returns to the pause menu while a game is in progress, otherwise to the
            // main menu.
            screenState_ = gameInProgress_ ? PAUSE_MENU : MAIN_MENU;
            OpenPanel(PanelId::SaveList, false);
            break;
        case 27:
        case 28:
        case 29:
            // These are the message box buttons. Only 28 answers 0; 27 and 29 answer 1, which
            // NoticeClosed reads as yes. The screen buttons are switched off first so that no
            // further press is taken while the box closes.
            buttons_.SetActive(false);
            CloseNoticeBox(notice_, action == 28 ? 0 : 1, settings_.SlidePanels != 0);
            break;
        case 32:
            OpenPanel(PanelId::Rules, false);
            break;
        case 33:
            helpBook_.Previous();
            break;
        case 34:
            helpBook_.Next();
            break;
        case 35:
            OpenPanel(PanelId::Credits, false);
            break;
        case 200:
        case 201:
        case 202:
        case 203:
        case 204:
        case 205:
        case 206:
        case 600:
            RunSetupChoice(action);
            break;
        case 227:
            RequestPause();
            break;
        case 38:
        case 39:
        case 40:
        case 41:
        case 500:
        case 501:
        case 502:
        case 503:
        case 504:
        case 505:
        case 506:
        case 507:
            RunOptionAction(action);
            break;
        default:
            break;
    }
}

// A zone action turns into the label action of the next choice, wrapping around. Variant 4 gives
// 200 + 0, which is variant 1. Variant 1 gives 201, which is variant 2. Difficulty 3 gives 204 +
// 0, which is difficulty 1.
void THaupt::RunZoneAction(int action) {
    rules::TGameState& s = rules_.State();
    // The variant and difficulty pictures of the game-setup panel cycle their choice.
    if (action == 200) RunButtonAction(200 + (s.Variant % 4));
    if (action == 201) RunButtonAction(204 + (s.Difficulty % 3));
    // The highscore screen's variant, difficulty and table pictures step to the next.
    if (action == 221 || action == 222 || action == 225) highscoreScreen_.ChooseNext(action);
}

// A panel counts as moving when it is active and not rolling. The credits panel during its roll
// has both flags set (StartCreditsRoll), so it never blocks input.
bool THaupt::AnyPanelMoving() const {
    for (const TSlidePanel& panel : panels_) {
        if (panel.Active && !panel.RollRunning) return true;
    }
    return false;
}

// Recognises the message box buttons by their first button's action. That action is 27 on the
// yes/no box and 29 on the one-button box, so the check depends on both box tables putting it
// first.
bool THaupt::BoxButtonsServed() const {
    if (!buttons_.Active() || buttons_.Count() == 0) return false;
    const int first = buttons_.Button(0).Action;
    return first == 27 || first == 29;
}

// Backs out of the current screen, as far as each screen allows.
void THaupt::EscapeAction() {
    // Nothing while a play animation runs, a panel moves or the message box moves or waits.
    if (!rules_.AnimationsIdle() || AnyPanelMoving() || notice_.Active) return;
    switch (screenState_) {
        case MAIN_MENU:
            // On the main menu, Escape moves on to closing the program through the main-menu
            // panel.
            screenState_ = CLOSING_PROGRAM;
            OpenPanel(PanelId::MainMenu, false);
            break;
        case GAME:
            RequestPause();
            break;
        case GAME_SETUP:
            OpenPanel(PanelId::GameSetup, false);
            break;
        case RULES_PAGES:
            OpenPanel(PanelId::Rules, false);
            break;
        case CREDITS_PAGE:
            OpenPanel(PanelId::Credits, false);
            break;
        case OPTIONS:
            // Unlike button 15, Escape never refuses. A missing board or tile set is replaced by
            // the first present one before leaving.
            if (!presence_.BoardPresent(settings_.BoardDesign))
                settings_.BoardDesign = presence_.FirstBoard;
            if (!presence_.TilesPresent(settings_.TileSetNo))
                settings_.TileSetNo = presence_.FirstTiles;
            screenState_ = MAIN_MENU;
            LeaveOptionsScreen();
            break;
        case LOAD_LIST:
        case SAVE_LIST:
            // Not while the save question or the LIMIT refusal waits for its answer.
            if ((lastNoticeKind_ == kNoticeSaveQuestion ||
                 lastNoticeKind_ == kNoticeLimitRefusal) &&
                BoxButtonsServed()) {
                break;
            }
            screenState_ = gameInProgress_ ? PAUSE_MENU : MAIN_MENU;
            OpenPanel(PanelId::SaveList, false);
            break;
        case HIGHSCORE_TABLE:
            CloseHighscores();
            break;
        default:
            break;
    }
}

// F2 is handled on its own. Any other key passes every step below in order, and FunctionKeyDown
// ignores keys it has no branch for.
void THaupt::KeyDown(const platform::InputEvent& event) {
    const Key key = event.key;
    if (key == platform::FunctionKey(2)) {
        BossKey(true);
        return;
    }
    if (key == Key::kSpace) DetailViewSwitch();
    // Every key, not only Escape, is passed to CutNoticeWaitByKey while the box is active.
    if (notice_.Active) CutNoticeWaitByKey(notice_);
    if (key == Key::kEscape) EscapeAction();
    FunctionKeyDown(key);
}

// The highscore screen gets the character first. If it takes it, for example while a name is
// typed, nothing else sees it.
void THaupt::CharacterTyped(uint8_t character) {
    if (highscoreScreen_.TypeCharacter(character)) return;
    // Keyboard answers of a box whose buttons are served.
    if (notice_.Active || !BoxButtonsServed()) return;
    const int first = buttons_.Button(0).Action;
    // On the yes/no box, J, j, Y or y answers yes (27), and N or n answers no (28). On the
    // one-button box, Enter (13) or space presses 29. Every other character is ignored.
    if (first == 27) {
        if (character == 'J' || character == 'j' || character == 'Y' || character == 'y') {
            RunButtonAction(27);
        } else if (character == 'N' || character == 'n') {
            RunButtonAction(28);
        }
    } else if (first == 29 && (character == 13 || character == ' ')) {
        RunButtonAction(29);
    }
}

void THaupt::OnInput(const platform::InputEvent& event) {
    switch (event.type) {
        case InputEventType::kMouseMove: {
            pointerX_ = event.x;
            pointerY_ = event.y;
            if (sound_) sound_->SetMouseX(event.x);
            // Over the board the field under the pointer is kept.
            rules::TGameState& s = rules_.State();
            rules::FieldAtPixel(event.x, event.y, &s.TargetX, &s.TargetY);
            break;
        }
        case InputEventType::kMouseDown: {
            pointerX_ = event.x;
            pointerY_ = event.y;
            if (sound_) sound_->SetMouseX(event.x);
            // A press arriving while mouseHeld_ is still set is dropped entirely. This happens,
            // for example, when MouseReleased has kept a release back because no tick has seen the
            // earlier press yet.
            if (mouseHeld_) break;
            if (event.button == platform::MouseButton::kLeft) {
                // The left press is recorded for the tick-driven buttons. It also clicks the board
                // when the pixel falls on a field.
                MousePressed();
                int x = 0;
                int y = 0;
                if (rules::FieldAtPixel(event.x, event.y, &x, &y)) rules_.BoardClick(x, y);
            } else if (PlayHalted()) {
                DetailViewSwitch();
            } else {
                rules_.GiveBack();
            }
            break;
        }
        case InputEventType::kMouseUp:
            MouseReleased();
            break;
        case InputEventType::kKeyDown:
            KeyDown(event);
            break;
        case InputEventType::kCharacter:
            CharacterTyped(event.character);
            break;
        case InputEventType::kDeactivated:
            AppDeactivate();
            break;
        case InputEventType::kQuit:
            CloseForm();
            break;
        case InputEventType::kKeyUp:
        case InputEventType::kActivated:
            break;
    }
}

}  // namespace k3::shell
