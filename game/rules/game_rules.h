// The rules of play: one object per program that owns the game state and the play
// animations (RulesCore) and the parts that work on them, and offers the operations the
// event handlers call (new game, board click, give-back, frame tick, the one-second
// timers, level and game end). Each operation is carried out by one part:
//   BoardPlay   placement, stars, give-back and the play animations (board_play.h)
//   Crossings   full columns and rows and their animation (crossings.h)
//   StoneStock  the stock and the choice of the offered stone (stone_stock.h)
//   PlayClocks  level clock, playing seconds, speed gauge, panel reports (play_clocks.h)
//   GameFlow    new game, levels, move checks, level end, game over, resume (game_flow.h)
//   SlotKeeper  save slots and the boss-key slot, reached through Slots() (slot_keeper.h)
// The rules reach the presentation only through RulesHost and draw their random numbers
// from a RandomSource.
#pragma once

#include <cstdint>

#include "game/rules/board_play.h"
#include "game/rules/crossings.h"
#include "game/rules/game_flow.h"
#include "game/rules/play_clocks.h"
#include "game/rules/rules_core.h"
#include "game/rules/slot_keeper.h"
#include "game/rules/stone_stock.h"

namespace k3::rules {

class GameRules {
  public:
    GameRules(RulesHost& host, RandomSource& random);
    GameRules(const GameRules&) = delete;
    GameRules& operator=(const GameRules&) = delete;

    // The game as it stands. The program changes it only through the operations below;
    // tests set up boards by hand through RulesTestState (test_state.h).
    const TGameState& State() const { return core_.State; }
    const PlayAnimations& Animations() const { return core_.Anim; }
    GamePhase Phase() const { return core_.Phase; }
    GameOverKind LastGameOver() const { return core_.LastGameOver; }

    // --- course of a game ---
    // Starts a game with Variant, Difficulty and PlayMode already set in State().
    void NewGame() { flow_.NewGame(); }
    // Follow-up of the level-end box: the next level is set up and its board started.
    void AdvanceToNextLevel() { flow_.AdvanceToNextLevel(); }
    // Follow-up of the game-over box: the highscore entry.
    void GameOverBoxClosed() { flow_.GameOverBoxClosed(); }
    // Shows the game again after loading, the pause menu or the boss-key restart.
    void ResumeGameScreen() { flow_.ResumeGameScreen(); }
    // The pause menu comes in: the level clock, the playing seconds and the gauge stop
    // and input is halted. ResumeGameScreen continues.
    void HaltForPause() { flow_.HaltForPause(); }
    // Window mode lost the focus: the gauge stops and the speed bonus is gone.
    void DropSpeedBonus() { flow_.DropSpeedBonus(); }

    // --- intents of the screens (intents.cpp): the only way the program changes the
    // rule state besides the operations above ---
    // The choices of the game-setup panel (or of the last run) for the next NewGame.
    void ChooseGame(int variant, int difficulty, int playMode);
    void ChooseVariant(int variant);
    void ChooseDifficulty(int difficulty);
    void ChoosePlayMode(int playMode);
    // A menu, the options screen or a message box takes over: input to the board stops.
    void HaltPlay();
    // At start-up: the first wrong click explains itself.
    void ExplainNextWrongClick();
    // A replayed game starts where the recorded program stood: whether its next wrong
    // click still explains itself, and the play state a game loaded from a slot carries
    // over from the game before it.
    void SetWrongClickExplanation(bool explainNext);
    void CarryOverPlayState(const CarriedPlayState& carried);
    // The pointer moved over field (x, y): it is kept as the target.
    void PointAtField(int x, int y);

    // --- input ---
    // True when board clicks and give-backs are ignored (play halted or an animation busy).
    bool InputBlocked() const { return play_.InputBlocked(); }
    void BoardClick(int x, int y) { play_.BoardClick(x, y); }
    void GiveBack() { play_.GiveBack(); }

    // --- time ---
    // One frame tick of play: advances the flight, crossing, joker fade, stars, give-back
    // pause, wrong-click blink, points labels and speed gauge, and a postponed panel
    // report. The host calls it every frame tick while the game screen is up, also while
    // a message box halts input, so that a box can wait for the animations to end.
    void Tick();
    // A second of the level clock (level or LIMIT time) and of the playing seconds, each
    // every second while the clock runs (see RulesHost::ControlClock).
    void LevelClockSecond() { clocks_.LevelClockSecond(); }
    void PlayingSecond() { clocks_.PlayingSecond(); }
    bool LevelClockRunning() const { return clocks_.LevelClockOn(); }
    bool PlayingSecondsRunning() const { return clocks_.PlayingSecondsOn(); }
    // No play animation is busy and no points label shows (message boxes and the pause
    // request wait for this).
    bool AnimationsIdle() const { return play_.AnimationsIdle(); }
    // Finishes the running move at once and silently (before the program ends with the
    // boss key, which stores the game as it will be once the move has ended).
    void FinishRunningMove() { play_.FinishRunningAnimations(); }

    // --- queries used by the presentation and by tests ---
    // Fit test of stone `stone` on field (x, y); sets NeighbourCount, and ErrorsInRow := 0
    // on a fit.
    bool FitTest(int x, int y, int32_t stone) { return play_.FitTest(x, y, stone); }
    // Fields where the offered stone fits (-1 for a star); with `mark` the fitting fields
    // get HintMark 1 and are reported as changed.
    int CountFittingFields(bool mark) { return play_.CountFittingFields(mark); }

    // --- save slots and the boss-key slot ---
    SlotKeeper& Slots() { return slots_; }
    const SlotKeeper& Slots() const { return slots_; }

  private:
    friend class GameRulesTestAccess;
    friend class RulesTestState;

    // Each part is bound to the parts it calls before any is used. BoardPlay reports the
    // outcome of a move (finished, game over, a board to start) to GameFlow, which never
    // calls back into BoardPlay: its own fit test is the one of fit.h.
    RulesCore core_;
    PlayClocks clocks_;
    StoneStock stock_;
    Crossings crossings_;
    BoardPlay play_;
    GameFlow flow_;
    SlotKeeper slots_;
};

}  // namespace k3::rules
