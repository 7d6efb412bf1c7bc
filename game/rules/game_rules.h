// The rules of play: one object per program that owns TGameState and the play
// animations, and offers the operations the event handlers call (new game, board click,
// give-back, frame tick, the one-second timers, level and game end, save slots, boss key).
// It reaches the presentation only through RulesHost and draws its random numbers from a
// RandomSource.
#pragma once

#include <array>
#include <cstdint>

#include "game/rules/animations.h"
#include "game/rules/game_state.h"
#include "game/rules/host.h"
#include "game/rules/random.h"
#include "records/save_slot.h"

namespace k3::rules {

// Maps a pixel of the 800 x 600 screen to a board field; false outside the board area
// (72, 127)..(727, 562) with right and bottom edges excluded. A click in a gap belongs to
// the field to its left or above.
bool FieldAtPixel(int px, int py, int* x, int* y);

// The variant and difficulty selected in the menu, stored in save slots beside the game.
struct MenuSelection {
    int32_t Variant = CONSTRUCT;
    int32_t Difficulty = EENVOUDIG;
};

enum class GamePhase {
    NoGame,    // before the first new game, and after the highscore entry was asked for
    Playing,   // a game runs (the pause menu does not change this)
    LevelEnd,  // the level-end box shows; AdvanceToNextLevel continues
    GameOver,  // the game-over box shows; GameOverBoxClosed continues
};

enum class GameOverKind {
    None,
    NoCredits,      // "GAME OVER", "U HEEFT GEEN", "CREDITS MEER"
    AllStonesLaid,  // "GAME OVER", "ALLE STENEN", "ZIJN AANGELEGD"
    TimeUp,         // "DE SPEELTIJD", "IS TEN EINDE"
};

enum class SlotLoadResult {
    Loaded,
    Empty,    // the slot holds no game (Variant 0); nothing changed
    Damaged,  // the slot's words cannot be a game; nothing changed
};

constexpr int kNoTiedSlot = -1;
constexpr double kMaxSavedPlayingSeconds = 12600000;

class GameRules {
  public:
    GameRules(RulesHost& host, RandomSource& random);

    TGameState& State() { return state_; }
    const TGameState& State() const { return state_; }
    const PlayAnimations& Animations() const { return anim_; }
    GamePhase Phase() const { return phase_; }
    GameOverKind LastGameOver() const { return gameOverKind_; }

    // --- course of a game ---
    // Starts a game with Variant, Difficulty and PlayMode already set in State().
    void NewGame();
    // Follow-up of the level-end box: the next level is set up and its board started.
    void AdvanceToNextLevel();
    // Follow-up of the game-over box: the highscore entry.
    void GameOverBoxClosed();
    // Shows the game again after loading, the pause menu or the boss-key restart.
    void ResumeGameScreen();
    // The pause menu comes in: the level clock, the playing seconds and the gauge stop
    // and input is halted. ResumeGameScreen continues.
    void HaltForPause();
    // Window mode lost the focus: the gauge stops and the speed bonus is gone.
    void DropSpeedBonus();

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
    // The pointer moved: over the board the field under it is kept as the target.
    void PointAt(int px, int py);
    // Before a paused or loaded game is shown again: in LIMIT mode, CONSTRUCT and CLEAR
    // the time-out penalty may be taken again.
    void ForgiveTimeoutPenaltyOnResume();
    // The seconds of the level clock (level or LIMIT time) and of the playing-seconds
    // timer.
    void LevelClockSecond() { ZeitTimerTimer(); }
    void PlayingSecond() { SekundenTimerTimer(); }

    // --- input ---
    // True when board clicks and give-backs are ignored (play halted or an animation busy).
    bool InputBlocked() const;
    void BoardClick(int x, int y);
    void GiveBack();

    // --- time ---
    // One frame tick of play: advances the flight, crossing, joker fade, stars, give-back
    // pause, wrong-click blink, points labels and speed gauge, and a postponed panel
    // redraw. The host calls it every frame tick while the game screen is up, also while
    // a message box halts input, so that a box can wait for the animations to end.
    void Tick();
    void ZeitTimerTimer();      // level or LIMIT time, every second while Zeittimer is on
    void SekundenTimerTimer();  // playing seconds, every second while SekundenTimer is on
    bool ZeittimerOn() const { return zeittimerOn_; }
    bool SekundenTimerOn() const { return sekundenTimerOn_; }
    // No play animation is busy and no points label shows (message boxes and the pause
    // request wait for this).
    bool AnimationsIdle() const;

    // --- queries used by the presentation and by tests ---
    // Fit test of stone `stone` on field (x, y); sets NeighbourCount, and ErrorsInRow := 0
    // on a fit.
    bool FitTest(int x, int y, int32_t stone);
    // Fields where the offered stone fits (-1 for a star); with `mark` the fitting fields
    // get HintMark 1 and are redrawn.
    int CountFittingFields(bool mark);
    // Asks for a panel redraw now, or at the next tick when something covers the panel.
    void DrawPanel();
    void DrawTime();

    // --- save slots ---
    int TiedSlot() const { return tiedSlot_; }
    void UntieSlot() { tiedSlot_ = kNoTiedSlot; }
    // Stores the game into slot `slotIndex` (0..9, or 10 for the boss key); `savedAt` is
    // the date of saving in days since 1899-12-30.
    void StoreIntoSlot(int slotIndex, k3::records::SaveSlotWords& slot, double savedAt,
                       const MenuSelection& menu);
    // Loads slot `slotIndex` into the game (normal mode, SecondsPlayed 0); the caller then
    // resumes the game screen. A damaged or empty slot changes nothing.
    SlotLoadResult LoadFromSlot(int slotIndex, const k3::records::SaveSlotWords& slot,
                                MenuSelection* menu);
    // Whether LoadFromSlot would load the slot: it holds a game whose words can be one.
    static bool SlotHoldsGame(const k3::records::SaveSlotWords& slot);
    // Puts the running game aside into the boss-key slot (advancing the level first when
    // the level-end box shows). The caller then writes the files and ends the program.
    void PutAsideForBossKey(k3::records::SaveSlotWords& bossSlot, double savedAt,
                            const MenuSelection& menu);
    // True when the boss-key slot asks for its game to be resumed at this start.
    static bool BossSlotAsksResume(const k3::records::SaveSlotWords& bossSlot);
    // Clears the request in the slot, loads it, restores tie, play mode and time left and
    // resumes the game screen. Returns false (and changes no game) for a damaged slot.
    bool ResumeFromBossSlot(k3::records::SaveSlotWords& bossSlot, MenuSelection* menu);

  private:
    friend class GameRulesTestAccess;

    // levels and board set-up
    void SetUpConstructLevel();
    void SetUpClearLevel();
    void ChooseClearStone(int x, int y);
    void StartBoard();
    void OfferFirstStone();
    void ClearBoard();
    bool LevelClockApplies() const;  // LIMIT mode, or CONSTRUCT and CLEAR
    void SwitchZeittimer(bool on);
    void HoldZeittimer(bool hold);  // stands still keeping the running second's part
    void SwitchSekundenTimer(bool on);

    // stock
    void ShuffleStock();
    void ChooseNextStone(bool afterGiveBack);
    int32_t RandomSpecialStone();
    void PutBackOfferedStone();
    void ShowOfferedStone();

    // placement
    void LayStone(int x, int y);
    void UseStar(int x, int y);
    void UseTripleStar(int x, int y);
    void EmptyFieldByStar(int x, int y);
    void WrongClick(int x, int y);
    void StartFlight(int x, int y, int32_t picture);
    void Land();
    void StartPointsLabel(int x, int y);
    void StartGiveBackPause(int delay);
    void EndGiveBackPause();
    void RemoveHintMarks();

    // crossings
    int32_t DetectCrossing(int x, int y);
    void StartCrossingAnimation();
    void AdvanceCrossing();
    void AdvanceCrossingBlink();
    void AdvanceCrossingStones();
    void EndCrossing();

    // score, time, gauge
    void RestartSpeedGauge();
    void SpeedGaugeStep();
    bool PanelCovered() const;

    // flow
    void FinishMove();  // choose the next stone and run the after-move checks
    void AfterMoveChecks();
    void LevelEnd();
    void GameOver();
    bool GameEnded() const { return phase_ == GamePhase::GameOver || phase_ == GamePhase::NoGame; }

    // animation steps
    void AdvanceFlight();
    void AdvanceJokerFade();
    void AdvanceStar();
    void AdvanceGiveBackPause();
    void AdvanceWrongClickBlink();
    void AdvancePointsLabels();

    RulesHost& host_;
    RandomSource& random_;
    TGameState state_;
    std::array<int32_t, 151> clearPool_{};  // stones for the marked fields of a CLEAR level
    PlayAnimations anim_;
    GamePhase phase_ = GamePhase::NoGame;
    GameOverKind gameOverKind_ = GameOverKind::None;
    int tiedSlot_ = kNoTiedSlot;
    bool zeittimerOn_ = false;
    bool sekundenTimerOn_ = false;
    bool panelDue_ = false;
    bool timeDue_ = false;
};

}  // namespace k3::rules
