// The clocks of play and what hangs on them: the level clock (the level's time, or the
// game's time in LIMIT mode) with its time-out, the playing seconds, the speed gauge with
// its bonus and stone time-out, and the panel, whose change is reported only while no
// flying stone or points label covers it. The host's two one-second timers drive LevelClockSecond and
// PlayingSecond; this part decides when each one starts, stops, stands still and goes on.
#pragma once

#include "game/rules/rules_core.h"

namespace k3::rules {

class BoardPlay;
class GameFlow;
class StoneStock;

class PlayClocks {
  public:
    PlayClocks(RulesCore& core, GameFlow& flow, BoardPlay& play, StoneStock& stock)
        : c_(core), flow_(flow), play_(play), stock_(stock) {}

    // One second of the level clock: the time left goes down; at 0 LIMIT mode ends the
    // game and the other modes take the time-out penalty once per level.
    void LevelClockSecond();
    // One second of play counted.
    void PlayingSecond();
    bool LevelClockOn() const { return levelClock_ == ClockState::Running; }
    bool PlayingSecondsOn() const { return playingSecondsOn_; }
    // Switching on a running clock changes nothing (its second goes on); switching on a
    // held one starts a full second.
    void SwitchLevelClock(bool on);
    // The level clock stands still keeping the running second's part (a give-back, a
    // crossing) and goes on with it; releasing a stopped clock starts a full second.
    void HoldLevelClock(bool hold);
    void SwitchPlayingSeconds(bool on);

    // The gauge starts empty with the full bonus (not at the easy difficulty).
    void RestartSpeedGauge();
    // One frame tick of a running gauge; full at the hard difficulty it costs a credit
    // and gives the stone back.
    void SpeedGaugeStep();

    // Reports the panel (or the time) as changed now, or once nothing covers the panel;
    // the panel report also clamps score and credits to what the panel can show and
    // gives the low-credit warning.
    void ReportPanel();
    void ReportTime();
    // The frame tick's share: a postponed report once nothing covers the panel any more.
    void ServePostponedReport();
    // A new game forgets reports still postponed from the last one.
    void ForgetPostponedReports();

  private:
    bool PanelCovered() const;

    RulesCore& c_;
    GameFlow& flow_;
    BoardPlay& play_;
    StoneStock& stock_;
    enum class ClockState { Stopped, Running, Held };
    void CommandLevelClock(ClockCommand command, ClockState next);

    ClockState levelClock_ = ClockState::Stopped;
    bool playingSecondsOn_ = false;
    bool panelDue_ = false;
    bool timeDue_ = false;
};

}  // namespace k3::rules
