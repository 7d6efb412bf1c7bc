#include "game/replay/clock_watch.h"

#include <algorithm>

namespace k3::replay {

const char* ClockName(rules::PlayClock clock) {
    return clock == rules::PlayClock::Level ? "level clock" : "playing-seconds clock";
}

void ClockWatch::Command(rules::PlayClock clock, rules::ClockCommand command, uint32_t ticksDone) {
    Clock& c = Of(clock);
    const int64_t now = EndOfTick(ticksDone);
    switch (command) {
        case rules::ClockCommand::Start:
            c = Clock{true, false, now + kSecondMs, 0};
            break;
        case rules::ClockCommand::Stop:
            c.Running = false;
            c.Held = false;
            break;
        case rules::ClockCommand::Hold:
            if (!c.Running) return;
            c.Running = false;
            c.Held = true;
            // Held at the tick's start at the earliest: the most that can be left.
            c.LeftMs = std::max<int64_t>(0, c.DueMs - int64_t{ticksDone} * kTickMs);
            break;
        case rules::ClockCommand::Release:
            if (c.Running) return;
            if (!c.Held) {
                c = Clock{true, false, now + kSecondMs, 0};
                return;
            }
            c.Running = true;
            c.Held = false;
            c.DueMs = now + c.LeftMs;
            break;
    }
}

bool ClockWatch::Second(rules::PlayClock clock, uint32_t ticksDone) {
    Clock& c = Of(clock);
    if (!c.Running) return false;
    // As the wall clock's timer: the next second an interval after this one was due, or
    // after now when it fell behind.
    const int64_t now = EndOfTick(ticksDone);
    c.DueMs += kSecondMs;
    if (c.DueMs <= now) c.DueMs = now + kSecondMs;
    return true;
}

std::optional<rules::PlayClock> ClockWatch::Overdue(uint32_t ticksDone) const {
    const int64_t tickAt = EndOfTick(ticksDone);
    for (const rules::PlayClock clock : {rules::PlayClock::Level, rules::PlayClock::PlayingSeconds}) {
        const Clock& c = clocks_[clock == rules::PlayClock::Level ? 0 : 1];
        if (c.Running && c.DueMs + kSlackMs < tickAt) return clock;
    }
    return std::nullopt;
}

}  // namespace k3::replay
