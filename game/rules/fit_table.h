// Precomputed answers for the fit test, so that it costs a few table reads per
// neighbour instead of decoding sides and colours each time (the simulator and the
// hint marks run it over the whole board for every move).
//
// Contract: the table gives exactly the answers of the described rule for every
// value a board field may hold, including values no stone of the table has (a
// damaged saved game): a laid neighbour accepts stone s on its side d when they
// share a motif (s's motif below NO_MOTIF), or the touching side colours are equal,
// or either of them is GREY.
#pragma once

#include <array>
#include <cstdint>

#include "game/rules/game_state.h"

namespace k3::rules {

struct TFitTable {
    // Side colours 0..31 are answered by a bit mask; other values by the rule itself.
    static constexpr int32_t kMaskedColours = 32;

    // For stone s and direction d (0 the left neighbour, 1 the right, 2 the upper,
    // 3 the lower): bit v set when a neighbour whose touching side has colour v
    // accepts s by colour.
    std::array<std::array<uint32_t, 4>, kStoneKinds> SideMask;
    // s's own side that touches the neighbour in direction d.
    std::array<std::array<int32_t, 4>, kStoneKinds> OwnSide;
    // The motif a neighbour must show to accept s by motif; kNoMotifMatch when s
    // matches by colour only (occupied fields have motifs above 0).
    std::array<int32_t, kStoneKinds> MatchMotif;
    static constexpr int32_t kNoMotifMatch = INT32_MIN;
    // Index of each field's neighbour in direction d, or -1 off the board.
    std::array<std::array<int8_t, 4>, kFields> Neighbour;
};

// Built once from StoneTable().
const TFitTable& FitTable();

// Whether the laid neighbour `field`, lying in direction `d` of the candidate's
// field, accepts stone `stone` (a valid stone number).
inline bool NeighbourAcceptsStone(const TFitTable& table, const TStone& field, int32_t stone,
                                  int d) {
    if (field.Motif == table.MatchMotif[stone]) return true;
    int32_t theirs;
    switch (d) {
        case 0:
            theirs = field.RightColour;
            break;
        case 1:
            theirs = field.LeftColour;
            break;
        case 2:
            theirs = field.BottomColour;
            break;
        default:
            theirs = field.TopColour;
            break;
    }
    if (static_cast<uint32_t>(theirs) < static_cast<uint32_t>(TFitTable::kMaskedColours)) {
        return (table.SideMask[stone][d] >> theirs) & 1u;
    }
    const int32_t ours = table.OwnSide[stone][d];
    return theirs == ours || ours == GREY;
}

}  // namespace k3::rules
