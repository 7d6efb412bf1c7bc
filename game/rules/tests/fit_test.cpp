// The fit test and the board click's choice between laying, using a star and a wrong
// click.
#include <string>
#include <vector>

#include "game/rules/fit.h"
#include "game/rules/tests/test_support.h"

namespace k3::rules {
namespace {

// One stone laid on the board before a case is checked.
struct Placed {
    int x, y;
    int32_t stone;
};

// A case holds the board, the field and stone tried, whether the stone fits, and how many
// neighbours StoneFits should count.
struct FitCase {
    std::string name;
    std::vector<Placed> board;
    int x, y;
    int32_t stone;
    bool fits;
    int neighbours;
};

class FitTest : public RulesFixture {};

// Each case is checked twice: once through StoneFits directly, and once through rules.FitTest,
// which also updates the state.
TEST_F(FitTest, TableOfCases) {
    // Going by the case names, Normal's first argument is the colour and the second the motif, so
    // red3 is colour 1 with motif 3.
    const int32_t red3 = Normal(1, 3);
    const std::vector<FitCase> cases = {
        {"no neighbour, corner", {}, 0, 0, red3, false, 0},
        {"no neighbour beside the edge", {{5, 5, Normal(2, 2)}}, 0, 3, red3, false, 0},
        {"same colour", {{3, 3, Normal(1, 7)}}, 4, 3, red3, true, 1},
        {"same motif", {{3, 3, Normal(5, 3)}}, 4, 3, red3, true, 1},
        {"neither colour nor motif", {{3, 3, Normal(5, 4)}}, 4, 3, red3, false, 1},
        {"occupied field", {{3, 3, Normal(1, 7)}, {4, 3, Normal(1, 8)}}, 4, 3, red3, false, 1},
        {"one of three neighbours refuses",
         {{3, 3, Normal(1, 7)}, {5, 3, Normal(2, 3)}, {4, 2, Normal(6, 6)}},
         4,
         3,
         red3,
         false,
         3},
        {"three neighbours accept",
         {{3, 3, Normal(1, 7)}, {5, 3, Normal(2, 3)}, {4, 2, Normal(6, 3)}},
         4,
         3,
         red3,
         true,
         3},
        // 76: top 1, bottom 6, left and right GREY.
        {"special with GREY touching side", {{3, 3, 76}}, 4, 3, Normal(4, 9), true, 1},
        {"special's bottom colour matches", {{4, 2, 76}}, 4, 3, Normal(6, 9), true, 1},
        {"special's bottom colour differs", {{4, 2, 76}}, 4, 3, Normal(1, 9), false, 1},
        // 96 (2,3,5,1) left of 84 (1,5,4,6): sides 1 and 4; both have motif 20.
        {"special stones never match by motif", {{3, 3, 96}}, 4, 3, 84, false, 1},
        {"joker beside anything", {{3, 3, Normal(4, 4)}, {4, 4, 96}}, 4, 3, JOKER, true, 2},
        {"two jokers", {{3, 3, JOKER}}, 4, 3, JOKER, true, 1},
        {"normal stone beside a joker", {{3, 3, JOKER}}, 4, 3, red3, true, 1},
        // 84: top 1, bottom 5, left 4, right 6 - each side checked on its own neighbour.
        {"each side against its neighbour",
         {{3, 3, Normal(4, 1)}, {5, 3, Normal(6, 1)}, {4, 2, Normal(1, 1)}, {4, 4, Normal(5, 1)}},
         4,
         3,
         84,
         true,
         4},
        {"left and right sides swapped",
         {{3, 3, Normal(6, 1)}, {5, 3, Normal(4, 1)}},
         4,
         3,
         84,
         false,
         2},
        {"top and bottom sides swapped",
         {{4, 2, Normal(5, 1)}, {4, 4, Normal(1, 1)}},
         4,
         3,
         84,
         false,
         2},
        {"star never fits", {{3, 3, Normal(1, 7)}}, 4, 3, STAR, false, 0},
        {"triple star never fits", {{3, 3, Normal(1, 7)}}, 4, 3, TRIPLE_STAR, false, 0},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The board is emptied for each case, so stones from an earlier case never act as
        // neighbours.
        EmptyBoard();
        for (const Placed& p : c.board) Put(p.x, p.y, p.stone);
        // Starts at -1, so a StoneFits that never writes the count fails the check.
        int neighbours = -1;
        EXPECT_EQ(StoneFits(s, c.x, c.y, c.stone, &neighbours), c.fits);
        EXPECT_EQ(neighbours, c.neighbours);
        // These non-zero starting values show whether FitTest resets ErrorsInRow and whether it
        // overwrites NeighbourCount.
        s.ErrorsInRow = 2;
        s.NeighbourCount = 99;
        // FitTest must give the same answer as StoneFits for every case, stars included.
        EXPECT_EQ(rules.FitTest(c.x, c.y, c.stone), c.fits);
        // A star changes nothing; any other stone counts its neighbours, and a fit resets
        // the wrong clicks in a row.
        EXPECT_EQ(s.NeighbourCount, IsStar(c.stone) ? 99 : c.neighbours);
        EXPECT_EQ(s.ErrorsInRow, c.fits ? 0 : 2);
    }
}

// A field with Motif EMPTY_FIELD that still holds Normal(6, 6)'s colours is neither a neighbour
// nor a refusal. Only (3, 3) counts, so the count is 1.
TEST_F(FitTest, EmptiedFieldKeepsColoursButCountsAsEmpty) {
    EmptyBoard();
    Put(3, 3, Normal(2, 2));
    s.Field(5, 3) = StoneTable()[Normal(6, 6)];
    s.Field(5, 3).Motif = EMPTY_FIELD;  // a removed stone leaves its colours behind
    int neighbours = 0;
    EXPECT_TRUE(StoneFits(s, 4, 3, Normal(2, 9), &neighbours));
    EXPECT_EQ(neighbours, 1);
}

// A MARKED_FIELD is free to lay a stone on, and filling it lowers MarkedFieldsLeft by one.
TEST_F(FitTest, MarkedEmptyFieldAcceptsAStoneAndCountsDown) {
    StartGame(CONSTRUCT);  // row 0: marks on row 2, columns 1..10; joker at (5, 2)
    ASSERT_EQ(s.Field(4, 2).Motif, MARKED_FIELD);
    const int before = s.MarkedFieldsLeft;
    Offer(Normal(3, 3));
    rules.BoardClick(4, 2);
    EXPECT_TRUE(s.Field(4, 2).Occupied());
    EXPECT_EQ(s.MarkedFieldsLeft, before - 1);
}

// With only the joker at (5, 4), its four free neighbours are the fitting fields. Passing true
// also sets hint marks on them, and a star offer gives -1.
TEST_F(FitTest, CountFittingFieldsMarksHintsOrReportsAStar) {
    StartGame(CONTINUE);  // only the joker at (5, 4)
    Offer(Normal(1, 1));
    EXPECT_EQ(rules.CountFittingFields(false), 4);
    // Passing false must leave every hint mark at 0.
    for (const TStone& field : s.Board) EXPECT_EQ(field.HintMark(), 0);
    EXPECT_EQ(rules.CountFittingFields(true), 4);
    EXPECT_EQ(s.Field(4, 4).HintMark(), 1);
    EXPECT_EQ(s.Field(5, 3).HintMark(), 1);
    EXPECT_EQ(s.Field(0, 0).HintMark(), 0);
    Offer(STAR);
    EXPECT_EQ(rules.CountFittingFields(true), -1);
}

}  // namespace
}  // namespace k3::rules
