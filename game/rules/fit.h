// The fit test as a pure function of the board, for callers that must not change the
// game (hint drawing, the simulator's strategy). FitTestWithEffects adds the side effects of play.
#pragma once

#include <cstdint>

#include "game/rules/game_state.h"

namespace k3::rules {

// Whether stone `stone` may be laid on field (x, y): the field is empty (a marked empty
// field counts as empty), at least one neighbour is occupied, and every occupied
// neighbour matches in motif or in the colour of the touching sides (GREY matches all).
// Stars never fit. `neighbours`, when given, receives the number of occupied neighbours.
bool StoneFits(const TGameState& state, int x, int y, int32_t stone, int* neighbours = nullptr);
// The fit test of play: as StoneFits, and it sets NeighbourCount (left alone for a
// star) and, on a fit, ErrorsInRow := 0.
bool FitTestWithEffects(TGameState& state, int x, int y, int32_t stone);

}  // namespace k3::rules
