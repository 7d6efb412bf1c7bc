// The two one-second timers of play on the platform's loop: the level clock (level time
// or LIMIT time) and the playing-seconds timer. Both call into the rules every second while they run.
#pragma once

#include "game/replay/play_journal.h"
#include "game/rules/game_rules.h"
#include "platform/platform.h"

namespace k3::screens {

class GameClocks {
  public:
    explicit GameClocks(platform::EventLoop& loop) : loop_(loop) {}

    // Adds both timers (stopped) to the loop; `guard` runs each second's work. Each
    // second is told to the journal before it reaches the rules; while a replay plays,
    // the replay brings the seconds instead.
    template <typename Guard>
    void Install(rules::GameRules& rules, replay::PlayJournal& journal, Guard guard) {
        levelClock_ = loop_.AddTimer(1000, [&rules, &journal, guard] {
            guard([&rules, &journal] {
                if (!journal.PlayerPlays()) return;
                journal.ClockSecond(rules::PlayClock::Level);
                rules.LevelClockSecond();
            });
        });
        secondTimer_ = loop_.AddTimer(1000, [&rules, &journal, guard] {
            guard([&rules, &journal] {
                if (!journal.PlayerPlays()) return;
                journal.ClockSecond(rules::PlayClock::PlayingSeconds);
                rules.PlayingSecond();
            });
        });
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
