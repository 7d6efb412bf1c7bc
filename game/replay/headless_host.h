// A RulesHost without screen, sound or timers (it hears none of the reports): the settings the rules consult come from
// the replay, and the clock commands go to the ClockWatch of the run.
#pragma once

#include <cstdint>

#include "game/replay/clock_watch.h"
#include "game/rules/host.h"

namespace k3::replay {

class HeadlessHost final : public rules::RulesHost {
  public:
    HeadlessHost(ClockWatch& clocks, const uint32_t& ticksDone)
        : clocks_(clocks), ticksDone_(ticksDone) {}

    bool StoneAnimation = true;
    bool Voice = true;

    void ControlClock(rules::PlayClock clock, rules::ClockCommand command) override {
        clocks_.Command(clock, command, ticksDone_);
    }
    bool VoiceOn() const override { return Voice; }
    bool StoneAnimationOn() const override { return StoneAnimation; }

  private:
    ClockWatch& clocks_;
    const uint32_t& ticksDone_;
};

}  // namespace k3::replay
