// Escape on every screen, and the moments when it does nothing.
#include <gtest/gtest.h>

#include <functional>

#include "game/main/tests/menu_driver.h"

namespace k3::shell::testing {
namespace {

namespace b = layout::buttons;

bool ReachGame(Harness& h) {
    return StartGameThroughMenus(h, rules::CONTINUE, rules::EENVOUDIG, rules::NORMAL);
}

std::function<bool(Harness&)> FromMainMenu(int action, int state) {
    return [action, state](Harness& h) {
        if (!UntilButtons(h, MAIN_MENU)) return false;
        ClickButton(h, b::MainMenu, action);
        return UntilButtons(h, state);
    };
}

std::function<bool(Harness&)> FromPauseMenu(int action, int state) {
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
        int After;  // the screen whose buttons come back; CLOSING_PROGRAM: the program ends
    };
    const std::vector<Case> cases = {
        {"main menu", [](Harness& h) { return UntilButtons(h, MAIN_MENU); }, CLOSING_PROGRAM},
        {"game", ReachGame, PAUSE_MENU},
        {"game setup", FromMainMenu(3, GAME_SETUP), MAIN_MENU},
        {"rules", FromMainMenu(4, RULES_PAGES), MAIN_MENU},
        {"credits", FromMainMenu(5, CREDITS_PAGE), MAIN_MENU},
        {"options", FromMainMenu(7, OPTIONS), MAIN_MENU},
        {"load list", FromMainMenu(8, LOAD_LIST), MAIN_MENU},
        {"highscores", FromMainMenu(10, HIGHSCORE_TABLE), MAIN_MENU},
        {"options of a paused game", FromPauseMenu(7, OPTIONS), PAUSE_MENU},
        {"save list of a paused game", FromPauseMenu(22, SAVE_LIST), PAUSE_MENU},
        {"pause menu", [](Harness& h) { return ReachGame(h) && PauseGame(h); }, PAUSE_MENU},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Harness h;
        ASSERT_TRUE(h.Start());
        ASSERT_TRUE(c.Reach(h));
        const int before = h.haupt().ScreenState();
        Key(h, platform::Key::kEscape);
        if (c.After == CLOSING_PROGRAM) {
            EXPECT_EQ(h.haupt().ScreenState(), CLOSING_PROGRAM);
            h.TicksUntil([&h] { return h.haupt().Ending() != EndReason::Running; });
            EXPECT_EQ(h.haupt().Ending(), EndReason::Closed);
            continue;
        }
        if (c.After == before) {
            // Nothing: no panel moves and the buttons stay.
            EXPECT_TRUE(h.haupt().ButtonsActive());
            for (int p = 0; p < kPanelCount; ++p)
                EXPECT_FALSE(h.haupt().Panel(static_cast<PanelId>(p)).Active) << p;
            continue;
        }
        EXPECT_FALSE(h.haupt().ButtonsActive()) << "a panel moves";
        EXPECT_TRUE(UntilButtons(h, c.After));
    }
}

TEST(Escape, DoesNothingWhileAPanelOrTheMessageBoxMoves) {
    Harness h;
    ASSERT_TRUE(h.Start());
    h.Ticks(5);  // the main menu slides in
    Key(h, platform::Key::kEscape);
    EXPECT_TRUE(UntilButtons(h, MAIN_MENU));
    ASSERT_TRUE(ReachGame(h));
    ASSERT_TRUE(PauseGame(h));
    ClickButton(h, b::PauseMenu, 8);  // the leave question slides in
    ASSERT_TRUE(h.haupt().Notice().Active);
    Key(h, platform::Key::kEscape);
    h.TicksUntil([&h] { return h.haupt().ButtonsActive(); });
    EXPECT_EQ(h.haupt().ScreenState(), PAUSE_MENU);
    EXPECT_FALSE(h.haupt().Panel(PanelId::MainMenu).Active);
    EXPECT_EQ(h.haupt().Notice().Buttons, 2) << "the question still waits";
}

}  // namespace
}  // namespace k3::shell::testing
