// The stock: its shuffle, the choice of the next stone with every surprise, and the
// stone put back by a give-back. The generator is scripted, and the order of its draws
// is part of what is checked.
#include <string>
#include <vector>

#include "game/rules/tests/test_support.h"

namespace k3::rules {
namespace {

class StockTest : public RulesFixture {
  protected:
    // Each test starts a CONTINUE game and then sets the state fields it needs.
    void SetUp() override { StartGame(CONTINUE); }
};

TEST_F(StockTest, ShuffleSwapsEachPositionWithARandomOne) {
    s.StockPos = 30;
    s.CurrentStone = 80;
    // The script answers 0 to every draw.
    random.Script.assign(72, 0);  // every position swaps with position 0
    random.Asked.clear();
    GameRulesTestAccess::ShuffleStock(rules);
    // One draw per stock position, 72 in all, each asking for n = 72.
    EXPECT_EQ(random.Asked, std::vector<int>(72, 72));
    EXPECT_EQ(s.StockPos, 0);
    EXPECT_EQ(s.CurrentStone, 0);
    // Position i is swapped with position 0 in turn. On a stock holding 0..71 in order, each swap
    // moves the value at position 0 one place on, so position 0 ends with 71 and every other
    // position i holds i - 1.
    EXPECT_EQ(s.Stock[0], 71);
    for (int i = 1; i < kStockSize; ++i) EXPECT_EQ(s.Stock[i], i - 1);
}

struct ChoiceCase {
    std::string name;
    int32_t variant;
    // Passed to ChooseNextStone as its give-back flag.
    bool afterGiveBack;
    int32_t stockPos;
    int32_t stonesOnBoard;
    // Stored as PreviousStone, which the no-repeat cases use to block a second star or joker in a
    // row.
    int32_t previous;
    int32_t returnsInRow;
    int32_t timeLeft;
    std::vector<int> script;
    std::vector<int> asked;  // the n of every draw, in order
    int32_t expected;        // new CurrentStone
};

TEST_F(StockTest, ChoiceOfTheNextStone) {
    const int32_t stock = 12;  // StockPos of the plain cases: the stock stone's selector
    // The first draw asks for n = 20. Results 0 to 2 on a board of 8 or more stones lead to a draw
    // of n = 23, whose result picks the surprise. In every case here, a special stone is 76 plus a
    // draw of n = 68, so 5 gives 81 and 67 gives 143. Draws of n = 100 appear on full CONTINUE
    // boards, in CLEAR after the level time, and at the CLASSIC end after a give-back.
    const std::vector<ChoiceCase> cases = {
        {"plain stock stone", CONTINUE, false, stock, 20, 3, 0, 5, {5}, {20}, stock},
        {"no surprise on a small board", CONTINUE, false, stock, 7, 3, 0, 5, {0}, {20}, stock},
        {"surprise: special stone",
         CONTINUE,
         false,
         stock,
         8,
         3,
         0,
         5,
         {2, 10, 5},
         {20, 23, 68},
         81},
        {"surprise: joker low", CONSTRUCT, false, stock, 8, 3, 0, 5, {1, 11}, {20, 23}, JOKER},
        {"surprise: joker high", CLEAR, false, stock, 8, 3, 0, 5, {0, 14}, {20, 23}, JOKER},
        {"surprise 15..20 is a star in CONSTRUCT",
         CONSTRUCT,
         false,
         stock,
         8,
         3,
         0,
         5,
         {0, 15},
         {20, 23},
         STAR},
        {"surprise 15..20 is a star in CLASSIC",
         CLASSIC,
         false,
         stock,
         8,
         3,
         0,
         5,
         {0, 20},
         {20, 23},
         STAR},
        {"surprise 15..20 in CONTINUE: special",
         CONTINUE,
         false,
         stock,
         8,
         3,
         0,
         5,
         {0, 15, 2, 0},
         {20, 23, 5, 68},
         76},
        {"surprise 15..20 in CLEAR: stock stays",
         CLEAR,
         false,
         stock,
         8,
         3,
         0,
         5,
         {0, 20, 3},
         {20, 23, 5},
         stock},
        {"surprise 21..22: triple star",
         CONSTRUCT,
         false,
         stock,
         8,
         3,
         0,
         5,
         {0, 21, 31, 1},
         {20, 23, 100, 2},
         TRIPLE_STAR},
        {"surprise 21..22: star",
         CLASSIC,
         false,
         stock,
         8,
         3,
         0,
         5,
         {0, 22, 30},
         {20, 23, 100},
         STAR},
        {"surprise 21..22 in CONTINUE: joker",
         CONTINUE,
         false,
         stock,
         8,
         3,
         0,
         5,
         {0, 21},
         {20, 23},
         JOKER},
        {"full CONTINUE board: star",
         CONTINUE,
         false,
         stock,
         61,
         3,
         0,
         5,
         {3, 10},
         {20, 100},
         STAR},
        {"full CONTINUE board: no star",
         CONTINUE,
         false,
         stock,
         61,
         3,
         0,
         5,
         {3, 11},
         {20, 100},
         stock},
        {"CONTINUE board of 60: no extra draw",
         CONTINUE,
         false,
         stock,
         60,
         3,
         0,
         5,
         {3},
         {20},
         stock},
        {"CLEAR after the level time: star",
         CLEAR,
         false,
         stock,
         20,
         3,
         0,
         0,
         {3, 10},
         {20, 100},
         STAR},
        {"CLEAR with time left: no extra draw", CLEAR, false, stock, 20, 3, 0, 1, {3}, {20}, stock},
        {"board almost full: triple star",
         CONTINUE,
         false,
         stock,
         95,
         3,
         0,
         5,
         {3, 50, 0},
         {20, 100, 2},
         TRIPLE_STAR},
        {"no star after a star",
         CONSTRUCT,
         false,
         stock,
         20,
         STAR,
         0,
         5,
         {0, 15, 7},
         {20, 23, 68},
         83},
        {"no triple star after a star",
         CONSTRUCT,
         false,
         stock,
         95,
         TRIPLE_STAR,
         0,
         5,
         {3, 9},
         {20, 68},
         85},
        {"no joker after a joker",
         CONSTRUCT,
         false,
         stock,
         20,
         JOKER,
         0,
         5,
         {0, 12, 0},
         {20, 23, 68},
         76},
        {"a star given back brings a special stone",
         CONTINUE,
         true,
         stock,
         20,
         STAR,
         0,
         5,
         {5, 67},
         {20, 68},
         143},
        {"14 give-backs: joker without a draw",
         CONTINUE,
         true,
         stock,
         20,
         JOKER,
         14,
         5,
         {},
         {},
         JOKER},
        {"CLASSIC end: surprise on every other give-back",
         CLASSIC,
         true,
         62,
         20,
         3,
         0,
         5,
         {49, 10},
         {100, 100},
         STAR},
        {"CLASSIC end: triple star",
         CLASSIC,
         true,
         62,
         20,
         3,
         0,
         5,
         {0, 31, 0},
         {100, 100, 2},
         TRIPLE_STAR},
        {"CLASSIC end: special stone",
         CLASSIC,
         true,
         62,
         20,
         3,
         0,
         5,
         {0, 32, 1},
         {100, 100, 68},
         77},
        {"CLASSIC end: joker", CLASSIC, true, 62, 20, 3, 0, 5, {0, 91}, {100, 100}, JOKER},
        {"CLASSIC end: stock stone stays", CLASSIC, true, 62, 20, 3, 0, 5, {50}, {100}, 62},
        {"CLASSIC last stone: always a surprise",
         CLASSIC,
         true,
         71,
         20,
         3,
         0,
         5,
         {99, 99},
         {100, 100},
         JOKER},
        {"CLASSIC end rule needs a give-back", CLASSIC, false, 65, 20, 3, 0, 5, {5}, {20}, 65},
        {"CLASSIC end rule needs StockPos above 61", CLASSIC, true, 61, 20, 3, 0, 5, {5}, {20}, 61},
    };
    // Every case reuses the same game, so each field ChooseNextStone reads is set anew.
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        s.Variant = c.variant;
        s.StockPos = c.stockPos;
        s.StonesOnBoard = c.stonesOnBoard;
        s.PreviousStone = c.previous;
        s.ReturnsInRow = c.returnsInRow;
        s.TimeLeft = c.timeLeft;
        random.Script.assign(c.script.begin(), c.script.end());
        random.Asked.clear();
        GameRulesTestAccess::ChooseNextStone(rules, c.afterGiveBack);
        EXPECT_EQ(s.CurrentStone, c.expected);
        // Both the n of every draw and their order must match.
        EXPECT_EQ(random.Asked, c.asked);
        EXPECT_TRUE(random.Script.empty()) << "draws left unused";
        // The fourteen-give-backs joker leaves the previous stone alone.
        EXPECT_EQ(s.PreviousStone, c.returnsInRow >= 14 ? c.previous : c.expected);
    }
}

TEST_F(StockTest, TripleStarDrawsItsOrientation) {
    for (int vertical : {0, 1}) {
        s.Variant = CONSTRUCT;  // no extra draw for a full board as in CONTINUE
        s.StonesOnBoard = 95;
        s.PreviousStone = 3;
        // In CONSTRUCT a board of 95 stones gives a triple star right after a first draw of 3. The
        // next draw, of n = 2, picks the orientation.
        random.Expect({3, vertical});
        GameRulesTestAccess::ChooseNextStone(rules, false);
        ASSERT_EQ(s.CurrentStone, TRIPLE_STAR);
        EXPECT_EQ(s.TripleStarVertical, vertical);
        // The offered picture follows the orientation.
        EXPECT_EQ(s.OfferedPicture(), vertical ? TRIPLE_STAR_VERTICAL : TRIPLE_STAR);
    }
}

struct PutBackCase {
    std::string name;
    int32_t stockPos;
    int32_t current;
    std::vector<int> script;  // the swap draw (if any), then the choice's draw of 20
    int swappedWith;          // -1: the stock stays as it was
};

// From StockPos 10 the swap target is 15 plus the draw, so 0 gives 15 and 56 gives 71. From 61 the
// target is 62 plus the draw, so 0 gives 62 and 9 gives 71. At position 71, or with a special
// stone such as 90 offered, only the choice's draw is made.
TEST_F(StockTest, PutBackMovesTheStockStoneToALaterPlace) {
    const std::vector<PutBackCase> cases = {
        {"early: at least five places later", 10, 10, {0, 5}, 15},
        {"early: at most the last place", 10, 10, {56, 5}, 71},
        {"late: at least one place later", 61, 61, {0, 5}, 62},
        {"late: at most the last place", 61, 61, {9, 5}, 71},
        {"the last stock stone stays", 71, 71, {5}, -1},
        {"a special stone just vanishes", 10, 90, {5}, -1},
    };
    for (const PutBackCase& c : cases) {
        SCOPED_TRACE(c.name);
        s.Variant = CONTINUE;
        s.StonesOnBoard = 20;
        s.PreviousStone = 3;
        s.ReturnsInRow = 0;
        s.StockPos = c.stockPos;
        s.CurrentStone = c.current;
        // A stock of 0..71 in order, so a swap shows up as two exchanged values.
        for (int i = 0; i < kStockSize; ++i) s.Stock[i] = i;
        random.Script.assign(c.script.begin(), c.script.end());
        random.Asked.clear();
        GameRulesTestAccess::PutBackOfferedStone(rules);
        for (int i = 0; i < kStockSize; ++i) {
            int expected = i;
            // Only the two swapped positions differ from the in-order stock.
            if (c.swappedWith >= 0 && i == c.stockPos) expected = c.swappedWith;
            if (c.swappedWith >= 0 && i == c.swappedWith) expected = c.stockPos;
            EXPECT_EQ(s.Stock[i], expected) << "position " << i;
        }
        // The returned stone's place offers the stone that stood there.
        EXPECT_EQ(s.CurrentStone, c.stockPos);
        // Every scripted draw must have been used.
        EXPECT_TRUE(random.Script.empty());
    }
}

// After the 60th stock stone outside CLASSIC the stock is reshuffled. StockPos and CurrentStone go
// to 0, and the host shows Stock[0] of the new order in place of the special stone.
TEST_F(StockTest, ReshuffleAfterSixtyLaidStonesOutsideClassic) {
    s.StockPos = 60;
    s.StonesOnBoard = 20;
    s.CurrentStone = 85;  // a special stone chosen right after the 60th stock stone
    GameRulesTestAccess::AfterMoveChecks(rules);
    EXPECT_EQ(s.StockPos, 0);
    EXPECT_EQ(s.CurrentStone, 0);  // never offered: Stock[0] of the new order instead
    EXPECT_EQ(host.OfferedPicture, s.Stock[0]);

    // CLASSIC keeps its order, so StockPos stays at 60.
    s.Variant = CLASSIC;
    s.StockPos = 60;
    s.CurrentStone = 60;
    GameRulesTestAccess::AfterMoveChecks(rules);
    EXPECT_EQ(s.StockPos, 60);
}

}  // namespace
}  // namespace k3::rules
