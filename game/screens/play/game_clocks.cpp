#include "game/screens/play/game_clocks.h"

namespace k3::screens {

void GameClocks::Set(platform::TimerId timer, bool on) {
    if (on && !loop_.TimerRunning(timer)) loop_.StartTimer(timer);
    if (!on) loop_.StopTimer(timer);
}

void GameClocks::HoldLevelClock(bool hold) {
    if (hold) {
        loop_.PauseTimer(levelClock_);
    } else {
        loop_.ResumeTimer(levelClock_);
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
    return levelClock_ >= 0 && loop_.TimerRunning(levelClock_);
}

void GameClocks::StopBoth() {
    if (levelClock_ >= 0) loop_.StopTimer(levelClock_);
    if (secondTimer_ >= 0) loop_.StopTimer(secondTimer_);
}

}  // namespace k3::screens
