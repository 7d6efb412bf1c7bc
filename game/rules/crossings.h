// Crossings: a full column, a full row or both through the stone just laid. Detection
// happens when the stone is copied onto its field (CONTINUE and CLEAR empty the fields
// for the rules at once); the animation starts after the stone's landing and its end
// finishes the move.
#pragma once

#include <cstdint>

#include "game/rules/rules_core.h"

namespace k3::rules {

class GameFlow;
class PlayClocks;

class Crossings {
  public:
    Crossings(RulesCore& core, PlayClocks& clocks, GameFlow& flow)
        : c_(core), clocks_(clocks), flow_(flow) {}

    // The crossing kind through field (x, y), which holds the stone just laid; fills the
    // crossing list and holds the level clock for a crossing.
    int32_t Detect(int x, int y);
    void StartAnimation();
    // One frame tick of the animation; it waits while a points label shows.
    void Advance();

  private:
    void AdvanceBlink();
    void AdvanceStones();
    void End();

    RulesCore& c_;
    PlayClocks& clocks_;
    GameFlow& flow_;
};

}  // namespace k3::rules
