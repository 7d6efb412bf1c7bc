/*
 * Checks the fixed stone table and the stone record against known values. It covers normal stones
 * numbered by colour then motif, and a sample of stars, the joker and special stones compared row
 * by row. It also covers the two flag bytes of a record, how the game state turns its current
 * stone into the offered stone, and the column-by-column board index.
 */
#include <gtest/gtest.h>

#include "game/rules/game_state.h"
#include "shared/stones.h"

namespace k3::rules {
namespace {

TEST(StoneTable, NormalStonesNumberedByColourThenMotif) {
    for (int32_t n = 0; n < kNormalStones; ++n) {
        const TStone& stone = StoneTable()[n];
        // Twelve motifs per colour: stone 13 has colour 13 / 12 + 1 = 2 and motif 13 % 12 + 1 = 2,
        // with all four sides in that colour.
        const int32_t colour = n / 12 + 1;
        EXPECT_EQ(stone.StoneId, n);
        EXPECT_EQ(stone.Motif, n % 12 + 1);
        EXPECT_EQ(stone.TopColour, colour);
        EXPECT_EQ(stone.BottomColour, colour);
        EXPECT_EQ(stone.LeftColour, colour);
        EXPECT_EQ(stone.RightColour, colour);
        EXPECT_EQ(stone.Flags, 0);
    }
}

TEST(StoneTable, StarsJokerAndSpecialStonesAsTabled) {
    constexpr int32_t G = GREY;
    struct Row {
        int32_t n, motif, top, bottom, left, right;
    };
    // Each row gives the stone number, its motif, then the expected top, bottom, left and right
    // colours.
    const Row rows[] = {
        {72, 20, 20, 20, 20, 20}, {73, 13, G, G, G, G},  {74, 20, 21, 21, 21, 21},
        {75, 20, 21, 21, 21, 21}, {76, 20, 1, 6, G, G},  {79, 20, G, G, 6, G},
        {84, 20, 1, 5, 4, 6},     {96, 20, 2, 3, 5, 1},  {102, 20, G, G, 6, 4},
        {108, 20, 5, 4, 6, 2},    {113, 20, 3, G, 6, G}, {120, 20, 4, 1, 2, 3},
        {126, 20, G, G, 4, 2},    {132, 20, 2, 2, 1, 5}, {137, 20, 1, G, 4, G},
        {143, 20, G, G, 1, 1},
    };
    // The sides of these stones can differ, unlike the normal stones, so each side is checked on
    // its own; the stone number follows each failure message.
    for (const Row& row : rows) {
        const TStone& stone = StoneTable()[row.n];
        EXPECT_EQ(stone.StoneId, row.n);
        EXPECT_EQ(stone.Motif, row.motif) << row.n;
        EXPECT_EQ(stone.TopColour, row.top) << row.n;
        EXPECT_EQ(stone.BottomColour, row.bottom) << row.n;
        EXPECT_EQ(stone.LeftColour, row.left) << row.n;
        EXPECT_EQ(stone.RightColour, row.right) << row.n;
    }
    // Every special stone: no motif, each side a colour or GREY.
    for (int32_t n = FIRST_SPECIAL; n <= LAST_SPECIAL; ++n) {
        const TStone& stone = StoneTable()[n];
        EXPECT_EQ(stone.Motif, NO_MOTIF);
        for (int32_t side :
             {stone.TopColour, stone.BottomColour, stone.LeftColour, stone.RightColour})
            EXPECT_TRUE((side >= 1 && side <= 6) || side == GREY) << n;
    }
}

// The hint mark sits in the low byte and the marked-stone flag in the high byte. Setting both
// gives 0x0101, and clearing the hint leaves 0x0100 with the marked flag untouched.
TEST(StoneRecord, FlagBytesAreIndependentAndLaidStonesClearThem) {
    TStone field = StoneTable()[5];
    field.SetHintMark(1);
    field.SetMarkedStone(1);
    EXPECT_EQ(field.Flags, 0x0101);
    field.SetHintMark(0);
    EXPECT_EQ(field.MarkedStone(), 1);
    EXPECT_EQ(field.Flags, 0x0100);
    field = StoneTable()[9];  // laying a stone copies the whole record
    EXPECT_EQ(field.MarkedStone(), 0);
}

TEST(GameState, OfferedStoneIsStockEntryOrTheNumberItself) {
    TGameState state;
    state.Stock[5] = 42;
    state.CurrentStone = 5;
    // A current stone of 5 is read through the stock, where Stock[5] holds 42; a current stone of
    // 80 is offered as itself.
    EXPECT_EQ(state.OfferedStone(), 42);
    state.CurrentStone = 80;
    EXPECT_EQ(state.OfferedStone(), 80);
    state.CurrentStone = TRIPLE_STAR;
    state.TripleStarVertical = 1;
    EXPECT_EQ(state.OfferedStone(), TRIPLE_STAR);
    // With the vertical flag set, the triple star is still offered as TRIPLE_STAR but shown with
    // its vertical picture.
    EXPECT_EQ(state.OfferedPicture(), TRIPLE_STAR_VERTICAL);
}

TEST(GameState, BoardIsStoredColumnByColumn) {
    // Eight fields per column: the index is x * 8 + y, so (1, 0) is 8 and (11, 7) is 11 * 8 + 7 =
    // 95, the last field.
    EXPECT_EQ(FieldIndex(0, 0), 0);
    EXPECT_EQ(FieldIndex(0, 7), 7);
    EXPECT_EQ(FieldIndex(1, 0), 8);
    EXPECT_EQ(FieldIndex(11, 7), 95);
}

}  // namespace
}  // namespace k3::rules
