/*
 * Plays a recording headless and reports its result or why it was refused. A Run owns the clock
 * watch, the host, the seeded random and the rules, and Play drives them tick by tick. Before each
 * tick, every input stamped with the current tick count is handed over: player inputs go to the
 * rules, and clock seconds are first checked against the ClockWatch. The loop stops on game over,
 * or when the inputs are spent and nothing can move without the player. Every failure becomes a
 * refusal that carries the tick count reached.
 */
#include "game/replay/replay_runner.h"

#include "game/replay/clock_watch.h"
#include "game/replay/headless_host.h"
#include "game/replay/replay_inputs.h"
#include "game/replay/replay_result.h"
#include "game/rules/game_rules.h"
#include "game/rules/random.h"

namespace k3::replay {
namespace {

class Run {
  public:
    // Member order matters: ticks_ and clocks_ are declared before host_, and host_ and random_
    // before rules_, so each is built before it is handed on; the recorded settings go into the
    // host, and the stone-animation one can change later through an input.
    Run(const records::Replay& replay, uint32_t budget)
        : replay_(replay), budget_(budget), host_(clocks_, ticks_), rules_(host_, random_) {
        host_.StoneAnimation = replay.Settings.StoneAnimation;
        host_.Voice = replay.Settings.Voice;
    }

    ReplayOutcome Play() {
        const std::string refusal = StartReplayedGame(rules_, random_, replay_);
        // A replay that cannot start is refused at tick 0, before any input is handed.
        if (!refusal.empty()) return Refused(refusal);
        const std::vector<records::ReplayInput>& inputs = replay_.Inputs;
        size_t next = 0;
        for (;;) {
            // Only inputs stamped with the current count are handed, in their order, before the
            // tick runs, so an input at tick 0 reaches the rules before the first Tick.
            for (; next < inputs.size() && inputs[next].Tick == ticks_; ++next) {
                if (!Hand(inputs[next])) return Refused(refusal_);
            }
            // Checked after this tick's inputs, so the inputs at the tick where the game ended are
            // still taken.
            if (Over()) break;
            // Only once every input is used: a game left waiting stops here and is reported
            // Unfinished instead of being ticked up to the budget.
            if (next == inputs.size() && WaitsForPlayer()) break;
            // Checked before the tick that would pass a second's deadline; the message names
            // ticks_ + 1, the tick that would run late.
            if (const auto clock = clocks_.Overdue(ticks_)) {
                return Refused(std::string("the ") + ClockName(*clock) +
                               " missed a second before tick " + std::to_string(ticks_ + 1));
            }
            // ticks_ counts the ticks done; with a budget of 1000 the run is refused when 1000 are
            // done and another is still needed.
            if (ticks_ >= budget_) {
                return Refused("not over within " + std::to_string(budget_) + " ticks");
            }
            ++ticks_;
            rules_.Tick();
        }
        // Inputs left over after the end mean the recording does not match the game the rules
        // played.
        if (next < inputs.size()) {
            return Refused("input " + std::to_string(next + 1) + " comes after the game's end");
        }
        ReplayOutcome outcome;
        outcome.Result = ResultOfGame(rules_);
        outcome.Ticks = ticks_;
        return outcome;
    }

  private:
    // Result stays empty, so Agrees is false for every refused outcome.
    ReplayOutcome Refused(std::string why) const {
        ReplayOutcome outcome;
        outcome.Refusal = std::move(why);
        outcome.Ticks = ticks_;
        return outcome;
    }

    // Player inputs go straight to the rules; a clock second is checked against the watch at the
    // current tick before the rules see it, and a refused one leaves its reason in refusal_ for
    // Play to report.
    bool Hand(const records::ReplayInput& input) {
        if (HandPlayerInput(rules_, input)) return true;
        switch (input.Kind) {
            case records::ReplayInputKind::LevelSecond:
            case records::ReplayInputKind::PlayingSecond: {
                const bool level = input.Kind == records::ReplayInputKind::LevelSecond;
                const rules::PlayClock clock =
                    level ? rules::PlayClock::Level : rules::PlayClock::PlayingSeconds;
                if (!clocks_.Second(clock, ticks_)) {
                    refusal_ = std::string("a second of the ") + ClockName(clock) +
                               " while it stands, at tick " + std::to_string(ticks_);
                    return false;
                }
                if (level) {
                    rules_.LevelClockSecond();
                } else {
                    rules_.PlayingSecond();
                }
                return true;
            }
            // The option lives in the host rather than the rules, so it is set there.
            case records::ReplayInputKind::StoneAnimation:
                host_.StoneAnimation = input.First != 0;
                return true;
            // Any other kind that HandPlayerInput declined needs nothing here.
            default:
                return true;
        }
    }

    // The game is over once its game-over notice would wait for nothing but itself.
    bool Over() const {
        return rules_.Phase() == rules::GamePhase::GameOver && rules_.AnimationsIdle();
    }

    // Nothing can change any more without an input of the player: no animation, no
    // running clock, play waiting for a stone or a notice for its button.
    bool WaitsForPlayer() const {
        if (!rules_.AnimationsIdle() || clocks_.AnyRunning()) return false;
        switch (rules_.Phase()) {
            case rules::GamePhase::Playing:
                // While playing, the game waits when input is open, or when play is halted
                // (PlayHalted non-zero) even though input is blocked.
                return !rules_.InputBlocked() || rules_.State().PlayHalted != 0;
            case rules::GamePhase::LevelEnd:
            case rules::GamePhase::NoGame:
                return true;
            case rules::GamePhase::GameOver:
                return false;
        }
        return true;
    }

    const records::Replay& replay_;
    const uint32_t budget_;
    uint32_t ticks_ = 0;
    std::string refusal_;
    ClockWatch clocks_;
    HeadlessHost host_;
    rules::SeededRandom random_;
    rules::GameRules rules_;
};

}  // namespace

// Each call builds a fresh Run, so no state carries over from one replay to the next.
ReplayOutcome RunReplay(const records::Replay& replay, uint32_t tickBudget) {
    return Run(replay, tickBudget).Play();
}

}  // namespace k3::replay
