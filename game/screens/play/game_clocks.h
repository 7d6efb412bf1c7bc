// The two one-second timers of play on the platform's loop: the level clock (level time
// or LIMIT time) and the playing-seconds timer. Both call into the rules every second while they run.
#pragma once

#include "game/rules/game_rules.h"
#include "platform/platform.h"

namespace k3::screens {

class GameClocks {
  public:
    explicit GameClocks(platform::EventLoop& loop) : loop_(loop) {}

    // Adds both timers (stopped) to the loop; `guard` runs each second's work.
    template <typename Guard>
    void Install(rules::GameRules& rules, Guard guard) {
        levelClock_ = loop_.AddTimer(
            1000, [&rules, guard] { guard([&rules] { rules.LevelClockSecond(); }); });
        secondTimer_ =
            loop_.AddTimer(1000, [&rules, guard] { guard([&rules] { rules.PlayingSecond(); }); });
    }
    // Carries out the rules' command on the clock's timer (the rules decide when).
    void Control(rules::PlayClock clock, rules::ClockCommand command);
    // Switching it on restarts its second, as re-enabling a form timer does.
    void RestartLevelClock(bool on);
    bool LevelClockRunning() const;
    void StopBoth();

  private:
    platform::EventLoop& loop_;
    platform::TimerId levelClock_ = -1;
    platform::TimerId secondTimer_ = -1;
};

}  // namespace k3::screens
