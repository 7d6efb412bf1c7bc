// The precomputed fit answers agree with the rule itself for every pair of stones in
// every direction, and for field values no stone has (a damaged saved game).
#include <gtest/gtest.h>

#include "game/rules/fit_table.h"

namespace k3::rules {
namespace {

// The rule as described: motif (below NO_MOTIF) or touching colours equal or GREY.
bool RuleAccepts(const TStone& neighbour, const TStone& stone, int d) {
    // Motifs at or above NO_MOTIF never make a match, however equal they are.
    if (stone.Motif < NO_MOTIF && neighbour.Motif == stone.Motif) return true;
    // Index d is the neighbour's direction: 0 left, 1 right, 2 above, 3 below, as the edge test
    // shows. For d 0, the neighbour's right colour meets this stone's left colour.
    const int32_t theirs[4] = {neighbour.RightColour, neighbour.LeftColour, neighbour.BottomColour,
                               neighbour.TopColour};
    const int32_t ours[4] = {stone.LeftColour, stone.RightColour, stone.TopColour,
                             stone.BottomColour};
    // GREY on either touching side accepts any colour.
    return theirs[d] == ours[d] || theirs[d] == GREY || ours[d] == GREY;
}

// Every neighbour number, even one IsValidStoneNumber rejects, is paired with each valid stone in
// all four directions and checked against RuleAccepts.
TEST(FitTableTest, AgreesWithTheRuleForEveryStonePairAndDirection) {
    const TFitTable& table = FitTable();
    const TStoneTable& stones = StoneTable();
    int accepted = 0, refused = 0;
    for (int32_t n = 0; n < kStoneKinds; ++n) {
        TStone field = stones[n];
        // A set hint mark must not change the table's answer.
        field.SetHintMark(1);  // flags play no part
        for (int32_t s = 0; s < kStoneKinds; ++s) {
            if (!IsValidStoneNumber(s)) continue;
            for (int d = 0; d < 4; ++d) {
                const bool expected = RuleAccepts(field, stones[s], d);
                // The ASSERT stops at the first mismatch, printing the pair and the direction.
                ASSERT_EQ(NeighbourAcceptsStone(table, field, s, d), expected)
                    << "neighbour " << n << " stone " << s << " direction " << d;
                (expected ? accepted : refused) += 1;
            }
        }
    }
    // Both counts above zero show the table neither accepts nor refuses everything.
    EXPECT_GT(accepted, 0);
    EXPECT_GT(refused, 0);
}

TEST(FitTableTest, FieldValuesOfNoStoneFollowTheRule) {
    const TFitTable& table = FitTable();
    // Negatives, zero, small and large positives and the int32 extremes, each set on all four
    // sides at once.
    const int32_t odd[] = {-7, 0, 7, 12, 13, 14, 31, 32, 33, 1000, INT32_MIN, INT32_MAX};
    for (int32_t s : {0, 17, JOKER, FIRST_SPECIAL, 100, LAST_SPECIAL}) {
        const TStone& stone = StoneTable()[s];
        for (int32_t value : odd) {
            for (int d = 0; d < 4; ++d) {
                TStone field{};
                // Positive values also become the motif, so the motif path is tried. Other values
                // get motif 5.
                field.Motif = value > 0 ? value : 5;
                field.TopColour = field.BottomColour = field.LeftColour = field.RightColour = value;
                ASSERT_EQ(NeighbourAcceptsStone(table, field, s, d), RuleAccepts(field, stone, d))
                    << "stone " << s << " side value " << value << " direction " << d;
            }
        }
    }
}

TEST(FitTableTest, NeighboursStopAtTheBoardEdges) {
    const TFitTable& table = FitTable();
    // The corner (0, 0) has no left (0) or upper (2) neighbour, and (11, 7) has no right or lower
    // one.
    EXPECT_EQ(table.Neighbour[FieldIndex(0, 0)][0], -1);
    EXPECT_EQ(table.Neighbour[FieldIndex(0, 0)][2], -1);
    EXPECT_EQ(table.Neighbour[FieldIndex(0, 0)][1], FieldIndex(1, 0));
    EXPECT_EQ(table.Neighbour[FieldIndex(0, 0)][3], FieldIndex(0, 1));
    EXPECT_EQ(table.Neighbour[FieldIndex(11, 7)][1], -1);
    EXPECT_EQ(table.Neighbour[FieldIndex(11, 7)][3], -1);
    EXPECT_EQ(table.Neighbour[FieldIndex(5, 4)][0], FieldIndex(4, 4));
    EXPECT_EQ(table.Neighbour[FieldIndex(5, 4)][2], FieldIndex(5, 3));
}

}  // namespace
}  // namespace k3::rules
