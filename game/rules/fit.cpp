#include "game/rules/fit.h"

#include "game/rules/fit_table.h"

namespace k3::rules {

bool StoneFits(const TGameState& state, int x, int y, int32_t stone, int* neighbours) {
    if (neighbours != nullptr) *neighbours = 0;
    if (IsStar(stone) || !IsValidStoneNumber(stone) || !OnBoard(x, y)) return false;
    const int field = FieldIndex(x, y);
    // Without a neighbour count wanted, a laid field needs no further look.
    if (neighbours == nullptr && state.Board[field].Occupied()) return false;
    const TFitTable& table = FitTable();
    int occupied = 0;
    bool accepted = true;
    for (int d = 0; d < 4; ++d) {
        const int n = table.Neighbour[field][d];
        if (n < 0) continue;
        const TStone& neighbour = state.Board[n];
        if (!neighbour.Occupied()) continue;
        ++occupied;
        if (accepted && !NeighbourAcceptsStone(table, neighbour, stone, d)) {
            if (neighbours == nullptr) return false;
            accepted = false;
        }
    }
    if (neighbours != nullptr) *neighbours = occupied;
    return occupied > 0 && !state.Board[field].Occupied() && accepted;
}

bool FitTestWithEffects(TGameState& state, int x, int y, int32_t stone) {
    // A star is no fit and changes nothing; for any other stone the neighbours are counted.
    if (IsStar(stone)) return false;
    int neighbours = 0;
    const bool fits = StoneFits(state, x, y, stone, &neighbours);
    state.NeighbourCount = neighbours;
    if (fits) state.ErrorsInRow = 0;
    return fits;
}

}  // namespace k3::rules
