// Thousands of random games from many seeds, with random legal moves, give-backs,
// wrong clicks, slow thinking and both animation settings: after every completed move
// the counters of the rules must agree with the board.
#include "game/rules/autoplay/autoplay.h"
#include "game/rules/tests/test_support.h"

namespace k3::rules {
namespace {

::testing::AssertionResult InvariantsHold(const GameRules& rules) {
    // Counts occupied fields, marked fields and occupied marked stones in one pass over the board,
    // then compares them with the counters the rules keep. MarkedFieldsLeft is checked only in
    // CONSTRUCT and MarkedStonesLeft only in CLEAR. The first mismatch comes back as an
    // AssertionFailure, so ASSERT_TRUE prints it.
    const TGameState& s = rules.State();
    int occupied = 0, markedFields = 0, markedStones = 0;
    for (const TStone& field : s.Board) {
        occupied += field.Occupied() ? 1 : 0;
        markedFields += field.Motif == MARKED_FIELD ? 1 : 0;
        markedStones += field.Occupied() && field.MarkedStone() == 1 ? 1 : 0;
    }
    if (s.StonesOnBoard != occupied)
        return ::testing::AssertionFailure()
               << "StonesOnBoard " << s.StonesOnBoard << " but " << occupied << " occupied";
    if (s.Variant == CONSTRUCT && s.MarkedFieldsLeft != markedFields)
        return ::testing::AssertionFailure()
               << "MarkedFieldsLeft " << s.MarkedFieldsLeft << " but " << markedFields;
    if (s.Variant == CLEAR && s.MarkedStonesLeft != markedStones)
        return ::testing::AssertionFailure()
               << "MarkedStonesLeft " << s.MarkedStonesLeft << " but " << markedStones;
    // StockPos 72 is allowed, the stock fully used, but nothing past it.
    if (s.StockPos < 0 || s.StockPos > 72)
        return ::testing::AssertionFailure() << "StockPos " << s.StockPos;
    if (!IsValidStoneNumber(s.OfferedStone()))
        return ::testing::AssertionFailure() << "offered stone " << s.OfferedStone();
    // An occupied field must hold a valid stone number with no hint mark, and the check rejects a
    // star or triple star lying on the board.
    for (const TStone& field : s.Board)
        if (field.Occupied() && (field.HintMark() != 0 || !IsValidStoneNumber(field.StoneId) ||
                                 field.StoneId == STAR || field.StoneId == TRIPLE_STAR))
            return ::testing::AssertionFailure() << "field holds " << field.StoneId;
    return ::testing::AssertionSuccess();
}

// The game index sets the mix: variant every game, difficulty every 4, play mode every 12, stone
// animation every 24, think time every 48. For example, game 50 gets variant 3, difficulty 1, mode
// 1, animation on and 20 think ticks.
TEST(RandomGames, CountersAgreeWithTheBoardAfterEveryMove) {
    constexpr int kGames = 2400;
    constexpr int kMovesPerGame = 120;
    int movesChecked = 0, gamesEnded = 0, levelsFinished = 0;
    for (int game = 0; game < kGames; ++game) {
        AutoplayOptions options;
        options.Variant = 1 + game % 4;
        options.Difficulty = 1 + (game / 4) % 3;
        options.PlayMode = 1 + (game / 12) % 2;
        options.Seed = 1000 + game;
        options.Play = Strategy::Random;
        options.StoneAnimation = (game / 24) % 2 == 0;
        options.ThinkTicks = (game / 48) % 3 == 0 ? 450 : 20;
        HeadlessSession session(options);
        session.Start();
        int lastLevel = 0;
        MoveRecord move;
        while (session.MovesPlayed() < kMovesPerGame && session.PlayMove(&move)) {
            // Moves that leave the game outside Playing, such as at a level end, are skipped; the
            // counters are checked only during play.
            if (session.Rules().Phase() != GamePhase::Playing) continue;
            ASSERT_TRUE(InvariantsHold(session.Rules()))
                << "seed " << options.Seed << " move " << move.Number << ": " << FormatMove(move);
            ++movesChecked;
            lastLevel = session.Rules().State().LevelNumber;
        }
        // A session that ends as Stuck fails at once, with its seed for replay.
        ASSERT_NE(session.End(), SessionEnd::Stuck) << "seed " << options.Seed;
        gamesEnded += session.End() != SessionEnd::Running ? 1 : 0;
        levelsFinished += lastLevel;
    }
    // The mix must really reach the paths it is meant to cover.
    EXPECT_GT(movesChecked, kGames * 50);
    EXPECT_GT(gamesEnded, kGames / 10);
    EXPECT_GT(levelsFinished, 0);
}

}  // namespace
}  // namespace k3::rules
