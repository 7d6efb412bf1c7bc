// The simulator's clock is the game's: the same LIMIT moves give the same time-up frame
// in the game program and in the headless session that k3sim plays.
#include <gtest/gtest.h>

#include <functional>

#include "game/rules/test_state.h"
#include "game/main/tests/menu_driver.h"
#include "game/rules/autoplay/autoplay.h"

namespace k3::program::testing {
namespace {

using rules::TGameState;

// A LIMIT CONTINUE game with one second left lays the eighth stone of column 0 a fixed
// number of frames after one of its clock's seconds (so the clock stands at the same
// point of its second in both). Returns the frames from the end of the crossing to the
// time-up; -1 when that never comes.
int FramesFromCrossingEndToTimeUp(rules::GameRules& rules, const std::function<void()>& tick,
                                  bool emptiesBoard) {
    TGameState& s = k3::rules::RulesTestState::Of(rules);
    const int32_t shown = s.TimeLeft;
    for (int n = 0; n < 100 && s.TimeLeft == shown; ++n) tick();
    for (int n = 0; n < 23; ++n) tick();
    if (emptiesBoard) {
        for (rules::TStone& field : s.Board) field = rules::TStone{};
        s.StonesOnBoard = 0;
    }
    for (int y = 0; y < rules::kRows - 1; ++y) {
        s.Field(0, y) = rules::StoneTable()[y];  // colour 1, motifs 1..7
        ++s.StonesOnBoard;
    }
    s.Stock[s.StockPos] = 7;
    s.CurrentStone = s.StockPos;
    s.TimeLeft = 1;
    rules.BoardClick(0, rules::kRows - 1);
    EXPECT_EQ(s.CrossingKind, rules::CROSSING_COLUMN);
    bool crossingSeen = false;
    for (int n = 0; n < 1000; ++n) {
        tick();
        crossingSeen = crossingSeen || s.Busy.Crossing;
        if (crossingSeen && !s.Busy.Crossing) break;
    }
    EXPECT_TRUE(crossingSeen);
    EXPECT_EQ(rules.Phase(), rules::GamePhase::Playing) << "time-up before the crossing ended";
    for (int frames = 1; frames <= 200; ++frames) {
        tick();
        if (rules.Phase() == rules::GamePhase::GameOver) return frames;
    }
    return -1;
}

TEST(LimitClock, TheSimulatorsTimeUpComesOnTheGamesFrame) {
    for (const bool emptiesBoard : {false, true}) {
        SCOPED_TRACE(emptiesBoard ? "the crossing empties the board" : "a stone stays");
        Harness h;
        ASSERT_TRUE(h.Start());
        ASSERT_TRUE(StartGameThroughMenus(h, rules::CONTINUE, rules::EENVOUDIG, rules::LIMIT));
        const int game =
            FramesFromCrossingEndToTimeUp(h.program().Rules(), [&h] { h.Ticks(1); }, emptiesBoard);

        rules::AutoplayOptions options;
        options.Variant = rules::CONTINUE;
        options.PlayMode = rules::LIMIT;
        rules::HeadlessSession session(options);
        session.Start();
        while (session.Rules().InputBlocked()) session.TickOnce();
        const int simulator = FramesFromCrossingEndToTimeUp(
            session.Rules(), [&session] { session.TickOnce(); }, emptiesBoard);

        EXPECT_GT(game, 0);
        EXPECT_LT(game, 63) << "the held part of a second, not a full one";
        EXPECT_EQ(simulator, game);
    }
}

}  // namespace
}  // namespace k3::program::testing
