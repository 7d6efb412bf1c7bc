// Escape on every screen, and the moments when it does nothing.
#include <gtest/gtest.h>

#include <functional>

#include "game/main/tests/menu_driver.h"

namespace k3::program::testing {
namespace {

namespace b = layout::buttons;

// The same game setup is used by every case that needs a running game.
bool ReachGame(Harness& h) {
    return StartGameThroughMenus(h, rules::CONTINUE, rules::EENVOUDIG, rules::NORMAL);
}

// Builds a Reach step: it waits for the main menu's buttons, clicks the action, then waits for the
// target screen's buttons; it fails if either wait fails.
std::function<bool(Harness&)> FromMainMenu(b::MainMenuAction action, ScreenId state) {
    return [action, state](Harness& h) {
        if (!UntilButtons(h, ScreenId::MainMenu)) return false;
        ClickButton(h, b::MainMenu, action);
        return UntilButtons(h, state);
    };
}

// Like FromMainMenu, but it starts and pauses a game first, so the target screen belongs to a
// paused game.
std::function<bool(Harness&)> FromPauseMenu(b::PauseMenuAction action, ScreenId state) {
    return [action, state](Harness& h) {
        if (!ReachGame(h) || !PauseGame(h)) return false;
        ClickButton(h, b::PauseMenu, action);
        return UntilButtons(h, state);
    };
}

TEST(Escape, OnEveryScreen) {
    struct Case {
        const char* Name;
        std::function<bool(Harness&)> Reach;
        // The expected state after Escape is one of three outcomes: the program closes, nothing
        // happens when After equals the screen reached, or a panel slides to After.
        ScreenId After;  // the screen whose buttons come back; ClosingProgram: the program ends
    };
    const std::vector<Case> cases = {
        {"main menu", [](Harness& h) { return UntilButtons(h, ScreenId::MainMenu); }, ScreenId::ClosingProgram},
        {"game", ReachGame, ScreenId::PauseMenu},
        {"game setup", FromMainMenu(b::MainMenuAction::NewGame, ScreenId::GameSetup), ScreenId::MainMenu},
        {"rules", FromMainMenu(b::MainMenuAction::Help, ScreenId::Help), ScreenId::MainMenu},
        {"credits", FromMainMenu(b::MainMenuAction::Credits, ScreenId::Credits), ScreenId::MainMenu},
        {"options", FromMainMenu(b::MainMenuAction::Options, ScreenId::Options), ScreenId::MainMenu},
        {"load list", FromMainMenu(b::MainMenuAction::LoadGame, ScreenId::LoadList), ScreenId::MainMenu},
        {"highscores", FromMainMenu(b::MainMenuAction::Highscores, ScreenId::Highscores), ScreenId::MainMenu},
        {"options of a paused game", FromPauseMenu(b::PauseMenuAction::Options, ScreenId::Options), ScreenId::PauseMenu},
        {"save list of a paused game", FromPauseMenu(b::PauseMenuAction::SaveGame, ScreenId::SaveList), ScreenId::PauseMenu},
        {"pause menu", [](Harness& h) { return ReachGame(h) && PauseGame(h); }, ScreenId::PauseMenu},
    };
    // A fresh Harness per case keeps files and state from carrying over between cases.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Harness h;
        ASSERT_TRUE(h.Start());
        ASSERT_TRUE(c.Reach(h));
        const ScreenId before = h.program().ScreenState();
        Key(h, platform::Key::kEscape);
        // From the main menu the screen state turns to ClosingProgram at once; the Closed ending
        // follows only after further ticks.
        if (c.After == ScreenId::ClosingProgram) {
            EXPECT_EQ(h.program().ScreenState(), ScreenId::ClosingProgram);
            h.TicksUntil([&h] { return h.program().Ending() != EndReason::Running; });
            EXPECT_EQ(h.program().Ending(), EndReason::Closed);
            continue;
        }
        // Only the pause menu case has After equal to its starting screen: there Escape must leave
        // the buttons active and every panel still.
        if (c.After == before) {
            // Nothing: no panel moves and the buttons stay.
            EXPECT_TRUE(h.program().Parts().View.Buttons.Active());
            for (int p = 0; p < shell::kPanelCount; ++p)
                EXPECT_FALSE(h.program().Parts().Screens.Stage.Panel(static_cast<shell::PanelId>(p)).Active) << p;
            continue;
        }
        // Buttons switch off at once while a panel slides, and come back only on the After screen.
        EXPECT_FALSE(h.program().Parts().View.Buttons.Active()) << "a panel moves";
        EXPECT_TRUE(UntilButtons(h, c.After));
    }
}

TEST(Escape, DoesNothingWhileAPanelOrTheMessageBoxMoves) {
    Harness h;
    ASSERT_TRUE(h.Start());
    // After only 5 ticks the main menu is still sliding in, so this Escape must be ignored rather
    // than start the close.
    h.Ticks(5);  // the main menu slides in
    Key(h, platform::Key::kEscape);
    EXPECT_TRUE(UntilButtons(h, ScreenId::MainMenu));
    ASSERT_TRUE(ReachGame(h));
    ASSERT_TRUE(PauseGame(h));
    // Loading from a paused game first asks whether to leave it; the question box is still moving
    // when Escape comes.
    ClickButton(h, b::PauseMenu, layout::buttons::PauseMenuAction::LoadGame);  // the leave question slides in
    ASSERT_TRUE(h.program().Parts().Screens.Questions.Box().Active);
    Key(h, platform::Key::kEscape);
    h.TicksUntil([&h] { return h.program().Parts().View.Buttons.Active(); });
    EXPECT_EQ(h.program().ScreenState(), ScreenId::PauseMenu);
    EXPECT_FALSE(h.program().Parts().Screens.Stage.Panel(shell::PanelId::MainMenu).Active);
    // The box keeping two buttons shows that Escape neither answered nor closed the question.
    EXPECT_EQ(h.program().Parts().Screens.Questions.Box().Buttons, 2) << "the question still waits";
}


// After a laid stone its points label rises for about a second; it is no play animation,
// so Escape then is a pause request that opens the pause menu once the label has ended.
// Escape while the stone still flies is ignored.
TEST(Escape, AfterALaidStoneDuringItsPointsLabelOrItsFlight) {
    struct Case {
        const char* Name;
        bool DuringFlight;  // else: the stone has landed and only its label shows
        bool Pauses;
    };
    const std::vector<Case> cases = {
        {"points label showing", false, true},
        {"stone flying", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Harness h;
        ASSERT_TRUE(h.Start());
        ASSERT_TRUE(StartGameThroughMenus(h, rules::CONTINUE, rules::MIDDEL, rules::NORMAL));
        const rules::GameRules& r = h.program().Rules();
        // The seed is expected to offer a normal stone first; the case relies on this for the
        // flight and label to happen.
        ASSERT_LT(r.State().OfferedStone(), rules::STAR) << "the seed offers a normal stone first";
        // Moving onto the field before pressing and a tick between press and release make the
        // click lay the stone; its flight has started by the release.
        MoveTo(h, FieldPoint(6, 4).x, FieldPoint(6, 4).y);
        h.MouseDown(FieldPoint(6, 4).x, FieldPoint(6, 4).y);
        h.Ticks(1);
        h.MouseUp(FieldPoint(6, 4).x, FieldPoint(6, 4).y);
        ASSERT_TRUE(r.State().Busy.StoneFlying);
        // In the label case the program waits until nothing is busy, yet the animations are not
        // idle because the label still rises.
        if (!c.DuringFlight) h.TicksUntil([&r] { return !r.State().Busy.Any(); });
        ASSERT_EQ(r.State().Busy.Any(), c.DuringFlight);
        ASSERT_FALSE(r.AnimationsIdle()) << "the flight or the label still shows";
        ASSERT_EQ(r.State().StonesOnBoard, 2);

        // In both cases the screen stays Play at first; only the label case should open the pause
        // menu, once the animations are idle.
        Key(h, platform::Key::kEscape);
        EXPECT_EQ(h.program().ScreenState(), ScreenId::Play) << "not while the label shows";
        h.TicksUntil([&r] { return r.AnimationsIdle(); });
        // The 120-tick limit lets the flight case fail this wait instead of hanging, because its
        // Escape was dropped.
        EXPECT_EQ(UntilButtons(h, ScreenId::PauseMenu, 120), c.Pauses);
        EXPECT_EQ(h.program().GameInProgress(), c.Pauses);
    }
}

}  // namespace
}  // namespace k3::program::testing
