// Play on the board: the fit test, the board click (lay a stone, use a star, or a wrong
// click), the give-back with its pause, and the tick-driven play animations (the flight
// of a laid stone, the joker fade, the stars, the wrong-click blink, the points labels)
// with their follow-ups.
#pragma once

#include <cstdint>

#include "game/rules/rules_core.h"

namespace k3::rules {

class Crossings;
class GameFlow;
class PlayClocks;
class StoneStock;

class BoardPlay {
  public:
    BoardPlay(RulesCore& core, PlayClocks& clocks, StoneStock& stock, Crossings& crossings,
              GameFlow& flow)
        : c_(core), clocks_(clocks), stock_(stock), crossings_(crossings), flow_(flow) {}

    // True when board clicks and give-backs are ignored (play halted or an animation busy).
    bool InputBlocked() const;
    // No play animation is busy and no points label shows.
    bool AnimationsIdle() const;
    // Fit test of stone `stone` on field (x, y); sets NeighbourCount, and ErrorsInRow := 0
    // on a fit.
    bool FitTest(int x, int y, int32_t stone);
    // Fields where the offered stone fits (-1 for a star); with `mark` the fitting fields
    // get HintMark 1 and are reported as changed.
    int CountFittingFields(bool mark);

    void BoardClick(int x, int y);
    void GiveBack();
    // Input waits `delay` ticks; then the stone given back (when the player gave it back)
    // is replaced. The level time-out uses it without a stone put back.
    void StartGiveBackPause(int delay);

    // The play animations' share of a frame tick, in the order the game has always
    // served them: the flight first (its landing may start a crossing), the crossing only
    // while no stone flies, then the joker fade, the stars, the give-back pause, the
    // wrong-click blink and the points labels.
    void AdvanceAnimations();
    // Runs the busy play animations to their end at once, without their sounds, so that
    // the state is the one the player would have once they had ended (a game stored in
    // the middle of a star or a crossing). The gauge does not move meanwhile.
    void FinishRunningAnimations();

  private:
    void LayStone(int x, int y);
    void UseStar(int x, int y);
    void UseTripleStar(int x, int y);
    void EmptyFieldByStar(int x, int y);
    void WrongClick(int x, int y);
    void StartFlight(int x, int y, int32_t picture);
    void StartPointsLabel(int x, int y);
    void EndGiveBackPause();
    void RemoveHintMarks();

    void AdvanceFlight();
    void AdvanceJokerFade();
    void AdvanceStar();
    void AdvanceGiveBackPause();
    void AdvanceWrongClickBlink();
    void AdvancePointsLabels();

    RulesCore& c_;
    PlayClocks& clocks_;
    StoneStock& stock_;
    Crossings& crossings_;
    GameFlow& flow_;
};

}  // namespace k3::rules
