// The latest tick at which each of the two clocks of play may bring its next second in a
// replay. The game's clocks run on the wall clock and its ticks may fall behind it, so a
// second may come early (in ticks), but never later than the 16 ms grid of the ticks
// allows. The bound is kept in milliseconds of that grid and errs on the late side: a
// command counts from the end of the tick it came in (the wall clock's part of a tick),
// so each start, and each time a clock stands still and goes on, gives at most one tick.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "game/rules/host.h"

namespace k3::replay {

class ClockWatch {
  public:
    static constexpr int64_t kTickMs = 16;
    static constexpr int64_t kSecondMs = 1000;
    // A second may come this much after its bound (a tick's rounding).
    static constexpr int64_t kSlackMs = kTickMs;

    // The rules' command to `clock`, given after `ticksDone` ticks.
    void Command(rules::PlayClock clock, rules::ClockCommand command, uint32_t ticksDone);
    // A second of `clock` came after `ticksDone` ticks. False when that clock stands.
    bool Second(rules::PlayClock clock, uint32_t ticksDone);
    // A clock whose second is overdue when tick `ticksDone` + 1 is about to run.
    std::optional<rules::PlayClock> Overdue(uint32_t ticksDone) const;
    bool AnyRunning() const { return clocks_[0].Running || clocks_[1].Running; }

  private:
    struct Clock {
        bool Running = false;
        bool Held = false;
        int64_t DueMs = 0;   // the latest its next second may be due
        int64_t LeftMs = 0;  // of the second while held
    };
    static int64_t EndOfTick(uint32_t ticksDone) { return (int64_t{ticksDone} + 1) * kTickMs; }
    Clock& Of(rules::PlayClock clock) { return clocks_[clock == rules::PlayClock::Level ? 0 : 1]; }

    std::array<Clock, 2> clocks_{};
};

const char* ClockName(rules::PlayClock clock);

}  // namespace k3::replay
