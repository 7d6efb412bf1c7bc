// Moving between screens: k3e's introduction, the pause menu over a running game, and
// the menus that lead back to it.
#include <gtest/gtest.h>

#include "shared/layout/menu_sheet.h"
#include "shared/layout/screen.h"
#include "game/main/tests/harness.h"
#include "game/main/tests/menu_driver.h"

namespace k3::program::testing {
namespace {

// Brings a harness into a running game. It asks for a CONTINUE game on EENVOUDIG and NORMAL after
// 30 ticks, then ticks until play is no longer halted and the animations are idle, so each test
// starts on the Play screen with nothing moving.
void StartContinueGame(Harness& h) {
    ASSERT_TRUE(h.Start());
    h.Ticks(30);
    h.program().RequestNewGame(rules::CONTINUE, rules::EENVOUDIG, rules::NORMAL);
    h.TicksUntil([&h] { return !h.program().PlayHalted() && h.program().Rules().AnimationsIdle(); });
    ASSERT_EQ(h.program().ScreenState(), ScreenId::Play);
}

TEST(Introduction, TheSecondBuildShowsItsTitleBeforeTheMainMenu) {
    HarnessOptions options;
    options.Introduction = true;
    Harness h(options);
    ASSERT_TRUE(h.Start());
    h.Ticks(100);
    EXPECT_EQ(h.program().ScreenState(), ScreenId::Starting);
    EXPECT_FALSE(h.program().Parts().Screens.Stage.Panel(shell::PanelId::MainMenu).Active);
    // The title lettering in the middle of a black screen.
    const geometry::Rect& title = layout::menu::TitleLettering;
    // The title is expected centred on x 400, with its top 20 rows above the middle of the 600-row
    // screen. The pixel 5 rows into it must match the sheet's pixel 5 rows into the lettering's
    // centre column; for a title 100 rows high that is screen row 235.
    EXPECT_EQ(h.null().LastFrame().GetPixel(400, (600 - title.h) / 2 - 20 + 5),
              h.program().Parts().View.Surfaces.menuSheet.GetPixel(title.x + title.w / 2, title.y + 5));
    EXPECT_EQ(h.null().LastFrame().GetPixel(3, 3), platform::kBlack);
    // The introduction is still running at tick 100 and gives way to the main menu by tick 130,
    // after which the menu may take up to 100 more ticks to arrive.
    h.Ticks(30);
    EXPECT_EQ(h.program().ScreenState(), ScreenId::MainMenu);
    h.TicksUntil([&h] { return h.program().Parts().Facts.MenuShown; }, 100);
    EXPECT_TRUE(h.program().Parts().Facts.MenuShown);
}

TEST(Pause, ThePauseButtonDuringAFlightWaitsForTheAnimationAndTheLabel) {
    Harness h;
    StartContinueGame(h);
    const geometry::Point field = layout::screen::FieldCorner(6, 4);
    // A click on a board field starts an animation that is still running two ticks later.
    h.MouseDown(field.x + 10, field.y + 10);
    h.MouseUp(field.x + 10, field.y + 10);
    h.Ticks(2);
    ASSERT_FALSE(h.program().Rules().AnimationsIdle());
    h.KeyDown(platform::Key::kEscape);  // ignored during the animation
    h.Ticks(1);
    ClickAt(h, 387 + 5, 25 + 5);  // the pause button: asks for the pause
    // The click only asks for the pause: the screen stays on Play until the animation and the
    // label are done, which takes more than 20 further ticks.
    EXPECT_EQ(h.program().ScreenState(), ScreenId::Play);
    const uint64_t waited = h.TicksUntil([&h] { return h.program().ScreenState() == ScreenId::PauseMenu; });
    EXPECT_GT(waited, 20u);
    EXPECT_TRUE(h.program().Rules().AnimationsIdle());
    EXPECT_TRUE(h.program().PlayHalted());
    // Paused under a menu, the game counts as in progress and its playing seconds stand still.
    EXPECT_TRUE(h.program().GameInProgress());
    EXPECT_FALSE(h.program().Rules().PlayingSecondsRunning());
}

TEST(Pause, TheOptionsOfAPausedGameLeadBackToThePauseMenuOverTheBoard) {
    Harness h;
    StartContinueGame(h);
    h.KeyDown(platform::Key::kEscape);
    h.TicksUntil(
        [&h] { return h.program().ScreenState() == ScreenId::PauseMenu && h.program().Parts().View.Buttons.Active(); });
    // The pause menu lies over the board: a field right of the panel shows the board.
    EXPECT_EQ(h.null().LastFrame().GetPixel(600, 500), kBoardColour);
    ClickAt(h, 200, 270);  // options (pause menu: fourth button)
    h.TicksUntil([&h] { return h.program().ScreenState() == ScreenId::Options && h.program().Parts().View.Buttons.Active(); });
    ASSERT_EQ(h.program().ScreenState(), ScreenId::Options);
    h.KeyDown(platform::Key::kEscape);
    // Escape on the options of a paused game leads back to the pause menu, not the main menu, with
    // the board still showing beside it.
    h.TicksUntil([&h] { return h.program().ScreenState() != ScreenId::Options && h.program().Parts().View.Buttons.Active(); });
    EXPECT_EQ(h.program().ScreenState(), ScreenId::PauseMenu);
    EXPECT_EQ(h.null().LastFrame().GetPixel(600, 500), kBoardColour);
    ClickAt(h, 200, 150);  // continue
    h.TicksUntil([&h] { return !h.program().PlayHalted(); });
    EXPECT_EQ(h.program().ScreenState(), ScreenId::Play);
    // After continuing, GameInProgress reads false while the playing seconds run, so in these
    // tests it is true only while the game is paused under a menu.
    EXPECT_FALSE(h.program().GameInProgress());
    EXPECT_TRUE(h.program().Rules().PlayingSecondsRunning());
}

TEST(Pause, LeavingTheGameReturnsToTheMainMenu) {
    Harness h;
    StartContinueGame(h);
    h.KeyDown(platform::Key::kEscape);
    h.TicksUntil(
        [&h] { return h.program().ScreenState() == ScreenId::PauseMenu && h.program().Parts().View.Buttons.Active(); });
    ClickAt(h, 200, 310);  // leave the game
    h.TicksUntil(
        [&h] { return h.program().ScreenState() == ScreenId::MainMenu && h.program().Parts().View.Buttons.Active(); });
    EXPECT_EQ(h.program().ScreenState(), ScreenId::MainMenu);
    EXPECT_FALSE(h.program().GameInProgress());
    // The top bar's colour at (3, 3) marks the title screen.
    EXPECT_EQ(h.null().LastFrame().GetPixel(3, 3), kTopBarColour) << "the title screen again";
}

}  // namespace
}  // namespace k3::program::testing
