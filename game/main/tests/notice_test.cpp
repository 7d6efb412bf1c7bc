// The message box over the game screen: its waits, its buttons and what follows.
#include <gtest/gtest.h>

#include "game/rules/test_state.h"
#include "game/main/tests/harness.h"

namespace k3::program::testing {
namespace {

// A running CONTINUE game with no animation left.
void StartGame(Harness& h) {
    ASSERT_TRUE(h.Start());
    h.Ticks(30);
    h.program().RequestNewGame(rules::CONTINUE, rules::EENVOUDIG, rules::NORMAL);
    h.TicksUntil([&h] { return !h.program().PlayHalted() && h.program().Rules().AnimationsIdle(); });
    ASSERT_EQ(h.program().ScreenState(), ScreenId::Play);
}

// Ticks until the box has arrived; returns the tick count.
uint64_t UntilArrived(Harness& h) {
    return h.TicksUntil([&h] {
        const shell::TNoticeBox& box = h.program().Parts().Screens.Questions.Box();
        return box.Active && !box.Closing && box.X == shell::kNoticeRestX && box.Ticks > 0;
    });
}

// The last credit goes on a wrong click into a corner far from the starting joker; the
// game is over when the warning blink has ended.
void LoseTheLastCredit(Harness& h) {
    k3::rules::RulesTestState::Of(h.program().Rules()).Credits = 0;
    h.MouseDown(72 + 5, 127 + 55 * 7 + 5);
    h.MouseUp(72 + 5, 127 + 55 * 7 + 5);
}

TEST(NoticeBox, GameOverWaits200TicksOr50WithAHeldButtonThenTheHighscoresFollow) {
    for (bool held : {false, true}) {
        Harness h;
        StartGame(h);
        LoseTheLastCredit(h);
        UntilArrived(h);
        EXPECT_EQ(h.Notices(), std::vector<shell::NoticeKind>{shell::NoticeKind::GameOver});
        if (held) h.MouseDown(700, 580);
        const uint64_t waited = h.TicksUntil([&h] { return h.program().Parts().Screens.Questions.Box().Closing; });
        EXPECT_EQ(waited, held ? 51u : 200u) << held;
        h.TicksUntil([&h] { return !h.program().Parts().Screens.Questions.Box().Active; });
        EXPECT_EQ(h.program().ScreenState(), ScreenId::Highscores);
        EXPECT_TRUE(h.program().Parts().Screens.Stage.Panel(shell::PanelId::Highscores).Active);
    }
}

TEST(NoticeBox, TheBoxIsDrawnAtItsPlaceAndTheBoardComesBackWhenItLeaves) {
    Harness h;
    StartGame(h);
    const platform::Colour boardBefore = h.null().LastFrame().GetPixel(300, 300);
    LoseTheLastCredit(h);
    UntilArrived(h);
    h.Ticks(1);
    EXPECT_EQ(h.null().LastFrame().GetPixel(251 + 5, 210 + 190), kMessageBoxColour);
    h.MouseDown(700, 580);
    h.TicksUntil([&h] { return !h.program().Parts().Screens.Questions.Box().Active; });
    // The box slid out to the right; the board under it was restored from boardLayer
    // before the highscore screen took over in the next tick.
    EXPECT_EQ(h.program().Parts().View.Surfaces.boardLayer.GetPixel(300, 300), boardBefore);
}

TEST(NoticeBox, LevelEndBoxWaitsForItsButtonThenTheNextLevelStarts) {
    Harness h;
    ASSERT_TRUE(h.Start());
    h.Ticks(30);
    h.program().RequestNewGame(rules::CONSTRUCT, rules::EENVOUDIG, rules::NORMAL);
    h.TicksUntil([&h] { return !h.program().PlayHalted() && h.program().Rules().AnimationsIdle(); });
    // Level row 0 marks row 2; the joker stands on (5, 2). One marked field left: the
    // stone laid beside the joker finishes the level.
    k3::rules::RulesTestState::Of(h.program().Rules()).MarkedFieldsLeft = 1;
    const int fx = 72 + 55 * 6 + 10;
    const int fy = 127 + 55 * 2 + 10;
    h.MouseDown(fx, fy);
    h.MouseUp(fx, fy);
    UntilArrived(h);
    EXPECT_EQ(h.Notices(), std::vector<shell::NoticeKind>{shell::NoticeKind::LevelEnd});
    h.Ticks(300);
    EXPECT_FALSE(h.program().Parts().Screens.Questions.Box().Active) << "still, waiting for the button";
    EXPECT_TRUE(h.program().Parts().View.Buttons.Active());
    EXPECT_EQ(h.program().Rules().State().LevelNumber, 0);
    // The OK button lies at (658, 451) of the box picture, moved with the box.
    const int x = 658 - 533 + shell::kNoticeRestX + 10;
    const int y = 451 - 304 + shell::kNoticeY + 10;
    platform::InputEvent move;
    move.type = platform::InputEventType::kMouseMove;
    move.x = x;
    move.y = y;
    h.Inject(move);
    h.Ticks(1);
    h.MouseDown(x, y);
    h.Ticks(2);
    h.MouseUp(x, y);
    h.Ticks(1);
    EXPECT_TRUE(h.program().Parts().Screens.Questions.Box().Closing);
    h.TicksUntil([&h] { return !h.program().Parts().Screens.Questions.Box().Active; });
    EXPECT_EQ(h.program().Rules().State().LevelNumber, 1);
    EXPECT_EQ(h.program().Rules().State().LevelIndex, 1);
    EXPECT_FALSE(h.program().PlayHalted());
}

TEST(NoticeBox, AKeyAnswersAQuestionBox) {
    Harness h;
    StartGame(h);
    h.KeyDown(platform::Key::kEscape);  // pause
    h.TicksUntil(
        [&h] { return h.program().ScreenState() == ScreenId::PauseMenu && h.program().Parts().View.Buttons.Active(); });
    ASSERT_EQ(h.program().ScreenState(), ScreenId::PauseMenu);
    h.program().Parts().Screens.Questions.Ask(shell::NoticeKind::LeaveQuestion, {{"VERLATEN?", 90}});
    h.TicksUntil([&h] { return !h.program().Parts().Screens.Questions.Box().Active; });
    platform::InputEvent no;
    no.type = platform::InputEventType::kCharacter;
    no.character = 'n';
    h.Inject(no);
    h.Ticks(1);
    h.TicksUntil([&h] { return !h.program().Parts().Screens.Questions.Box().Active; });
    EXPECT_EQ(h.program().Parts().Screens.Questions.Box().Answer, 0);
    // No: the pause menu's buttons return without the panel moving.
    EXPECT_EQ(h.program().ScreenState(), ScreenId::PauseMenu);
    EXPECT_FALSE(h.program().Parts().Screens.Stage.Panel(shell::PanelId::MainMenu).Active);
    EXPECT_TRUE(h.program().Parts().View.Buttons.Active());
}

}  // namespace
}  // namespace k3::program::testing
