// Headless play of whole games: the same rules and tick-driven animations as the game,
// a virtual clock that runs the frame tick (16 ms) and the two one-second timers, and a
// player that chooses moves by a strategy. Used by the simulator k3sim, the benchmark
// and the property test.
#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "game/rules/autoplay/recording_host.h"
#include "game/rules/autoplay/virtual_timer.h"
#include "game/rules/game_rules.h"

namespace k3::rules {

constexpr int kFrameTickMs = 16;

enum class Strategy {
    FirstFit,  // first fitting field (columns outer, rows inner); a star on the first
               // laid stone; give back when nothing fits
    Random,    // a random legal choice, with give-backs and wrong clicks mixed in
};

struct AutoplayOptions {
    int32_t Variant = CONSTRUCT;
    int32_t Difficulty = EENVOUDIG;
    int32_t PlayMode = NORMAL;
    uint32_t Seed = 1;
    Strategy Play = Strategy::FirstFit;
    int ThinkTicks = 0;      // frame ticks the player waits before each move
    int BlunderPercent = 0;  // FirstFit: share of moves that click a field that does not fit
    bool StoneAnimation = true;
    bool Voice = true;
};

enum class MoveKind { Lay, Star, TripleStar, WrongClick, GiveBack };

struct MoveRecord {
    int Number = 0;
    MoveKind Kind = MoveKind::Lay;
    int32_t Stone = 0;  // the offered stone
    int X = -1;
    int Y = -1;
    int32_t Points = 0;  // LastPoints of a laid stone
    int32_t CrossingKind = CROSSING_NONE;
    int32_t Score = 0;  // after the move has been completed
    int32_t Credits = 0;
    int32_t Level = 0;  // LevelNumber + 1
};

enum class SessionEnd { Running, CreditsGone, TimeUp, StockUsed, MoveLimit, Stuck };

const char* MoveKindName(MoveKind kind);
const char* SessionEndName(SessionEnd end);

class HeadlessSession {
  public:
    explicit HeadlessSession(const AutoplayOptions& options);

    // Starts a new game with the options' variant, difficulty and play mode.
    void Start();
    // Plays one move and runs the game on until it accepts input again (or ends).
    // Returns false when no move could be played because the game has ended.
    bool PlayMove(MoveRecord* record);
    // Plays until the game ends or `maxMoves` moves have been played.
    SessionEnd PlayToEnd(int maxMoves);

    // One frame tick of the virtual clock. As in the game's loop, every second that falls
    // due up to the frame's time comes first, each at its own time, then the rules' tick.
    void TickOnce();

    SessionEnd End() const { return end_; }
    const GameRules& Rules() const { return rules_; }
    GameRules& Rules() { return rules_; }
    RecordingHost& Host() { return host_; }
    int64_t Ticks() const { return ticks_; }
    int64_t ElapsedMs() const { return nowMs_; }
    int MovesPlayed() const { return moves_; }
    int StonesLaid() const { return stonesLaid_; }

  private:
    // Runs ticks until input is accepted, closing the level-end box once the animations
    // are over; records the end when the game is over.
    bool SettleUntilInput();
    // Carries out the clock commands the rules gave since the last call.
    void SyncTimers();
    void RunSecondsDueBy(int64_t untilMs);
    bool ChooseMove(int* x, int* y, MoveKind* kind);
    bool ChooseFirstFit(int* x, int* y, MoveKind* kind);
    bool ChooseRandom(int* x, int* y, MoveKind* kind);
    int PlayerRandom(int n);

    AutoplayOptions options_;
    RecordingHost host_;
    SeededRandom random_;
    GameRules rules_;
    std::mt19937 player_;
    SessionEnd end_ = SessionEnd::Running;
    int64_t ticks_ = 0;
    int64_t nowMs_ = 0;
    VirtualTimer levelClock_;
    VirtualTimer playingSeconds_;
    int moves_ = 0;
    int stonesLaid_ = 0;
};

// Formats a move as one line of the simulator's output.
std::string FormatMove(const MoveRecord& move);

}  // namespace k3::rules
