// Moving between screens: k3e's introduction, the pause menu over a running game, and
// the menus that lead back to it.
#include <gtest/gtest.h>

#include "game/layout/menu_sheet.h"
#include "game/layout/screen.h"
#include "game/main/tests/harness.h"
#include "game/main/tests/menu_driver.h"

namespace k3::shell::testing {
namespace {

void StartContinueGame(Harness& h) {
    ASSERT_TRUE(h.Start());
    h.Ticks(30);
    h.haupt().RequestNewGame(rules::CONTINUE, rules::EENVOUDIG, rules::NORMAL);
    h.TicksUntil([&h] { return !h.haupt().PlayHalted() && h.haupt().Rules().AnimationsIdle(); });
    ASSERT_EQ(h.haupt().ScreenState(), GAME);
}

TEST(Introduction, TheSecondBuildShowsItsTitleBeforeTheMainMenu) {
    HarnessOptions options;
    options.Introduction = true;
    Harness h(options);
    ASSERT_TRUE(h.Start());
    h.Ticks(100);
    EXPECT_EQ(h.haupt().ScreenState(), STARTING);
    EXPECT_FALSE(h.haupt().Panel(PanelId::MainMenu).Active);
    // The title lettering in the middle of a black screen.
    const layout::Rect& title = layout::menu::TitleLettering;
    EXPECT_EQ(h.null().LastFrame().GetPixel(400, (600 - title.h) / 2 - 20 + 5),
              h.haupt().Surfaces().menuSheet.GetPixel(title.x + title.w / 2, title.y + 5));
    EXPECT_EQ(h.null().LastFrame().GetPixel(3, 3), platform::kBlack);
    h.Ticks(30);
    EXPECT_EQ(h.haupt().ScreenState(), MAIN_MENU);
    h.TicksUntil([&h] { return h.haupt().MenuShown(); }, 100);
    EXPECT_TRUE(h.haupt().MenuShown());
}

TEST(Pause, ThePauseButtonDuringAFlightWaitsForTheAnimationAndTheLabel) {
    Harness h;
    StartContinueGame(h);
    const layout::Point field = layout::screen::FieldCorner(6, 4);
    h.MouseDown(field.x + 10, field.y + 10);
    h.MouseUp(field.x + 10, field.y + 10);
    h.Ticks(2);
    ASSERT_FALSE(h.haupt().Rules().AnimationsIdle());
    h.KeyDown(platform::Key::kEscape);  // ignored during the animation
    h.Ticks(1);
    ClickAt(h, 387 + 5, 25 + 5);  // the pause button: asks for the pause
    EXPECT_EQ(h.haupt().ScreenState(), GAME);
    const uint64_t waited = h.TicksUntil([&h] { return h.haupt().ScreenState() == PAUSE_MENU; });
    EXPECT_GT(waited, 20u);
    EXPECT_TRUE(h.haupt().Rules().AnimationsIdle());
    EXPECT_TRUE(h.haupt().PlayHalted());
    EXPECT_TRUE(h.haupt().GameInProgress());
    EXPECT_FALSE(h.haupt().Rules().SekundenTimerOn());
}

TEST(Pause, TheOptionsOfAPausedGameLeadBackToThePauseMenuOverTheBoard) {
    Harness h;
    StartContinueGame(h);
    h.KeyDown(platform::Key::kEscape);
    h.TicksUntil(
        [&h] { return h.haupt().ScreenState() == PAUSE_MENU && h.haupt().ButtonsActive(); });
    // The pause menu lies over the board: a field right of the panel shows the board.
    EXPECT_EQ(h.null().LastFrame().GetPixel(600, 500), kBoardColour);
    ClickAt(h, 200, 270);  // options (pause menu: fourth button)
    h.TicksUntil([&h] { return h.haupt().ScreenState() == OPTIONS && h.haupt().ButtonsActive(); });
    ASSERT_EQ(h.haupt().ScreenState(), OPTIONS);
    h.KeyDown(platform::Key::kEscape);
    h.TicksUntil([&h] { return h.haupt().ScreenState() != OPTIONS && h.haupt().ButtonsActive(); });
    EXPECT_EQ(h.haupt().ScreenState(), PAUSE_MENU);
    EXPECT_EQ(h.null().LastFrame().GetPixel(600, 500), kBoardColour);
    ClickAt(h, 200, 150);  // continue
    h.TicksUntil([&h] { return !h.haupt().PlayHalted(); });
    EXPECT_EQ(h.haupt().ScreenState(), GAME);
    EXPECT_FALSE(h.haupt().GameInProgress());
    EXPECT_TRUE(h.haupt().Rules().SekundenTimerOn());
}

TEST(Pause, LeavingTheGameReturnsToTheMainMenu) {
    Harness h;
    StartContinueGame(h);
    h.KeyDown(platform::Key::kEscape);
    h.TicksUntil(
        [&h] { return h.haupt().ScreenState() == PAUSE_MENU && h.haupt().ButtonsActive(); });
    ClickAt(h, 200, 310);  // leave the game
    h.TicksUntil(
        [&h] { return h.haupt().ScreenState() == MAIN_MENU && h.haupt().ButtonsActive(); });
    EXPECT_EQ(h.haupt().ScreenState(), MAIN_MENU);
    EXPECT_FALSE(h.haupt().GameInProgress());
    EXPECT_EQ(h.null().LastFrame().GetPixel(3, 3), kTopBarColour) << "the title screen again";
}

}  // namespace
}  // namespace k3::shell::testing
