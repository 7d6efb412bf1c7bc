// The narrow interface between the rules and whoever shows the game. The rules never
// draw, word or wait: they change TGameState and report here what happened in the model
// (a field changed, the offered stone changed, the level ended with its bonus, ...); the
// presentation turns each report into pixels, sound, timers and message boxes and reads
// the state it needs. Every report does nothing unless the host overrides it, so that a
// headless host implements only those it needs.
#pragma once

#include <cstdint>

#include "game/sound/cue.h"

namespace k3::rules {

enum class PlayClock {
    Level,           // the level's time, or the game's time in LIMIT mode
    PlayingSeconds,  // the seconds played, for highscores and saved games
};

enum class ClockCommand {
    Start,    // a full second from now
    Stop,     // also forgets a held second
    Hold,     // stands still keeping the part of the running second already elapsed
    Release,  // goes on with the held part of the second
};

enum class GameOverKind {
    None,
    NoCredits,      // the credits went below zero
    AllStonesLaid,  // CLASSIC: the whole stock was laid with credits left
    TimeUp,         // LIMIT: the game's time ran out
};

// A finished level: what the level-end box tells.
struct LevelEndReport {
    int32_t LevelShown = 0;       // the number of the level just finished, as the panel shows it
    int32_t Bonus = 0;            // points added for the level
    bool LastRowOfTable = false;  // the last row of the variant's level table was played
};

class RulesHost {
  public:
    virtual ~RulesHost() = default;

    // A sound cue is due. The rules already chose between voice and effect cues; the host
    // applies the sound and voice options.
    virtual void CueDue(sound::Cue /*cue*/) {}

    // --- the board ---
    // A new game begins: the game screen takes over (before its board is set up).
    virtual void GameStarted() {}
    // Every field was emptied for a new game or level: the board shows no stones.
    virtual void BoardCleared() {}
    // A game goes on after a pause, a load or the boss-key restart: the whole game screen
    // shows again as the state says (board, fields, offered stone, gauge).
    virtual void GameResumed() {}
    // Field (x, y) changed: it shows as the state says (its stone, the mark of an empty
    // marked field, the corners of a marked stone, the hint sign while HintMark is 1).
    virtual void FieldChanged(int /*x*/, int /*y*/) {}
    // The stone on field (x, y) leaves the picture (a star takes it, a crossing stone
    // blinks out or flies off) before the state says so; the field shows the board only.
    virtual void StoneLeftField(int /*x*/, int /*y*/) {}
    // Stone picture `picture` shows on field (x, y) whatever the state holds: a flight
    // landed, or a crossing stone blinks back in.
    virtual void StoneShownOnField(int /*x*/, int /*y*/, int /*picture*/) {}

    // --- panel, offered stone and speed gauge ---
    // The panel's numbers changed (score, credits, remaining, level and, where the level
    // clock applies, the time). Reported only while no flying stone or points label
    // covers the panel; a report that falls due meanwhile comes once it is free.
    virtual void PanelChanged() {}
    virtual void TimeChanged() {}
    // The stone offered now, by its picture (TGameState::OfferedPicture()); or none.
    virtual void OfferedStoneChanged(int /*picture*/) {}
    virtual void OfferedStoneHidden() {}
    // The gauge started empty; it advanced to step `step` (1..58).
    virtual void GaugeRestarted() {}
    virtual void GaugeStepped(int /*step*/) {}

    // The two one-second clocks of play. The rules decide when each one starts, stops,
    // stands still and goes on, and ask only for changes (never to start a running clock);
    // the host carries the command out on its timer and calls LevelClockSecond or
    // PlayingSecond at every second of a running clock.
    virtual void ControlClock(PlayClock clock, ClockCommand command) = 0;

    // --- course of the game ---
    // The level ended. The host shows the level-end box; when it has been closed, the host
    // calls GameRules::AdvanceToNextLevel.
    virtual void LevelEnded(const LevelEndReport& /*report*/) {}
    // The game is ending: nothing of it goes on (the host stops the music). GameOver
    // follows once the panel shows the final numbers.
    virtual void GameEnding() {}
    // The game is over. The host shows the game-over box for 200 ticks; when it has left,
    // the host calls GameRules::GameOverBoxClosed.
    virtual void GameOver(GameOverKind /*kind*/) {}
    // The game-over box has closed: the result goes to the highscore entry.
    virtual void HighscoreEntryDue() {}

    // Settings the rules consult.
    virtual bool VoiceOn() const = 0;           // voice lines instead of some effect cues
    virtual bool StoneAnimationOn() const = 0;  // flights and fly-offs instead of blinking
};

}  // namespace k3::rules
