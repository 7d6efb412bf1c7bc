/*
 * Produces replays for tests by playing a game headless while a recorder watches every input.
 * Player keeps a RecordingHost, the rules and two VirtualTimers for the level and playing-seconds
 * clocks. After each call into the rules, Sync moves the clock orders the host collected onto the
 * timers at the current virtual time. Each loop step first handles a level-end notice or a move,
 * then a Frame runs the seconds due within the next 16 ms before the frame's tick. The recorder
 * hears of each input just before the rules get it.
 */
#include "game/replay/tests/recorded_games.h"

#include "game/replay/input_recorder.h"
#include "game/rules/autoplay/recording_host.h"
#include "game/rules/autoplay/virtual_timer.h"
#include "game/rules/fit.h"
#include "game/rules/game_rules.h"
#include "shared/stones.h"

namespace k3::replay::testing {
namespace {

class Player {
  public:
    explicit Player(const RecordedGameOptions& options)
        : options_(options), rules_(host_, random_), recorder_(rules_, random_, host_) {}

    records::Replay Play() {
        // The recorder is told first, so it sees the seed and the new game before the rules start
        // it.
        recorder_.ProgramSeeded(options_.Seed);
        rules_.ChooseGame(options_.Variant, options_.Difficulty, options_.PlayMode);
        recorder_.NewGameStarting();
        rules_.NewGame();
        Sync();
        int moves = 0;
        int wait = options_.ThinkTicks;
        // The cap ends the loop for a game that never reaches an idle game over; the recorder is
        // still told that the notice closed.
        for (int64_t n = 0; n < 2'000'000; ++n) {
            const rules::GamePhase phase = rules_.Phase();
            if (phase == rules::GamePhase::GameOver && rules_.AnimationsIdle()) break;
            // The level-end notice closes as soon as its animations are done, without waiting.
            if (phase == rules::GamePhase::LevelEnd && rules_.AnimationsIdle()) {
                recorder_.LevelNoticeClosed();
                rules_.AdvanceToNextLevel();
                Sync();
            } else if (phase == rules::GamePhase::Playing && !rules_.InputBlocked() &&
                       moves < options_.Moves && --wait <= 0) {
                Move(moves++);
                wait = options_.ThinkTicks;
                Sync();
            }
            Frame();
        }
        recorder_.GameOverNoticeClosed();
        // An empty Replay is returned when the recorder has no finished game.
        return recorder_.TakeFinishedGame().value_or(records::Replay{});
    }

  private:
    void Sync() {
        for (const rules::RecordingHost::ClockOrder& order : host_.ClockOrders) {
            (order.Clock == rules::PlayClock::Level ? level_ : playing_).Apply(order.Command, nowMs_);
        }
        host_.ClockOrders.clear();
        host_.ClearLog();
    }

    void Frame() {
        const int64_t frameAt = nowMs_ + 16;
        for (;;) {
            rules::VirtualTimer* due = nullptr;
            // The earliest due timer goes first; on a tie the level clock wins, because the
            // playing clock must be strictly earlier to take over.
            if (level_.Running() && level_.Due() <= frameAt) due = &level_;
            if (playing_.Running() && playing_.Due() <= frameAt &&
                (due == nullptr || playing_.Due() < due->Due())) {
                due = &playing_;
            }
            if (due == nullptr) break;
            // Time jumps to the second's own due time, so the timer restarts from it and any
            // orders the second causes count from then.
            nowMs_ = due->Due();
            due->Fired(nowMs_);
            const rules::PlayClock clock =
                due == &level_ ? rules::PlayClock::Level : rules::PlayClock::PlayingSeconds;
            recorder_.ClockSecond(clock);
            if (clock == rules::PlayClock::Level) {
                rules_.LevelClockSecond();
            } else {
                rules_.PlayingSecond();
            }
            Sync();
        }
        // After the seconds, time reaches the frame, and the tick is recorded before the rules run
        // it: the same order the runner uses, inputs of a tick and then the tick.
        nowMs_ = frameAt;
        recorder_.RulesTick();
        rules_.Tick();
        Sync();
    }

    // First fit (a star on the first stone); every seventh move a give-back.
    void Move(int number) {
        const rules::TGameState& s = rules_.State();
        const int32_t offered = s.OfferedStone();
        // Moves numbered 6, 13, 20 and so on give back; so does any move that finds no field.
        if (number % 7 != 6) {
            for (int x = 0; x < rules::kColumns; ++x) {
                for (int y = 0; y < rules::kRows; ++y) {
                    const bool occupied = s.Field(x, y).Occupied();
                    // A star takes the first occupied field, any other stone the first free field
                    // it fits, scanning column by column.
                    if (rules::IsStar(offered) ? occupied
                                               : !occupied && rules::StoneFits(s, x, y, offered)) {
                        recorder_.StonePressed(x, y);
                        rules_.BoardClick(x, y);
                        return;
                    }
                }
            }
        }
        recorder_.GivingBack();
        rules_.GiveBack();
    }

    RecordedGameOptions options_;
    rules::RecordingHost host_;
    rules::SeededRandom random_;
    rules::GameRules rules_;
    InputRecorder recorder_;
    rules::VirtualTimer level_;
    rules::VirtualTimer playing_;
    int64_t nowMs_ = 0;
};

}  // namespace

records::Replay RecordGame(const RecordedGameOptions& options) {
    return Player(options).Play();
}

}  // namespace k3::replay::testing
