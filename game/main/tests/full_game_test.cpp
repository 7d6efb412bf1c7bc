// A whole game as a player plays it, from the main menu to the highscore screen: the
// set-up choices, a laid stone, a give-back, the pause menu and back, and wrong clicks
// until the credits are gone. State, cues and the presented frames are checked on the way.
#include <gtest/gtest.h>

#include "shared/layout/menu_sheet.h"
#include "game/main/tests/menu_driver.h"

namespace k3::program::testing {
namespace {

namespace b = layout::buttons;
namespace menu = layout::menu;

bool Contains(const std::vector<int>& cues, size_t from, int cue) {
    return std::find(cues.begin() + static_cast<long>(from), cues.end(), cue) != cues.end();
}

platform::Colour FramePixel(Harness& h, geometry::Point p) {
    return h.null().LastFrame().GetPixel(p.x, p.y);
}

// A field's pixel away from the point where the pointer clicked it.
geometry::Point FieldPixel(int x, int y) {
    const geometry::Point corner = layout::screen::FieldCorner(x, y);
    return {corner.x + 45, corner.y + 45};
}

platform::Colour SheetPixel(Harness& h, const geometry::Rect& r) {
    return h.program().Parts().View.Surfaces.menuSheet.GetPixel(r.x + r.w / 2, r.y + r.h / 2);
}

TEST(FullGame, FromTheMainMenuThroughPlayAndPauseToTheHighscoreScreen) {
    Harness h;
    ASSERT_TRUE(h.Start());
    const rules::TGameState& s = h.program().Rules().State();

    // Main menu -> set-up: CONTINUE by the picture, MIDDEL by its label.
    ASSERT_TRUE(OpenGameSetup(h));
    ClickAt(h, 166 + 42, 216 + 42);
    ClickButton(h, b::GameSetup, layout::buttons::GameSetupAction::Middel);
    EXPECT_EQ(s.Variant, rules::CONTINUE);
    EXPECT_EQ(s.Difficulty, rules::MIDDEL);
    EXPECT_EQ(FramePixel(h, {171 + 40, 232 + 40}), SheetPixel(h, menu::SetupVariantPictures[1]));
    ClickButton(h, b::GameSetup, layout::buttons::GameSetupAction::Start);
    ASSERT_TRUE(UntilPlayIdle(h));
    EXPECT_EQ(h.program().ScreenState(), ScreenId::Play);
    EXPECT_EQ(s.Credits, 30);
    EXPECT_EQ(s.StonesOnBoard, 1);  // the starting joker on (5, 4)
    EXPECT_EQ(FramePixel(h, FieldPixel(0, 0)), kBoardColour);

    // A stone beside the joker: it flies, lands (cue 1) and scores.
    size_t mark = h.Cues().size();
    const int32_t offered = s.OfferedStone();
    ASSERT_LT(offered, rules::STAR) << "the seed offers a normal stone first";
    ClickAt(h, FieldPoint(6, 4).x, FieldPoint(6, 4).y);
    ASSERT_TRUE(UntilPlayIdle(h));
    EXPECT_EQ(s.StonesOnBoard, 2);
    EXPECT_GT(s.Score, 0);
    EXPECT_TRUE(Contains(h.Cues(), mark, 1));
    EXPECT_EQ(FramePixel(h, FieldPixel(6, 4)), StoneColour(offered));

    // A give-back: the right button; a stone that would fit costs three credits.
    const int32_t credits = s.Credits;
    const int32_t given = s.OfferedStone();
    RightClickAt(h, 400, 300);
    ASSERT_TRUE(UntilPlayIdle(h));
    EXPECT_EQ(s.Credits, credits - (given < rules::STAR ? 3 : 1));
    EXPECT_EQ(s.ReturnsInRow, 1);

    // The pause button opens the pause menu over the board; continue resumes play.
    const int32_t seconds = s.SecondsPlayed;
    ClickAt(h, 387 + 13, 25 + 6);
    ASSERT_TRUE(UntilButtons(h, ScreenId::PauseMenu));
    EXPECT_TRUE(h.program().GameInProgress());
    const geometry::Rect& pausePanel = menu::PauseMenuPanel;
    EXPECT_EQ(FramePixel(h, {132 + 8, 360}), h.program().Parts().View.Surfaces.menuSheet.GetPixel(
                                                 pausePanel.x + 8, pausePanel.y + 360));
    EXPECT_EQ(FramePixel(h, FieldPixel(10, 6)), kBoardColour) << "the board beside the panel";
    h.Ticks(200);  // paused: the playing seconds stand still
    EXPECT_EQ(s.SecondsPlayed, seconds);
    ClickButton(h, b::PauseMenu, layout::buttons::PauseMenuAction::Continue);
    ASSERT_TRUE(UntilPlayIdle(h));
    EXPECT_EQ(h.program().ScreenState(), ScreenId::Play);
    EXPECT_FALSE(h.program().GameInProgress());
    EXPECT_EQ(FramePixel(h, FieldPixel(6, 4)), StoneColour(offered)) << "the board came back";

    // Wrong clicks into the far corner until the credits run below zero.
    mark = h.Cues().size();
    int clicks = 0;
    while (h.program().Rules().Phase() == rules::GamePhase::Playing && clicks < 60) {
        ClickAt(h, FieldPoint(0, 7).x, FieldPoint(0, 7).y);
        h.TicksUntil([&h] { return h.program().Rules().AnimationsIdle(); });
        ++clicks;
    }
    EXPECT_EQ(clicks, credits - (given < rules::STAR ? 3 : 1) + 1);
    EXPECT_EQ(h.program().Rules().LastGameOver(), rules::GameOverKind::NoCredits);
    EXPECT_EQ(h.Notices(), std::vector<shell::NoticeKind>{shell::NoticeKind::GameOver});
    EXPECT_TRUE(Contains(h.Cues(), mark, 16));
    EXPECT_TRUE(Contains(h.Cues(), mark, 7));
    h.TicksUntil([&h] {
        const shell::TNoticeBox& box = h.program().Parts().Screens.Questions.Box();
        return box.Active && !box.Closing && box.X == shell::kNoticeRestX && box.Ticks > 0;
    });
    h.Ticks(1);
    EXPECT_EQ(FramePixel(h, {shell::kNoticeRestX + 5, shell::kNoticeY + 190}), kMessageBoxColour);

    // The box goes by itself and the highscore screen comes in.
    h.TicksUntil([&h] { return h.program().ScreenState() == ScreenId::Highscores; }, 400);
    EXPECT_EQ(h.program().ScreenState(), ScreenId::Highscores);
    EXPECT_EQ(h.program().Rules().Slots().TiedSlot(), rules::kNoTiedSlot);
    EXPECT_FALSE(h.program().GameInProgress());
    h.TicksUntil(
        [&h] { return !h.program().Parts().Screens.Stage.Panel(shell::PanelId::Highscores).Active; }, 400);
    EXPECT_FALSE(h.program().Parts().Screens.Stage.Panel(shell::PanelId::Highscores).Active)
        << "the panel has arrived";
}

}  // namespace
}  // namespace k3::program::testing

namespace k3::program::testing {
namespace {

// The level clock stands still during a give-back and then goes on with the second that
// was running: give-backs 40 ticks apart (less than a second of running clock each) must
// not keep the level time from running down.
TEST(FullGame, GiveBacksHoldTheLevelClockWithoutRestartingItsSecond) {
    Harness h;
    ASSERT_TRUE(h.Start());
    const rules::TGameState& s = h.program().Rules().State();
    ASSERT_TRUE(OpenGameSetup(h));
    ClickButton(h, layout::buttons::GameSetup, layout::buttons::GameSetupAction::Start);
    ASSERT_TRUE(UntilPlayIdle(h));
    ASSERT_EQ(s.Variant, rules::CONSTRUCT);
    const int32_t timeAtStart = s.TimeLeft;
    constexpr int kGiveBacks = 8;
    for (int i = 0; i < kGiveBacks && s.Credits > 3; ++i) {
        RightClickAt(h, 400, 300);
        ASSERT_TRUE(UntilPlayIdle(h));
        h.Ticks(40);
    }
    // About 8 x 40 ticks of 16 ms ran on the clock: at least three whole seconds.
    EXPECT_LE(s.TimeLeft, timeAtStart - 3) << "started at " << timeAtStart;
}

}  // namespace
}  // namespace k3::program::testing
