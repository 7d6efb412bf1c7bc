#include <gtest/gtest.h>

#include "game/rules/stones.h"

namespace k3::rules {
namespace {

TEST(StoneTable, NormalStonesCarryColourAndMotif) {
    const TStone& stone = StoneTable()[37];  // colour 4, motif 2
    EXPECT_EQ(stone.StoneId, 37);
    EXPECT_EQ(stone.Motif, 2);
    EXPECT_EQ(stone.TopColour, 4);
}

}  // namespace
}  // namespace k3::rules
