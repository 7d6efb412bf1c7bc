/*
 * Builds, once and on first use, the lookup tables the fit test reads. For each stone kind they
 * hold its own side colours, a 32-bit mask per direction of the neighbour colours it accepts, and
 * the motif that accepts it. For each field they hold its neighbour index per direction.
 * NeighbourAcceptsStone combines these.
 */
#include "game/rules/fit_table.h"

namespace k3::rules {
namespace {

constexpr int kDx[4] = {-1, 1, 0, 0};
constexpr int kDy[4] = {0, 0, -1, 1};

TFitTable BuildFitTable() {
    TFitTable table{};
    const TStoneTable& stones = StoneTable();
    for (int32_t s = 0; s < kStoneKinds; ++s) {
        const TStone& stone = stones[static_cast<std::size_t>(s)];
        // Stones without a motif of their own get kNoMotifMatch, which no field motif equals.
        table.MatchMotif[s] = stone.Motif < NO_MOTIF ? stone.Motif : TFitTable::kNoMotifMatch;
        const int32_t own[4] = {stone.LeftColour, stone.RightColour, stone.TopColour,
                                stone.BottomColour};
        for (int d = 0; d < 4; ++d) {
            table.OwnSide[s][d] = own[d];
            uint32_t mask = 0;
            for (int32_t theirs = 0; theirs < TFitTable::kMaskedColours; ++theirs) {
                // An own side of colour 3 sets bits 3 and GREY; an own GREY side sets all 32 bits.
                if (theirs == own[d] || theirs == GREY || own[d] == GREY) mask |= 1u << theirs;
            }
            table.SideMask[s][d] = mask;
        }
    }
    for (int x = 0; x < kColumns; ++x) {
        for (int y = 0; y < kRows; ++y) {
            for (int d = 0; d < 4; ++d) {
                const int nx = x + kDx[d], ny = y + kDy[d];
                table.Neighbour[FieldIndex(x, y)][d] =
                    static_cast<int8_t>(OnBoard(nx, ny) ? FieldIndex(nx, ny) : -1);
            }
        }
    }
    return table;
}

}  // namespace

const TFitTable& FitTable() {
    // A function-local static is built on the first call only, and C++ makes that first build
    // thread-safe.
    static const TFitTable table = BuildFitTable();
    return table;
}

}  // namespace k3::rules
