/*
 * Builds the fixed table of all 144 stone kinds once. The 72 normal stones get one colour on all
 * four sides and a motif taken from their number. The star, the joker and both triple-star numbers
 * get fixed values, and the special stones take their four sides from a row table. Callers reach
 * the table only through StoneTable.
 */
#include "shared/stones.h"

namespace k3::rules {
namespace {

// Short alias that keeps the side table readable.
constexpr int32_t G = GREY;

// Sides (top, bottom, left, right) of the special stones 76..143.
constexpr int32_t kSpecialSides[68][4] = {
    {1, 6, G, G}, {6, G, 1, G}, {G, G, 1, 6}, {G, G, 6, G},  // 76..79
    {G, 6, 6, G}, {6, 6, G, G}, {6, G, G, 6}, {G, G, 6, 6},  // 80..83
    {1, 5, 4, 6}, {6, 6, 2, G}, {6, 6, G, 1}, {3, 6, G, G},  // 84..87
    {2, 5, G, G}, {5, G, 2, G}, {G, G, 2, 5}, {G, G, 5, G},  // 88..91
    {G, 5, 5, G}, {5, 5, G, G}, {5, G, G, 5}, {G, G, 5, 5},  // 92..95
    {2, 3, 5, 1}, {4, 4, 6, G}, {4, 4, G, 6}, {3, 4, G, G},  // 96..99
    {4, 6, G, G}, {4, G, 5, G}, {G, G, 6, 4}, {G, G, 4, G},  // 100..103
    {G, 4, 4, G}, {4, 4, G, G}, {4, G, G, 4}, {G, G, 4, 4},  // 104..107
    {5, 4, 6, 2}, {3, 3, 1, G}, {3, 3, G, 2}, {4, 3, G, G},  // 108..111
    {3, 2, G, G}, {3, G, 6, G}, {G, G, 5, 3}, {G, G, 3, G},  // 112..115
    {G, 3, 3, G}, {3, 3, G, G}, {3, G, G, 3}, {G, G, 3, 3},  // 116..119
    {4, 1, 2, 3}, {5, 5, 3, G}, {5, 5, G, 1}, {3, 5, G, G},  // 120..123
    {5, 2, G, G}, {2, G, 3, G}, {G, G, 4, 2}, {G, G, 2, G},  // 124..127
    {G, 2, 2, G}, {2, 2, G, G}, {2, G, G, 2}, {G, G, 2, 2},  // 128..131
    {2, 2, 1, 5}, {1, 1, 2, G}, {1, 1, G, 5}, {3, 1, G, G},  // 132..135
    {6, 1, G, G}, {1, G, 4, G}, {G, G, 3, 1}, {G, G, 1, G},  // 136..139
    {G, 1, 1, G}, {1, 1, G, G}, {1, G, G, 1}, {G, G, 1, 1},  // 140..143
};

TStone MakeStone(int32_t id, int32_t motif, int32_t top, int32_t bottom, int32_t left,
                 int32_t right) {
    TStone stone;
    stone.StoneId = id;
    stone.Motif = motif;
    stone.TopColour = top;
    stone.BottomColour = bottom;
    stone.LeftColour = left;
    stone.RightColour = right;
    // Flags start at zero, so no hint mark or marked stone is set.
    stone.Flags = 0;
    return stone;
}

TStoneTable BuildStoneTable() {
    TStoneTable table{};
    // Twelve motifs per colour: stone 30 gives colour 30 / 12 + 1 = 3 and motif 30 % 12 + 1 = 7.
    for (int32_t n = 0; n < kNormalStones; ++n) {
        const int32_t colour = n / 12 + 1;
        table[n] = MakeStone(n, n % 12 + 1, colour, colour, colour, colour);
    }
    table[STAR] = MakeStone(STAR, NO_MOTIF, STAR_SIDE, STAR_SIDE, STAR_SIDE, STAR_SIDE);
    table[JOKER] = MakeStone(JOKER, JOKER_MOTIF, GREY, GREY, GREY, GREY);
    for (int32_t n : {TRIPLE_STAR, TRIPLE_STAR_VERTICAL}) {
        table[n] = MakeStone(n, NO_MOTIF, TRIPLE_STAR_SIDE, TRIPLE_STAR_SIDE, TRIPLE_STAR_SIDE,
                             TRIPLE_STAR_SIDE);
    }
    for (int32_t n = FIRST_SPECIAL; n <= LAST_SPECIAL; ++n) {
        // Rows start at the first special stone, so stone 100 reads row 24.
        const int32_t* sides = kSpecialSides[n - FIRST_SPECIAL];
        table[n] = MakeStone(n, NO_MOTIF, sides[0], sides[1], sides[2], sides[3]);
    }
    return table;
}

}  // namespace

const TStoneTable& StoneTable() {
    // A function-local static is built on the first call only, and C++ makes that first
    // initialisation safe across threads.
    static const TStoneTable table = BuildStoneTable();
    return table;
}

}  // namespace k3::rules
