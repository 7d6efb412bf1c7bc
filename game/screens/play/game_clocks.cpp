/*
 * Maps the rules' clock commands and the screen's switches onto the loop's two timers. A timer id
 * below zero means Install has not added that timer yet; only the running check and StopBoth test
 * for it.
 */
#include "game/screens/play/game_clocks.h"

namespace k3::screens {

void GameClocks::Control(rules::PlayClock clock, rules::ClockCommand command) {
    // Any clock other than Level goes to the playing-seconds timer.
    const platform::TimerId timer =
        clock == rules::PlayClock::Level ? levelClock_ : secondTimer_;
    switch (command) {
        case rules::ClockCommand::Start:
            loop_.StartTimer(timer);
            break;
        case rules::ClockCommand::Stop:
            loop_.StopTimer(timer);
            break;
        case rules::ClockCommand::Hold:
            loop_.PauseTimer(timer);
            break;
        case rules::ClockCommand::Release:
            loop_.ResumeTimer(timer);
            break;
    }
}

void GameClocks::RestartLevelClock(bool on) {
    if (on) {
        loop_.StartTimer(levelClock_);
    } else {
        loop_.StopTimer(levelClock_);
    }
}

bool GameClocks::LevelClockRunning() const {
    // Before Install the id is still -1, so this answers false without asking the loop.
    return levelClock_ >= 0 && loop_.TimerRunning(levelClock_);
}

void GameClocks::StopBoth() {
    if (levelClock_ >= 0) loop_.StopTimer(levelClock_);
    if (secondTimer_ >= 0) loop_.StopTimer(secondTimer_);
}

}  // namespace k3::screens
