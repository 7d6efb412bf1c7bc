// The stock of the 72 normal stones and the choice of the stone offered next: stock
// stones in shuffled order, with jokers, stars and special stones mixed in by chance and
// by the state of the board, and the put-back of a stone given back.
#pragma once

#include <cstdint>

#include "game/rules/rules_core.h"

namespace k3::rules {

class PlayClocks;

class StoneStock {
  public:
    StoneStock(RulesCore& core, PlayClocks& clocks) : c_(core), clocks_(clocks) {}

    // All 72 normal stones in a new random order; the offer starts at the first.
    void Shuffle();
    // Chooses the stone offered next (after a give-back when `afterGiveBack`).
    void ChooseNextStone(bool afterGiveBack);
    // The offered stock stone goes back to a random later place, and the next is chosen
    // and shown.
    void PutBackOfferedStone();
    // The preview of the offered stone, and the panel.
    void ShowOfferedStone();

  private:
    int32_t RandomSpecialStone();

    RulesCore& c_;
    PlayClocks& clocks_;
};

}  // namespace k3::rules
