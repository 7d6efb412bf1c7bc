// The main menu and the pause menu through fakes: every button leads to its screen or
// request once the menu panel has left, the pause waits for what still moves, and saving
// asks the right question.
#include <gtest/gtest.h>

#include <vector>

#include "game/screens/main_menu/main_menu_screen.h"
#include "game/screens/pause_menu/pause_menu_screen.h"
#include "game/screens/tests/screen_fakes.h"

namespace k3::screens {
namespace {

using layout::buttons::MainMenuAction;
using layout::buttons::PauseMenuAction;
using shell::NoticeKind;
using shell::PanelId;
using testing::ButtonEvent;
using testing::FakeGameBehindMenus;
using testing::FakeNavigation;
using testing::FakePanels;
using testing::FakeProgram;
using testing::FakeQuestions;
using testing::FakeRequests;
using testing::FakeSounds;
using testing::KeyEvent;
using testing::PanelMove;
using testing::SheetSurfaces;

// The one move a leaving menu is expected to record; the pause menu also slides out on
// PanelId::MainMenu, as its PanelLeft calls below show.
const std::vector<PanelMove> kMenuLeaves = {{PanelId::MainMenu, false}};

// Both menus are built from the same parts, so they share every fake and the session; each test
// resets the fakes it reads between cases.
class MenuScreensTest : public ::testing::Test {
  protected:
    // Returns an aggregate of references to the fixture's fakes; the menu members call it in their
    // initializers, so every referenced member has to be declared before mainMenu_ and pauseMenu_.
    MenuPanelParts Parts() {
        return {navigation_, panels_, program_, sounds_,          requests_,
                session_,    game_,   buttons_, sheet_.surfaces, logoAt_};
    }

    SheetSurfaces sheet_;
    FakeNavigation navigation_;
    FakePanels panels_;
    FakeProgram program_;
    FakeSounds sounds_;
    FakeRequests requests_;
    PlaySession session_;
    FakeGameBehindMenus game_;
    FakeQuestions questions_;
    shell::TScreenButtons buttons_;
    shell::TSaveListRows saveList_{sheet_.surfaces, sheet_.text};
    shell::TLocaleValues locale_;
    geometry::Point logoAt_{600, 100};
    MainMenuScreen mainMenu_{Parts()};
    // The pause menu takes the question box, the save list rows and the locale on top of the
    // shared parts, for the load and save questions.
    PauseMenuScreen pauseMenu_{Parts(), questions_, saveList_, locale_};
};

// Each press aims navigation at its target and starts the menu panel leaving; the target is shown
// only later, from PanelLeft. Escape aims at ClosingProgram just like Quit.
TEST_F(MenuScreensTest, MainMenuButtonsAimAtTheirScreensAndTheMenuLeaves) {
    struct Case {
        const char* name;
        ScreenEvent event;
        ScreenId target;
    };
    const Case cases[] = {
        {"new game", ButtonEvent(MainMenuAction::NewGame), ScreenId::GameSetup},
        {"help", ButtonEvent(MainMenuAction::Help), ScreenId::Help},
        {"credits", ButtonEvent(MainMenuAction::Credits), ScreenId::Credits},
        {"options", ButtonEvent(MainMenuAction::Options), ScreenId::Options},
        {"load", ButtonEvent(MainMenuAction::LoadGame), ScreenId::LoadList},
        {"quit", ButtonEvent(MainMenuAction::Quit), ScreenId::ClosingProgram},
        {"highscores", ButtonEvent(MainMenuAction::Highscores), ScreenId::Highscores},
        {"escape", KeyEvent(ScreenEventKind::Escape), ScreenId::ClosingProgram},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh navigation per case keeps aimed down to this case's target; the state is set to
        // MainMenu as it is while the menu is shown.
        navigation_ = FakeNavigation{};
        navigation_.state = ScreenId::MainMenu;
        panels_.moves.clear();
        mainMenu_.Input(c.event);
        EXPECT_EQ(navigation_.aimed, std::vector<ScreenId>{c.target});
        EXPECT_EQ(panels_.moves, kMenuLeaves);
        EXPECT_TRUE(navigation_.shown.empty()) << "the screen shows only after the panel left";
    }
    // A click zone or the detail view leads nowhere.
    navigation_ = FakeNavigation{};
    panels_.moves.clear();
    // The true flag turns the Help event into a click zone, which the main menu ignores just like
    // the detail view key.
    mainMenu_.Input(ButtonEvent(MainMenuAction::Help, true));
    mainMenu_.Input(KeyEvent(ScreenEventKind::DetailView));
    EXPECT_TRUE(navigation_.aimed.empty());
    EXPECT_TRUE(panels_.moves.empty());
}

// When the panel has left, navigation_.state holds the aimed screen: ordinary screens are entered,
// while Play, ClosingProgram and Resume act through the session, the program or a request instead.
TEST_F(MenuScreensTest, ThePanelHavingLeftLeadsToWhereTheMenuWasAimed) {
    for (ScreenId entered : {ScreenId::GameSetup, ScreenId::Help, ScreenId::Credits,
                             ScreenId::Options, ScreenId::LoadList, ScreenId::SaveList,
                             ScreenId::Highscores}) {
        navigation_ = FakeNavigation{};
        navigation_.state = entered;
        mainMenu_.PanelLeft(PanelId::MainMenu);
        // Code(entered) names the screen in a failure message.
        EXPECT_EQ(navigation_.entered, std::vector<ScreenId>{entered}) << Code(entered);
    }
    EXPECT_FALSE(session_.NewGameRequest);
    EXPECT_EQ(program_.closes, 0);
    EXPECT_TRUE(requests_.asked.empty());

    navigation_ = FakeNavigation{};
    // Aiming at Play enters no screen; PanelLeft only raises NewGameRequest on the session.
    navigation_.state = ScreenId::Play;
    mainMenu_.PanelLeft(PanelId::MainMenu);
    EXPECT_TRUE(session_.NewGameRequest);
    EXPECT_TRUE(navigation_.entered.empty());

    // ClosingProgram closes the program once and presents once.
    navigation_.state = ScreenId::ClosingProgram;
    mainMenu_.PanelLeft(PanelId::MainMenu);
    EXPECT_EQ(program_.closes, 1);
    EXPECT_EQ(program_.presents, 1);

    // Resume goes through the pause menu's PanelLeft and asks for the ResumeGame request.
    navigation_.state = ScreenId::Resume;
    pauseMenu_.PanelLeft(PanelId::MainMenu);
    EXPECT_EQ(requests_.asked, std::vector<FakeRequests::Request>{FakeRequests::Request::ResumeGame});
}

// Leaving a game ends it, sets the tied slot back to -1, stops the music, plays the menu loop cue
// and shows the main menu.
TEST_F(MenuScreensTest, LeavingTheGameUntiesItsSlotAndReturnsToTheMainMenu) {
    session_.GameInProgress = true;
    game_.tiedSlot = 3;
    navigation_.state = ScreenId::LeaveGame;
    pauseMenu_.PanelLeft(PanelId::MainMenu);
    EXPECT_FALSE(session_.GameInProgress);
    EXPECT_EQ(game_.tiedSlot, -1);
    EXPECT_EQ(sounds_.musicStops, 1);
    EXPECT_EQ(sounds_.cues, std::vector<sound::Cue>{sound::Cue::MenuLoop});
    EXPECT_EQ(navigation_.shown, std::vector<ScreenId>{ScreenId::MainMenu});
}

// With a game in progress the pause menu draws the board behind the panel; without one the main
// menu builds its picture from the sheet, and only a failed display check counts.
TEST_F(MenuScreensTest, ThePictureBehindThePanel) {
    // A game waits: its board is drawn again, the menu picture is not built.
    session_.GameInProgress = true;
    pauseMenu_.BuildBackground(PanelId::MainMenu);
    EXPECT_EQ(game_.redraws, 1);
    EXPECT_EQ(program_.displayCheckEnds, 0);
    // No game: the menu picture from the sheet, which passes the display check.
    session_.GameInProgress = false;
    mainMenu_.BuildBackground(PanelId::MainMenu);
    EXPECT_EQ(game_.redraws, 1);
    EXPECT_EQ(program_.displayCheckEnds, 0);
    // A sheet that draws black fails it: the program is told.
    sheet_.surfaces.menuSheet.Fill(platform::kBlack);
    mainMenu_.BuildBackground(PanelId::MainMenu);
    EXPECT_EQ(program_.displayCheckEnds, 1);
}

// Both arrivals set up buttons, two in all, but only the main menu's arrival reports the menu
// shown, once, with true.
TEST_F(MenuScreensTest, OnlyTheMainMenuArrivingCountsAsTheMenuShown) {
    navigation_.state = ScreenId::MainMenu;
    mainMenu_.PanelArrived(PanelId::MainMenu);
    navigation_.state = ScreenId::PauseMenu;
    pauseMenu_.PanelArrived(PanelId::MainMenu);
    EXPECT_EQ(program_.menuShown, std::vector<bool>{true});
    EXPECT_EQ(navigation_.buttonSetUps, 2);
}

TEST_F(MenuScreensTest, ThePauseWaitsForMovesAndBoxes) {
    struct Case {
        const char* name;
        bool halted;
        bool animationsIdle;
        bool boxShows;
        bool pausesNow;
        bool keepsAsking;  // the pause is asked again at a later tick
    };
    const Case cases[] = {
        {"play runs, nothing moves", false, true, false, true, false},
        {"a stone still flies", false, false, false, false, true},
        {"a box shows", false, true, true, false, true},
        {"play already halted", true, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every fake and the session are rebuilt per case; PauseRequest is set before RequestPause
        // so the test can see whether the request stays pending.
        game_ = FakeGameBehindMenus{};
        game_.playHalted = c.halted;
        game_.animationsIdle = c.animationsIdle;
        questions_.active = c.boxShows;
        navigation_ = FakeNavigation{};
        sounds_.allSoundsStops = 0;
        session_ = PlaySession{};
        session_.PauseRequest = true;
        pauseMenu_.RequestPause();
        // The pause happens only with play running, nothing animating and no box up: the game is
        // paused once, all sounds stop, GameInProgress ends up true and the pause menu is shown.
        EXPECT_EQ(game_.pauses, c.pausesNow ? 1 : 0);
        EXPECT_EQ(session_.GameInProgress, c.pausesNow);
        EXPECT_EQ(sounds_.allSoundsStops, c.pausesNow ? 1 : 0);
        EXPECT_EQ(navigation_.shown,
                  c.pausesNow ? std::vector<ScreenId>{ScreenId::PauseMenu} : std::vector<ScreenId>{});
        // A pause that has to wait leaves PauseRequest set for a later tick; pausing, or finding
        // play already halted, clears it.
        EXPECT_EQ(session_.PauseRequest, c.keepsAsking);
    }
}

TEST_F(MenuScreensTest, PauseMenuButtons) {
    struct Case {
        const char* name;
        PauseMenuAction action;
        bool gameInProgress;
        bool limit;
        int tiedSlot;
        std::vector<ScreenId> aimed;
        bool menuLeaves;
        std::vector<NoticeKind> asked;
    };
    // Loading with a game waiting asks LeaveQuestion and keeps the menu; saving aims at SaveList
    // but keeps the menu when it refuses under a limit or asks SaveQuestion for a tied slot. Slot
    // 0 counts as tied, so only -1 means untied.
    const Case cases[] = {
        {"continue", PauseMenuAction::Continue, true, false, -1, {ScreenId::Resume}, true, {}},
        {"options", PauseMenuAction::Options, true, false, -1, {ScreenId::Options}, true, {}},
        {"leave", PauseMenuAction::LeaveGame, true, false, -1, {ScreenId::LeaveGame}, true, {}},
        {"load while a game waits", PauseMenuAction::LoadGame, true, false, -1, {}, false,
         {NoticeKind::LeaveQuestion}},
        {"load without a game", PauseMenuAction::LoadGame, false, false, -1,
         {ScreenId::LoadList}, true, {}},
        {"save a new game", PauseMenuAction::SaveGame, true, false, -1, {ScreenId::SaveList},
         true, {}},
        {"save a game against the clock", PauseMenuAction::SaveGame, true, true, -1,
         {ScreenId::SaveList}, false, {NoticeKind::LimitRefusal}},
        {"save a game tied to a slot", PauseMenuAction::SaveGame, true, false, 4,
         {ScreenId::SaveList}, false, {NoticeKind::SaveQuestion}},
        {"save a game tied to the first slot", PauseMenuAction::SaveGame, true, false, 0,
         {ScreenId::SaveList}, false, {NoticeKind::SaveQuestion}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        navigation_ = FakeNavigation{};
        navigation_.state = ScreenId::PauseMenu;
        panels_.moves.clear();
        questions_.asked.clear();
        session_.GameInProgress = c.gameInProgress;
        game_.limit = c.limit;
        game_.tiedSlot = c.tiedSlot;
        // 9 marks the row the list had, so the check below can tell whether the save question
        // replaced it with the tied slot.
        saveList_.SelectedSlot = 9;
        pauseMenu_.Input(ButtonEvent(c.action));
        EXPECT_EQ(navigation_.aimed, c.aimed);
        EXPECT_EQ(panels_.moves, c.menuLeaves ? kMenuLeaves : std::vector<PanelMove>{});
        EXPECT_EQ(questions_.asked, c.asked);
        // The save question saves into the slot the game is tied to; otherwise the list
        // keeps its row.
        const bool saveQuestion = c.asked == std::vector<NoticeKind>{NoticeKind::SaveQuestion};
        EXPECT_EQ(saveList_.SelectedSlot, saveQuestion ? c.tiedSlot : 9);
    }
}

// Answering no to the leave question aims nowhere and keeps the panel but sets the buttons up
// again once; answering yes aims at the load list and the menu leaves.
TEST_F(MenuScreensTest, TheAnswerToLeavingForTheLoadList) {
    navigation_.state = ScreenId::PauseMenu;
    pauseMenu_.NoticeClosed(NoticeKind::LeaveQuestion, false);
    EXPECT_TRUE(navigation_.aimed.empty());
    EXPECT_TRUE(panels_.moves.empty());
    EXPECT_EQ(navigation_.buttonSetUps, 1);
    pauseMenu_.NoticeClosed(NoticeKind::LeaveQuestion, true);
    EXPECT_EQ(navigation_.aimed, std::vector<ScreenId>{ScreenId::LoadList});
    EXPECT_EQ(panels_.moves, kMenuLeaves);
}

}  // namespace
}  // namespace k3::screens
