// The two one-second timers of play on the platform's loop: the level clock (level time
// or LIMIT time; formerly `Zeittimer`) and the playing-seconds timer (formerly
// `SekundenTimer`). Both call into the rules every second while they run.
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
    // Starts the level clock when it is not running; stops it.
    void SetLevelClock(bool on) { Set(levelClock_, on); }
    void SetSecondTimer(bool on) { Set(secondTimer_, on); }
    // Holding the level clock keeps the part of its running second already elapsed;
    // releasing it continues that second (the clock stands still during a give-back or
    // a crossing). Releasing a clock that was not held starts a full second.
    void HoldLevelClock(bool hold);
    // Switching it on restarts its second, as re-enabling a form timer does.
    void RestartLevelClock(bool on);
    bool LevelClockRunning() const;
    void StopBoth();

  private:
    void Set(platform::TimerId timer, bool on);

    platform::EventLoop& loop_;
    platform::TimerId levelClock_ = -1;
    platform::TimerId secondTimer_ = -1;
};

}  // namespace k3::screens
