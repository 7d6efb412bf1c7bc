// The bound on a replay's clock seconds: a second may come early, never later than a
// tick after the 16 ms grid allows, and never while its clock stands.
#include "game/replay/clock_watch.h"

#include <gtest/gtest.h>

#include <vector>

namespace k3::replay {
namespace {

using rules::ClockCommand;
using rules::PlayClock;

struct Step {
    enum Kind { Command, Second, Tick } What;
    ClockCommand Order = ClockCommand::Start;
};

struct Case {
    const char* Name;
    std::vector<Step> Steps;  // Tick advances the ticks done by one
    bool SecondsAccepted;     // every Second step is accepted
    int OverdueAfterTicks;    // first ticks-done value at which the clock is overdue (-1 never within 400)
};

TEST(ClockWatchTest, SecondsComeWithinTheGridOfTheTicks) {
    auto ticks = [](int n) { return std::vector<Step>(static_cast<size_t>(n), Step{Step::Tick}); };
    auto join = [](std::initializer_list<std::vector<Step>> parts) {
        std::vector<Step> all;
        for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
        return all;
    };
    const Step start{Step::Command, ClockCommand::Start};
    const Step stop{Step::Command, ClockCommand::Stop};
    const Step hold{Step::Command, ClockCommand::Hold};
    const Step release{Step::Command, ClockCommand::Release};
    const Step second{Step::Second};
    const std::vector<Case> cases = {
        // Started after tick 0: due by 16 + 1000 ms; tick 64 runs at 1,024 ms, still
        // within the slack; the tick after it finds the second missing.
        {"a started clock without its second", join({{start}, ticks(200)}), true, 64},
        {"a second on time keeps it going",
         join({{start}, ticks(62), {second}, ticks(62), {second}, ticks(40)}), true, -1},
        {"a second early (frames fell behind) is taken", join({{start}, ticks(30), {second}, ticks(120)}),
         true, 127},
        {"a second of a stopped clock", join({{start}, ticks(10), {stop}, ticks(10), {second}}), false,
         -1},
        {"a second of a clock never started", join({ticks(5), {second}}), false, -1},
        {"a held clock waits, then owes the rest of its second",
         join({{start}, ticks(30), {hold}, ticks(300), {release}, ticks(60)}), true, 365},
        {"a second while held", join({{start}, ticks(30), {hold}, ticks(2), {second}}), false, -1},
        {"released without a hold it starts afresh", join({ticks(100), {release}, ticks(100)}), true,
         164},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ClockWatch watch;
        uint32_t done = 0;
        bool accepted = true;
        int overdueAt = -1;
        for (const Step& step : c.Steps) {
            switch (step.What) {
                case Step::Command:
                    watch.Command(PlayClock::Level, step.Order, done);
                    break;
                case Step::Second:
                    accepted = watch.Second(PlayClock::Level, done) && accepted;
                    break;
                case Step::Tick:
                    if (overdueAt < 0 && watch.Overdue(done)) overdueAt = static_cast<int>(done);
                    ++done;
                    break;
            }
        }
        EXPECT_EQ(accepted, c.SecondsAccepted);
        EXPECT_EQ(overdueAt, c.OverdueAfterTicks);
        // The other clock was never commanded.
        EXPECT_FALSE(watch.Second(PlayClock::PlayingSeconds, done));
    }
}

}  // namespace
}  // namespace k3::replay
