/*
 * Runs a game of the rules without a window for automated play. HeadlessSession owns a
 * RecordingHost, the rules seeded from the options, a separate player generator, and two
 * VirtualTimers on a virtual millisecond clock. SyncTimers turns the clock orders the host
 * collected into timer state and follows the calls into the rules. TickOnce fires the seconds due
 * within the next frame, then the rules' tick. SettleUntilInput ticks until the player may act,
 * closing level-end and game-over boxes itself, and PlayMove chooses and makes a move by the
 * first-fit or random strategy once Start has set up the game.
 */
#include "game/rules/autoplay/autoplay.h"

#include <vector>

#include "game/rules/fit.h"
#include "game/rules/variants.h"

namespace k3::rules {
namespace {

// Settling never needs more than a few hundred ticks (the longest animation is a row
// crossing flying off); far more means the rules stopped accepting input for good.
constexpr int kMaxSettleTicks = 100000;

struct Field {
    int X;
    int Y;
};

}  // namespace

const char* MoveKindName(MoveKind kind) {
    switch (kind) {
        case MoveKind::Lay:
            return "lay";
        case MoveKind::Star:
            return "star";
        case MoveKind::TripleStar:
            return "triple-star";
        case MoveKind::WrongClick:
            return "wrong-click";
        case MoveKind::GiveBack:
            return "give-back";
    }
    return "?";
}

const char* SessionEndName(SessionEnd end) {
    switch (end) {
        case SessionEnd::Running:
            return "running";
        case SessionEnd::CreditsGone:
            return "credits";
        case SessionEnd::TimeUp:
            return "time";
        case SessionEnd::StockUsed:
            return "stock";
        case SessionEnd::MoveLimit:
            return "moves";
        case SessionEnd::Stuck:
            return "stuck";
    }
    return "?";
}

// The player's generator is seeded from the game seed XORed with a fixed constant, so its draws
// form a stream apart from the rules' random, yet repeat for the same seed.
HeadlessSession::HeadlessSession(const AutoplayOptions& options)
    : options_(options),
      random_(options.Seed),
      rules_(host_, random_),
      player_(options.Seed ^ 0x9E3779B9u) {
    host_.StoneAnimation = options.StoneAnimation;
    host_.Voice = options.Voice;
}

void HeadlessSession::Start() {
    rules_.ChooseGame(options_.Variant, options_.Difficulty, options_.PlayMode);
    end_ = SessionEnd::Running;
    moves_ = 0;
    stonesLaid_ = 0;
    rules_.NewGame();
    SyncTimers();
}

// Each order is applied at nowMs_, so a clock started during a tick or a move counts from the time
// the session has reached; clearing the list keeps orders from being applied twice.
void HeadlessSession::SyncTimers() {
    for (const RecordingHost::ClockOrder& order : host_.ClockOrders) {
        VirtualTimer& timer = order.Clock == PlayClock::Level ? levelClock_ : playingSeconds_;
        timer.Apply(order.Command, nowMs_);
    }
    host_.ClockOrders.clear();
}

// Fires every second due by untilMs, one at a time in time order, syncing after each, so a second
// that stops or restarts a clock changes which one comes next.
void HeadlessSession::RunSecondsDueBy(int64_t untilMs) {
    for (;;) {
        // Earliest first; the level clock first when both fall due at once.
        VirtualTimer* due = nullptr;
        if (levelClock_.Running() && levelClock_.Due() <= untilMs) due = &levelClock_;
        if (playingSeconds_.Running() && playingSeconds_.Due() <= untilMs &&
            (due == nullptr || playingSeconds_.Due() < due->Due())) {
            due = &playingSeconds_;
        }
        if (due == nullptr) return;
        // Time advances to the due moment before firing, so Fired and any orders the second causes
        // see that time.
        nowMs_ = due->Due();
        due->Fired(nowMs_);
        if (due == &levelClock_) {
            rules_.LevelClockSecond();
        } else {
            rules_.PlayingSecond();
        }
        SyncTimers();
    }
}

void HeadlessSession::TickOnce() {
    SyncTimers();  // commands given between ticks (a move) count from the time they came
    // Seconds due by the end of this frame run before the frame's tick.
    const int64_t frameAt = nowMs_ + kFrameTickMs;
    RunSecondsDueBy(frameAt);
    nowMs_ = frameAt;
    ++ticks_;
    rules_.Tick();
    SyncTimers();
}

// Returns true once the player may act, and false when the game ended (end_ set) or no game runs;
// after kMaxSettleTicks ticks without either it sets end_ to Stuck.
bool HeadlessSession::SettleUntilInput() {
    for (int n = 0; n < kMaxSettleTicks; ++n) {
        switch (rules_.Phase()) {
            case GamePhase::Playing:
                if (!rules_.InputBlocked()) return true;
                break;
            case GamePhase::LevelEnd:
                // The box waits for the animations; then its button is pressed at once.
                if (rules_.AnimationsIdle()) {
                    rules_.AdvanceToNextLevel();
                    SyncTimers();
                    // continue skips the tick, so the next level's phase is examined at once; it
                    // still counts toward the tick limit.
                    continue;
                }
                break;
            case GamePhase::GameOver:
                if (rules_.AnimationsIdle()) {
                    const TGameState& s = rules_.State();
                    if (rules_.LastGameOver() == GameOverKind::TimeUp) {
                        end_ = SessionEnd::TimeUp;
                    } else if (RulesOfCode(s.Variant).FixedStock && s.StockPos > 71) {
                        end_ = SessionEnd::StockUsed;
                    } else {
                        end_ = SessionEnd::CreditsGone;
                    }
                    rules_.GameOverBoxClosed();
                    return false;
                }
                break;
            case GamePhase::NoGame:
                // With no game, end_ stays as it was.
                return false;
        }
        TickOnce();
    }
    end_ = SessionEnd::Stuck;
    return false;
}

// Returns 0 for n <= 0, else a uniform value in 0..n-1; for n = 100, a value below 4 is a 4-in-100
// chance.
int HeadlessSession::PlayerRandom(int n) {
    if (n <= 0) return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(player_);
}

bool HeadlessSession::ChooseFirstFit(int* x, int* y, MoveKind* kind) {
    const TGameState& s = rules_.State();
    const int32_t offered = s.OfferedStone();
    // A star goes on the first occupied field, by column then row; with no field occupied it is
    // given back.
    if (IsStar(offered)) {
        for (int cx = 0; cx < kColumns; ++cx) {
            for (int cy = 0; cy < kRows; ++cy) {
                if (!s.Field(cx, cy).Occupied()) continue;
                *x = cx, *y = cy;
                *kind = offered == STAR ? MoveKind::Star : MoveKind::TripleStar;
                return true;
            }
        }
        *kind = MoveKind::GiveBack;
        return true;
    }
    // With BlunderPercent 10, about one move in ten clicks a free field the stone does not fit,
    // when such a field exists.
    if (options_.BlunderPercent > 0 && PlayerRandom(100) < options_.BlunderPercent) {
        std::vector<Field> wrong;
        for (int cx = 0; cx < kColumns; ++cx)
            for (int cy = 0; cy < kRows; ++cy)
                if (!s.Field(cx, cy).Occupied() && !StoneFits(s, cx, cy, offered))
                    wrong.push_back({cx, cy});
        if (!wrong.empty()) {
            const Field f = wrong[PlayerRandom(static_cast<int>(wrong.size()))];
            *x = f.X, *y = f.Y;
            *kind = MoveKind::WrongClick;
            return true;
        }
    }
    // Otherwise the first field where the stone fits; when it fits nowhere, the stone is given
    // back.
    for (int cx = 0; cx < kColumns; ++cx) {
        for (int cy = 0; cy < kRows; ++cy) {
            if (!StoneFits(s, cx, cy, offered)) continue;
            *x = cx, *y = cy;
            *kind = MoveKind::Lay;
            return true;
        }
    }
    *kind = MoveKind::GiveBack;
    return true;
}

bool HeadlessSession::ChooseRandom(int* x, int* y, MoveKind* kind) {
    const TGameState& s = rules_.State();
    const int32_t offered = s.OfferedStone();
    // Rolls 0..3 give back, 4..7 click a random field, and 8..99 pick uniformly among the usable
    // fields.
    const int roll = PlayerRandom(100);
    if (roll < 4) {
        *kind = MoveKind::GiveBack;
        return true;
    }
    if (roll < 8) {
        *x = PlayerRandom(kColumns);
        *y = PlayerRandom(kRows);
        *kind = StoneFits(s, *x, *y, offered) ? MoveKind::Lay : MoveKind::WrongClick;
        if (IsStar(offered) && s.Field(*x, *y).Occupied())
            *kind = offered == STAR ? MoveKind::Star : MoveKind::TripleStar;
        return true;
    }
    std::vector<Field> choices;
    for (int cx = 0; cx < kColumns; ++cx) {
        for (int cy = 0; cy < kRows; ++cy) {
            const bool usable =
                IsStar(offered) ? s.Field(cx, cy).Occupied() : StoneFits(s, cx, cy, offered);
            if (usable) choices.push_back({cx, cy});
        }
    }
    // No usable field, for example a star with no occupied field, means giving back.
    if (choices.empty()) {
        *kind = MoveKind::GiveBack;
        return true;
    }
    const Field f = choices[PlayerRandom(static_cast<int>(choices.size()))];
    *x = f.X, *y = f.Y;
    *kind = !IsStar(offered)  ? MoveKind::Lay
            : offered == STAR ? MoveKind::Star
                              : MoveKind::TripleStar;
    return true;
}

bool HeadlessSession::ChooseMove(int* x, int* y, MoveKind* kind) {
    // Any strategy other than FirstFit plays randomly.
    return options_.Play == Strategy::FirstFit ? ChooseFirstFit(x, y, kind)
                                               : ChooseRandom(x, y, kind);
}

// Settles first, then thinks: Random draws 0..ThinkTicks ticks and the other strategy waits
// exactly ThinkTicks; it settles again because the clocks may have ended the game in the meantime.
bool HeadlessSession::PlayMove(MoveRecord* record) {
    if (end_ != SessionEnd::Running) return false;
    if (!SettleUntilInput()) return false;
    const int think = options_.Play == Strategy::Random ? PlayerRandom(options_.ThinkTicks + 1)
                                                        : options_.ThinkTicks;
    if (think > 0) {
        for (int i = 0; i < think; ++i) TickOnce();
        if (!SettleUntilInput()) return false;
    }

    int x = -1, y = -1;
    MoveKind kind = MoveKind::GiveBack;
    ChooseMove(&x, &y, &kind);
    // The offered stone is read before the move replaces it.
    const int32_t offered = rules_.State().OfferedStone();
    if (kind == MoveKind::GiveBack) {
        rules_.GiveBack();
    } else {
        rules_.BoardClick(x, y);
    }
    SyncTimers();
    ++moves_;
    if (kind == MoveKind::Lay) ++stonesLaid_;
    // Points and crossing are read right after the move, before the settling ticks run.
    const int32_t points = rules_.State().LastPoints;
    const int32_t crossing = rules_.State().CrossingKind;
    // The return value is ignored; a game that ended here stops the next PlayMove.
    SettleUntilInput();

    if (record != nullptr) {
        const TGameState& s = rules_.State();
        record->Number = moves_;
        record->Kind = kind;
        record->Stone = offered;
        // A give-back records no field (-1), and only a Lay keeps its points and crossing.
        record->X = kind == MoveKind::GiveBack ? -1 : x;
        record->Y = kind == MoveKind::GiveBack ? -1 : y;
        record->Points = kind == MoveKind::Lay ? points : 0;
        record->CrossingKind = kind == MoveKind::Lay ? crossing : CROSSING_NONE;
        record->Score = s.Score;
        record->Credits = s.Credits;
        record->Level = s.LevelNumber + 1;
    }
    return true;
}

// Plays until the session ends or maxMoves moves are made; a session still Running afterwards,
// including one that stopped without setting end_, is marked MoveLimit.
SessionEnd HeadlessSession::PlayToEnd(int maxMoves) {
    while (end_ == SessionEnd::Running && moves_ < maxMoves) {
        if (!PlayMove(nullptr)) break;
    }
    if (end_ == SessionEnd::Running) end_ = SessionEnd::MoveLimit;
    return end_;
}

std::string FormatMove(const MoveRecord& move) {
    std::string line = "move " + std::to_string(move.Number) + " " + MoveKindName(move.Kind) +
                       " stone " + std::to_string(move.Stone);
    // X is -1 for give-backs, so their lines carry no field, as in "move 7 give-back stone 12
    // score 40 credits 5 level 1".
    if (move.X >= 0) line += " at " + std::to_string(move.X) + "," + std::to_string(move.Y);
    if (move.Kind == MoveKind::Lay) {
        line += " points " + std::to_string(move.Points);
        if (move.CrossingKind != CROSSING_NONE)
            line += " crossing " + std::to_string(move.CrossingKind);
    }
    line += " score " + std::to_string(move.Score) + " credits " + std::to_string(move.Credits) +
            " level " + std::to_string(move.Level);
    return line;
}

}  // namespace k3::rules
