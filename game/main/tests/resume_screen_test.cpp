// A resumed game shows its board: after the pause menu and after the boss-key restart
// the game screen is rebuilt from the game state, stones and marks included.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "game/rules/test_state.h"
#include "shared/layout/screen.h"
#include "game/main/tests/menu_driver.h"

namespace k3::program::testing {
namespace {

// CONSTRUCT level 1: its starting joker stands on (5, 2), marked fields beside it.
void StartConstructGame(Harness& h) {
    ASSERT_TRUE(h.Start());
    h.Ticks(30);
    h.program().RequestNewGame(rules::CONSTRUCT, rules::EENVOUDIG, rules::NORMAL);
    h.TicksUntil([&h] { return !h.program().PlayHalted() && h.program().Rules().AnimationsIdle(); });
    ASSERT_EQ(h.program().ScreenState(), ScreenId::Play);
}

platform::Colour FieldCentre(Harness& h, int column, int row) {
    const geometry::Point at = layout::screen::FieldCorner(column, row);
    return h.null().LastFrame().GetPixel(at.x + 26, at.y + 26);
}

TEST(ResumedGame, ThePauseMenuLeavesTheBoardAsItWas) {
    Harness h;
    StartConstructGame(h);
    const platform::Colour marked = FieldCentre(h, 4, 2);
    ASSERT_NE(marked, kBoardColour);
    h.KeyDown(platform::Key::kEscape);
    h.TicksUntil(
        [&h] { return h.program().ScreenState() == ScreenId::PauseMenu && h.program().Parts().View.Buttons.Active(); });
    platform::InputEvent move;
    move.type = platform::InputEventType::kMouseMove;
    move.x = 200;
    move.y = 150;
    h.Inject(move);
    h.Ticks(1);
    h.MouseDown(200, 150);  // continue
    h.Ticks(2);
    h.MouseUp(200, 150);
    h.TicksUntil([&h] { return !h.program().PlayHalted(); });
    h.Ticks(1);
    EXPECT_EQ(FieldCentre(h, 5, 2), StoneColour(rules::JOKER));
    EXPECT_EQ(FieldCentre(h, 4, 2), marked);
}

TEST(ResumedGame, TheBossKeyRestartShowsTheBoard) {
    TempDir keep;
    const std::string savedFile = keep.path() + "/K3.sav";
    {
        Harness h;
        StartConstructGame(h);
        h.KeyDown(platform::FunctionKey(2));
        h.Ticks(1);
        ASSERT_EQ(h.program().Ending(), EndReason::BossKey);
        std::filesystem::copy_file(h.SaveDir() + "K3.sav", savedFile);
    }
    Harness h;
    std::filesystem::copy_file(savedFile, h.SaveDir() + "K3.sav");
    ASSERT_TRUE(h.Start());
    ASSERT_EQ(h.program().ScreenState(), ScreenId::Play);
    h.Ticks(1);
    EXPECT_EQ(FieldCentre(h, 5, 2), StoneColour(rules::JOKER));
}

// The level's time-out penalty is taken once per level, however often the game is paused
// and continued afterwards (each continue used to forgive it, and the next second of the
// clock standing at 0 took it again).
TEST(ResumedGame, PausesAfterTheTimeOutTakeNoFurtherPenalty) {
    Harness h;
    ASSERT_TRUE(h.Start());
    ASSERT_TRUE(StartGameThroughMenus(h, rules::CONSTRUCT, rules::MIDDEL, rules::NORMAL));
    rules::GameRules& rules = h.program().Rules();
    k3::rules::RulesTestState::Of(rules).TimeLeft = 1;
    const int32_t credits = rules.State().Credits;
    h.TicksUntil([&rules] { return rules.State().TimeLeft == 0; }, 200);
    ASSERT_TRUE(UntilPlayIdle(h));
    ASSERT_EQ(rules.State().Credits, credits - 5);
    for (int pause = 0; pause < 3; ++pause) {
        ASSERT_TRUE(PauseGame(h));
        ClickButton(h, layout::buttons::PauseMenu, layout::buttons::PauseMenuAction::Continue);
        ASSERT_TRUE(UntilPlayIdle(h)) << "pause " << pause;
        h.Ticks(130);  // two seconds of the clock standing at 0
    }
    EXPECT_EQ(rules.State().Credits, credits - 5);
    const std::vector<int> cues = h.Cues();
    EXPECT_EQ(std::count(cues.begin(), cues.end(), 13), 1) << "the time-out cue";
}

}  // namespace
}  // namespace k3::program::testing
