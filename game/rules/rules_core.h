// What every part of the rules shares: the host they reach the presentation through,
// the random source, the game state, the play animations, the phase of the game and the
// slot the game is tied to. GameRules owns one; each part holds a reference to it and
// changes it only through its own operations.
#pragma once

#include <cstdint>

#include "game/rules/animations.h"
#include "game/rules/game_state.h"
#include "game/rules/host.h"
#include "game/rules/random.h"
#include "game/rules/variants.h"

namespace k3::rules {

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

enum class SlotLoadResult {
    Loaded,
    Empty,    // the slot holds no game (Variant 0); nothing changed
    Damaged,  // the slot's words cannot be a game; nothing changed
};

constexpr int kNoTiedSlot = -1;
constexpr double kMaxSavedPlayingSeconds = 12600000;

struct RulesCore {
    RulesCore(RulesHost& host, RandomSource& random) : Host(host), Random(random) {}

    RulesHost& Host;
    RandomSource& Random;
    TGameState State;
    PlayAnimations Anim;
    GamePhase Phase = GamePhase::NoGame;
    GameOverKind LastGameOver = GameOverKind::None;
    // The save slot the game was last stored into or loaded from; a game over unties it.
    int TiedSlot = kNoTiedSlot;
    // Set while a running move is finished at once before the game is stored: its
    // outcome counts, its sounds do not play.
    bool Silent = false;

    void Cue(sound::Cue cue) {
        if (!Silent) Host.CueDue(cue);
    }

    // What sets the variant being played apart.
    const VariantRules& Rules() const { return RulesOfCode(State.Variant); }
    // The game is over, or none has started.
    bool GameEnded() const { return Phase == GamePhase::GameOver || Phase == GamePhase::NoGame; }
    bool LevelClockApplies() const { return Rules().LevelClockRuns(State.PlayMode); }
};

}  // namespace k3::rules
