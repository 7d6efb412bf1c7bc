// The level tables, the set-up of CONSTRUCT and CLEAR levels, the board start, and the
// way from one level to the next in both play modes.
#include <string>
#include <vector>

#include "game/rules/levels.h"
#include "game/rules/tests/test_support.h"

namespace k3::rules {
namespace {

// Builds a LevelMarks array with 1 at the MarkIndex of each listed (x, y) and 0 everywhere else,
// so a whole table row can be compared with one EXPECT_EQ; a coordinate listed twice just sets the
// same entry again.
LevelMarks MarksOf(const std::vector<std::pair<int, int>>& fields) {
    LevelMarks marks{};
    for (auto [x, y] : fields) marks[MarkIndex(x, y)] = 1;
    return marks;
}
// Lists the fields (x0, y) through (x1, y), both ends included; Row(2, 1, 10) gives ten fields, x
// from 1 to 10 on row 2, and an x1 below x0 gives an empty list.
std::vector<std::pair<int, int>> Row(int y, int x0, int x1) {
    std::vector<std::pair<int, int>> fields;
    for (int x = x0; x <= x1; ++x) fields.push_back({x, y});
    return fields;
}

// Checks each row of both tables: at least one mark, at most 75 marks in CONSTRUCT or 50 in CLEAR,
// a level time that is a multiple of 30 from 60 to 1200, and mark entries of only 0 or 1. For
// CONSTRUCT it also checks that the start lies no further than column 11 and row 7.
TEST(LevelTables, EveryRowWithinTheBounds) {
    for (int row = 0; row < kConstructLevels; ++row) {
        const ConstructLevel& level = ConstructLevels()[row];
        const int marks = CountMarks(level.Marks);
        EXPECT_GE(marks, 1) << "CONSTRUCT " << row;
        EXPECT_LE(marks, 75) << "CONSTRUCT " << row;
        // Row 49 is the only CONSTRUCT row allowed to reach 75 marks, so any other row with 75
        // fails here.
        if (row != 49) {
            EXPECT_LT(marks, 75) << "row 49 alone has the most marks";
        }
        EXPECT_LE(level.StartColumn, 11);
        EXPECT_LE(level.StartRow, 7);
        EXPECT_EQ(level.LevelTime % 30, 0) << "CONSTRUCT " << row;
        EXPECT_GE(level.LevelTime, 60);
        EXPECT_LE(level.LevelTime, 1200);
        for (uint8_t mark : level.Marks) EXPECT_LE(mark, 1);
    }
    for (int row = 0; row < kClearLevels; ++row) {
        const ClearLevel& level = ClearLevels()[row];
        const int marks = CountMarks(level.Marks);
        EXPECT_GE(marks, 1) << "CLEAR " << row;
        EXPECT_LE(marks, 50) << "CLEAR " << row;
        EXPECT_EQ(level.LevelTime % 30, 0) << "CLEAR " << row;
        EXPECT_GE(level.LevelTime, 60);
        EXPECT_LE(level.LevelTime, 1200);
        for (uint8_t mark : level.Marks) EXPECT_LE(mark, 1);
    }
}

// Pins chosen rows to exact values, so a shifted or reordered table fails here even when every row
// still passes the bounds test above.
TEST(LevelTables, TellingRows) {
    const auto& construct = ConstructLevels();
    const auto& clear = ClearLevels();
    // CONSTRUCT row 0 marks (1, 2) to (10, 2), and its start (5, 2) is one of those marks; the
    // set-up test below relies on this when it expects nine marked fields left.
    EXPECT_EQ(construct[0].Marks, MarksOf(Row(2, 1, 10)));
    EXPECT_EQ(construct[0].StartColumn, 5);
    EXPECT_EQ(construct[0].StartRow, 2);
    EXPECT_EQ(construct[0].LevelTime, 150);
    EXPECT_EQ(construct[1].Marks, MarksOf(Row(6, 4, 7)));
    EXPECT_EQ(construct[1].StartColumn, 5);
    EXPECT_EQ(construct[1].StartRow, 5);
    EXPECT_EQ(construct[1].LevelTime, 90);
    // Row 7 has a single mark in the corner (11, 7), with its start at the other end of the same
    // column, (11, 0).
    EXPECT_EQ(construct[7].Marks, MarksOf({{11, 7}}));
    EXPECT_EQ(construct[7].StartColumn, 11);
    EXPECT_EQ(construct[7].StartRow, 0);
    EXPECT_EQ(construct[7].LevelTime, 90);
    // Row 49 holds the most marks, and its start (0, 0) is one of them.
    EXPECT_EQ(CountMarks(construct[49].Marks), 75);
    EXPECT_EQ(construct[49].Marks[MarkIndex(0, 0)], 1);
    EXPECT_EQ(construct[49].StartColumn, 0);
    EXPECT_EQ(construct[49].StartRow, 0);
    EXPECT_EQ(construct[49].LevelTime, 1200);
    EXPECT_EQ(clear[0].Marks, MarksOf(Row(3, 1, 10)));
    EXPECT_EQ(clear[0].LevelTime, 60);
    // CLEAR row 1 is an L: row 6 from x 3 to 9, plus column 2 from y 1 to 6, thirteen marks in
    // all.
    auto l = Row(6, 3, 9);
    for (int y = 1; y <= 6; ++y) l.push_back({2, y});
    EXPECT_EQ(clear[1].Marks, MarksOf(l));
    EXPECT_EQ(clear[1].LevelTime, 120);
    // The closing rows: the same word over rows 1..6, start (0, 1).
    EXPECT_EQ(construct[164].Marks, clear[165].Marks);
    EXPECT_EQ(construct[164].StartColumn, 0);
    EXPECT_EQ(construct[164].StartRow, 1);
    EXPECT_EQ(construct[164].LevelTime, 240);
    EXPECT_EQ(clear[165].LevelTime, 240);
    // Rows 0 and 7 of row 164 carry no mark in any of the 12 columns, so the closing word lies
    // wholly in rows 1 to 6.
    for (int x = 0; x < 12; ++x) {
        EXPECT_EQ(construct[164].Marks[MarkIndex(x, 0)], 0);
        EXPECT_EQ(construct[164].Marks[MarkIndex(x, 7)], 0);
    }
}

// Uses the fixture unchanged; s, rules, host and random all come from RulesFixture.
class LevelTest : public RulesFixture {};

// Starting a CONSTRUCT game loads row 0: its time and start go into the state, the joker lands on
// the start, and marked and unmarked fields get their motifs.
TEST_F(LevelTest, ConstructSetUpMarksFieldsAndTheJokerFillsAMarkedStart) {
    StartGame(CONSTRUCT);
    EXPECT_EQ(s.TimeLeft, 150);
    EXPECT_EQ(s.StartX, 5);
    EXPECT_EQ(s.StartY, 2);
    EXPECT_EQ(s.Field(5, 2).StoneId, JOKER);
    EXPECT_EQ(s.Field(1, 2).Motif, MARKED_FIELD);
    EXPECT_EQ(s.Field(0, 2).Motif, EMPTY_FIELD);
    EXPECT_EQ(s.MarkedFieldsLeft, 9);  // ten marks, the start field filled by the joker
    EXPECT_EQ(s.StonesOnBoard, 1);
    EXPECT_EQ(s.CurrentStone, 0);
    // The host is shown the picture of Stock[0], the stone that CurrentStone 0 points at.
    EXPECT_EQ(host.OfferedPicture, s.Stock[0]);
}

// A CONTINUE game puts its joker on (5, 4) and fades it in; input stays blocked for as long as the
// fade lasts.
TEST_F(LevelTest, JokerFadesInAndBlocksInputMeanwhile) {
    s.Variant = CONTINUE;
    rules.NewGame();
    EXPECT_EQ(s.Field(5, 4).StoneId, JOKER);
    EXPECT_TRUE(s.Busy.JokerFading);
    EXPECT_TRUE(rules.InputBlocked());
    Ticks(42);  // 42 x 6 = 252: not yet above 254
    EXPECT_TRUE(s.Busy.JokerFading);
    EXPECT_EQ(rules.Animations().Joker.Opacity, 252);
    // One more step of 6 takes the opacity past 254, so the fade flag and the input block end on
    // the same tick.
    Ticks(1);
    EXPECT_FALSE(s.Busy.JokerFading);
    EXPECT_FALSE(rules.InputBlocked());
}

// CLEAR row 0 lays its ten marked stones on (1, 3) to (10, 3) at the start instead of a joker.
// Neighbours on that row must differ in stone number.
TEST_F(LevelTest, ClearLevelHasMarkedStonesAndNoJoker) {
    StartGame(CLEAR);
    EXPECT_EQ(s.TimeLeft, 60);
    EXPECT_EQ(s.MarkedStonesLeft, 10);
    EXPECT_EQ(s.StonesOnBoard, 10);
    for (int x = 0; x < kColumns; ++x) {
        const TStone& field = s.Field(x, 3);
        const bool marked = x >= 1 && x <= 10;
        EXPECT_EQ(field.Occupied(), marked) << x;
        EXPECT_EQ(field.MarkedStone(), marked ? 1 : 0) << x;
        EXPECT_NE(field.StoneId, JOKER);
        if (marked && x > 1) {
            EXPECT_NE(field.StoneId, s.Field(x - 1, 3).StoneId);
        }
    }
    EXPECT_FALSE(s.Busy.JokerFading);
    EXPECT_EQ(s.CurrentStone, 0);
}

// ChooseClearStone draws a start position in the pool and searches forward from it for a stone
// that fits the laid neighbours. It takes a joker when it finds none.
TEST_F(LevelTest, ClearStoneChoiceStartsAtARandomPoolPosition) {
    StartGame(CLEAR);
    EmptyBoard();
    auto& pool = GameRulesTestAccess::ClearPool(rules);
    // Fills the pool so each position's stone is known: positions 0 to 82 hold i % 72 and 83 to
    // 150 hold 76 upward; for example pool[75] is 3, pool[83] is 76 and pool[150] is 143.
    for (int i = 0; i < 151; ++i) pool[i] = i < 83 ? i % 72 : 76 + (i - 83);

    // No laid neighbour: the stone at the random start is taken as it is.
    random.Expect({40});
    GameRulesTestAccess::ChooseClearStone(rules, 6, 6);
    EXPECT_EQ(s.Field(6, 6).StoneId, 40);
    // random.Asked records the argument of each draw: exactly one draw was made, with 100.
    EXPECT_EQ(random.Asked, std::vector<int>{100});

    // With a left neighbour: skip what does not fit and what repeats the neighbour.
    EmptyBoard();
    // With the start drawn at 40 the search looks at pool[40], then pool[41], then pool[42]. It
    // takes 43 from the third, which shows that it steps forward one position at a time.
    Put(5, 6, 40);  // colour 4, motif 5
    pool[40] = 40;  // same number as the neighbour: refused
    pool[41] = 0;   // colour 1, motif 1: does not fit
    pool[42] = 43;  // colour 4, motif 8: fits
    random.Expect({40});
    GameRulesTestAccess::ChooseClearStone(rules, 6, 6);
    EXPECT_EQ(s.Field(6, 6).StoneId, 43);

    // Nothing in the pool fits: a joker.
    EmptyBoard();
    Put(5, 6, 40);
    // With every position holding 0, nothing fits beside stone 40 from any start, here 7.
    pool.fill(0);
    random.Expect({7});
    GameRulesTestAccess::ChooseClearStone(rules, 6, 6);
    EXPECT_EQ(s.Field(6, 6).StoneId, JOKER);
}

// From start 99 the search looks at 149 positions: 99 to 149 (51 positions), then 0 to 97 (98
// positions). Neither pool[150] nor pool[98] is ever looked at, so a 43 in both still gives a
// joker.
TEST_F(LevelTest, ClearPoolSearchWrapsAfterPosition149AndNeverReadsPosition150) {
    StartGame(CLEAR);
    EmptyBoard();
    Put(5, 6, 40);
    auto& pool = GameRulesTestAccess::ClearPool(rules);
    pool.fill(0);    // nothing fits ...
    pool[150] = 43;  // ... but the one position that is never examined
    pool[98] = 43;   // and the one just before the start, which the 149 looks never reach
    random.Expect({99});
    GameRulesTestAccess::ChooseClearStone(rules, 6, 6);
    EXPECT_EQ(s.Field(6, 6).StoneId, JOKER);
    // Position 5 lies in the wrapped part, 0 to 97, so the second search reaches it.
    pool[5] = 43;  // reached after the wrap
    random.Expect({99});
    // The board is emptied and the neighbour put back, so the second choice sees the same left
    // neighbour as the first.
    EmptyBoard();
    Put(5, 6, 40);
    GameRulesTestAccess::ChooseClearStone(rules, 6, 6);
    EXPECT_EQ(s.Field(6, 6).StoneId, 43);
}

// One advance case: the variant and play mode, LevelIndex before the advance, and the LevelIndex
// expected after it.
struct AdvanceCase {
    std::string name;
    int32_t variant, mode, from, to;
};

// Normal mode steps one row and wraps to 0 past the variant's last row, 164 in CONSTRUCT and 165
// in CLEAR. LIMIT adds 2, replaces a result below 10 with 22, and wraps to 0 past the last row.
// For example 6 + 2 = 8 gives 22, 8 + 2 = 10 stays, and CLEAR 163 + 2 = 165 is still in the table.
TEST_F(LevelTest, NextLevelRowInBothModes) {
    const std::vector<AdvanceCase> cases = {
        {"normal: next row", CONSTRUCT, NORMAL, 0, 1},
        {"normal: CONSTRUCT wraps after 164", CONSTRUCT, NORMAL, 164, 0},
        {"normal: CLEAR goes on to 165", CLEAR, NORMAL, 164, 165},
        {"normal: CLEAR wraps after 165", CLEAR, NORMAL, 165, 0},
        {"LIMIT: row 0 is followed by 22", CONSTRUCT, LIMIT, 0, 22},
        {"LIMIT: two rows on", CONSTRUCT, LIMIT, 22, 24},
        {"LIMIT: below 10 jumps to 22", CLEAR, LIMIT, 6, 22},
        {"LIMIT: 8 gives 10, which stays", CLEAR, LIMIT, 8, 10},
        {"LIMIT: CONSTRUCT 163 gives 165, wraps", CONSTRUCT, LIMIT, 163, 0},
        {"LIMIT: CONSTRUCT 164 gives 166, wraps", CONSTRUCT, LIMIT, 164, 0},
        {"LIMIT: CLEAR 164 gives 166, wraps", CLEAR, LIMIT, 164, 0},
        {"LIMIT: CLEAR 163 gives 165", CLEAR, LIMIT, 163, 165},
    };
    for (const AdvanceCase& c : cases) {
        SCOPED_TRACE(c.name);
        StartGame(c.variant, EENVOUDIG, c.mode);
        s.LevelIndex = c.from;
        // LevelNumber is set to 6 so the test can check that it rises by exactly one, however far
        // the row jumps.
        s.LevelNumber = 6;
        // A time no row carries, so the cases can tell a carried-over LIMIT clock from a reloaded
        // row time.
        s.TimeLeft = 1000;
        GameRulesTestAccess::EndLevelNow(rules);
        rules.AdvanceToNextLevel();
        EXPECT_EQ(s.LevelIndex, c.to);
        EXPECT_EQ(s.LevelNumber, 7);
        EXPECT_EQ(rules.Phase(), GamePhase::Playing);
        EXPECT_FALSE(s.PlayHalted);
        // LIMIT keeps its clock running down; normal mode loads the row's time.
        const int32_t rowTime = c.variant == CONSTRUCT ? ConstructLevels()[c.to].LevelTime
                                                       : ClearLevels()[c.to].LevelTime;
        EXPECT_EQ(s.TimeLeft, c.mode == LIMIT ? 1000 : rowTime);
        EXPECT_TRUE(rules.LevelClockRunning());
        EXPECT_TRUE(rules.PlayingSecondsRunning());
        // Each new level starts reading its stock from position 0.
        EXPECT_EQ(s.StockPos, 0);
    }
}

// The host's LastLevelEnd tells it whether the row just ended is the final one of its table: true
// for CONSTRUCT 164 and CLEAR 165, false for the row before each.
TEST_F(LevelTest, TheLastRowOfATableIsReportedAsSuch) {
    struct Case {
        int32_t variant, row;
        bool last;
    };
    for (const Case& c : {Case{CONSTRUCT, 164, true}, Case{CLEAR, 165, true},
                          Case{CONSTRUCT, 163, false}, Case{CLEAR, 164, false}}) {
        SCOPED_TRACE(c.row);
        StartGame(c.variant);
        s.LevelIndex = c.row;
        GameRulesTestAccess::EndLevelNow(rules);
        EXPECT_EQ(host.LastLevelEnd.LastRowOfTable, c.last);
    }
}

// Removes the marks on row 2 except at (4, 2) and at (5, 2), which the joker holds.
// MarkedFieldsLeft 1 then matches the board, and the stone laid at (4, 2) fills the last mark.
TEST_F(LevelTest, FillingTheLastMarkedFieldEndsTheLevel) {
    StartGame(CONSTRUCT);
    for (int x = 1; x <= 10; ++x)
        if (x != 4 && x != 5) s.Field(x, 2).Motif = EMPTY_FIELD;
    s.MarkedFieldsLeft = 1;  // only (4, 2), beside the joker
    Offer(Normal(2, 2));
    rules.BoardClick(4, 2);
    EXPECT_EQ(rules.Phase(), GamePhase::LevelEnd);
    EXPECT_EQ(host.LevelEnds, 1);
    EXPECT_TRUE(rules.InputBlocked());
    // The click comes while the level-end box is shown, so no stone lands on (6, 2).
    rules.BoardClick(6, 2);  // ignored while the box shows
    EXPECT_FALSE(s.Field(6, 2).Occupied());
    Settle();
    rules.AdvanceToNextLevel();
    EXPECT_EQ(s.LevelIndex, 1);
    // Row 1 marks (4, 6) to (7, 6) and starts at (5, 5), off those marks, so all four marks stay
    // left. Row 0 left nine, because its joker filled a marked start.
    EXPECT_EQ(s.MarkedFieldsLeft, 4);
    EXPECT_EQ(s.Field(5, 5).StoneId, JOKER);
    EXPECT_EQ(OccupiedFields(), 1);
}

// A star on the joker, the only stone, empties the board, and the board starts again: the joker is
// back on (5, 4), and the stock drops from position 30 to 0 with offer index 0.
TEST_F(LevelTest, StarThatEmptiesTheBoardStartsItAgain) {
    StartGame(CLASSIC);
    s.StockPos = 30;
    Offer(STAR);
    rules.BoardClick(5, 4);  // the joker, the only stone
    Settle();
    EXPECT_EQ(s.StonesOnBoard, 1);
    EXPECT_EQ(s.Field(5, 4).StoneId, JOKER);
    EXPECT_EQ(s.StockPos, 0);  // a fresh stock of 72, also in CLASSIC
    EXPECT_EQ(s.CurrentStone, 0);
}

// A stone is laid on the marked field (4, 2) and then starred away; the mark comes back and the
// counter rises by one.
TEST_F(LevelTest, StarOnAMarkedConstructFieldRestoresTheMark) {
    StartGame(CONSTRUCT);
    Offer(Normal(3, 3));
    rules.BoardClick(4, 2);
    Settle();
    const int left = s.MarkedFieldsLeft;
    Offer(STAR);
    rules.BoardClick(4, 2);
    Settle();
    EXPECT_EQ(s.Field(4, 2).Motif, MARKED_FIELD);
    EXPECT_EQ(s.MarkedFieldsLeft, left + 1);
}

// A triple star empties the clicked field and its two neighbours along the row (vertical 0) or the
// column (vertical 1), where they are on the board and occupied. Thus (0, 0) across empties 2
// fields, (11, 7) down empties 2, and (0, 7) down empties only itself, since (0, 6) is empty and
// there is nothing below.
TEST_F(LevelTest, TripleStarEmptiesAlongItsLineSkippingTheEdge) {
    struct Case {
        int x, y, vertical;
        std::vector<std::pair<int, int>> emptied;
    };
    const std::vector<Case> cases = {
        {0, 0, 0, {{0, 0}, {1, 0}}},
        {5, 3, 0, {{4, 3}, {5, 3}, {6, 3}}},
        {5, 3, 1, {{5, 2}, {5, 3}, {5, 4}}},
        {11, 7, 1, {{11, 6}, {11, 7}}},
        {0, 7, 1, {{0, 7}}},
    };
    for (const Case& c : cases) {
        StartGame(CONTINUE);
        EmptyBoard();
        // Fills rows 0 to 5 completely; rows 6 and 7 stay empty except for the three fields put
        // next.
        for (int x = 0; x < kColumns; ++x)
            for (int y = 0; y < 6; ++y) Put(x, y, Normal(1 + (x + y) % 6, 1));
        Put(11, 6, 73);
        Put(11, 7, 73);
        Put(0, 7, 73);  // keeps (0, 6) empty: a gap the star skips
        const int before = s.StonesOnBoard;
        Offer(TRIPLE_STAR);
        s.TripleStarVertical = c.vertical;
        rules.BoardClick(c.x, c.y);
        // The count drops by the number of emptied fields as soon as the click is handled, before
        // Settle lets the animation finish.
        EXPECT_EQ(s.StonesOnBoard, before - static_cast<int>(c.emptied.size()));
        for (auto [x, y] : c.emptied) EXPECT_FALSE(s.Field(x, y).Occupied()) << x << "," << y;
        Settle();
        EXPECT_EQ(OccupiedFields(), s.StonesOnBoard);
    }
}

}  // namespace
}  // namespace k3::rules
