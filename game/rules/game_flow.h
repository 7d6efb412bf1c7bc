// The course of a game: a new game, the set-up of CONSTRUCT and CLEAR levels and the
// start of a board with its joker, the checks after every completed move, the level end
// and the step to the next level, the game over, and the game screen shown again after
// a pause or a load.
#pragma once

#include <array>
#include <cstdint>

#include "game/rules/rules_core.h"

namespace k3::rules {

class PlayClocks;
class StoneStock;

class GameFlow {
  public:
    GameFlow(RulesCore& core, PlayClocks& clocks, StoneStock& stock)
        : c_(core), clocks_(clocks), stock_(stock) {}

    // Starts a game with Variant, Difficulty and PlayMode already set in the state.
    void NewGame();
    // Follow-up of the level-end box: the next level is set up and its board started.
    void AdvanceToNextLevel();
    // Follow-up of the game-over box: the highscore entry.
    void GameOverBoxClosed();
    // Shows the game again after loading, the pause menu or the boss-key restart.
    void ResumeGameScreen();
    // The pause menu comes in: the level clock, the playing seconds and the gauge stop
    // and input is halted.
    void HaltForPause();
    // Window mode lost the focus: the gauge stops and the speed bonus is gone.
    void DropSpeedBonus();

    // A move is complete: the next stone is chosen and the after-move checks run.
    void FinishMove();
    // Reshuffle, an empty board started again, level end, the end of the CLASSIC stock,
    // or the next stone shown with a fresh gauge.
    void AfterMoveChecks();
    void LevelEnd();
    // One end per game, whichever comes first.
    void GameOver();
    // Shuffles the stock, lays the starting joker (where the variant starts with one) and offers the first stone.
    void StartBoard();

  private:
    friend class GameRulesTestAccess;

    // Sets up the level LevelIndex of the variant's level table (nothing without levels).
    void SetUpLevel();
    void SetUpConstructLevel();
    void SetUpClearLevel();
    void ChooseClearStone(int x, int y);
    void OfferFirstStone();
    void ClearBoard();

    RulesCore& c_;
    PlayClocks& clocks_;
    StoneStock& stock_;
    std::array<int32_t, 151> clearPool_{};  // stones for the marked fields of a CLEAR level
};

}  // namespace k3::rules
