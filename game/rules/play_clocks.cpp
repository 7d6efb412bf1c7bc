// The level clock with its time-out, the playing seconds, the speed gauge with its bonus
// and stone time-out, and the panel with its low-credit and time warnings.
#include "game/rules/play_clocks.h"

#include "game/rules/board_play.h"
#include "game/rules/game_flow.h"
#include "game/rules/play_timing.h"
#include "game/rules/stone_stock.h"

namespace k3::rules {
namespace {

constexpr int32_t kMaxScoreShown = 99999999;
constexpr int32_t kMaxCreditsShown = 99;

}  // namespace

void PlayClocks::LevelClockSecond() {
    // Ticks reaching a held or stopped clock are dropped, as are any after play leaves the Playing
    // phase.
    if (!LevelClockOn() || c_.Phase != GamePhase::Playing) return;
    TGameState& s = c_.State;
    // The time left never goes below 0, so a tick arriving at 0 leaves it there.
    s.TimeLeft = s.TimeLeft > 0 ? s.TimeLeft - 1 : 0;
    // Reported before the mode check, so the last second of LIMIT mode still shows 0 before the
    // game ends.
    ReportTime();
    if (s.PlayMode == LIMIT) {
        if (s.TimeLeft == 0) flow_.GameOver();
        return;
    }
    // TimeoutPenaltyTaken keeps the penalty to one per level.
    if (s.TimeLeft == 0 && !s.TimeoutPenaltyTaken) {
        s.TimeoutPenaltyTaken = 1;
        // Holding first means no further tick arrives during the give-back pause.
        HoldLevelClock(true);
        s.Credits -= 5;
        c_.Cue(sound::Cue::TimeOutPenalty);
        ReportPanel();
        // Zero marks the give-back that follows as not made by the player.
        s.ReturnByPlayer = 0;
        play_.StartGiveBackPause(kGiveBackDelayOther);
    }
}

void PlayClocks::PlayingSecond() {
    if (!playingSecondsOn_) return;
    ++c_.State.SecondsPlayed;
}

void PlayClocks::CommandLevelClock(ClockCommand command, ClockState next) {
    // The state is recorded before the host is commanded, so LevelClockOn already answers with the
    // new state.
    levelClock_ = next;
    c_.Host.ControlClock(PlayClock::Level, command);
}

void PlayClocks::SwitchLevelClock(bool on) {
    // Commands go only on a change of state: switching on a held clock sends Start, and switching
    // off a held one sends Stop.
    if (on && levelClock_ != ClockState::Running) {
        CommandLevelClock(ClockCommand::Start, ClockState::Running);
    } else if (!on && levelClock_ != ClockState::Stopped) {
        CommandLevelClock(ClockCommand::Stop, ClockState::Stopped);
    }
}

void PlayClocks::HoldLevelClock(bool hold) {
    if (hold) {
        // Only a running clock can be held; releasing a running clock does nothing.
        if (levelClock_ == ClockState::Running)
            CommandLevelClock(ClockCommand::Hold, ClockState::Held);
    } else if (levelClock_ == ClockState::Held) {
        CommandLevelClock(ClockCommand::Release, ClockState::Running);
    } else if (levelClock_ == ClockState::Stopped) {
        CommandLevelClock(ClockCommand::Start, ClockState::Running);
    }
}

void PlayClocks::SwitchPlayingSeconds(bool on) {
    // Repeated switches send no command to the host.
    if (on == playingSecondsOn_) return;
    playingSecondsOn_ = on;
    c_.Host.ControlClock(PlayClock::PlayingSeconds, on ? ClockCommand::Start : ClockCommand::Stop);
}

void PlayClocks::RestartSpeedGauge() {
    TGameState& s = c_.State;
    // At the easy difficulty the gauge state, SpeedGaugeRunning included, is left as it was.
    if (s.Difficulty == EENVOUDIG) return;
    c_.Host.GaugeRestarted();
    s.SpeedBonus = kSpeedBonusStart;
    s.SpeedGauge = 0;
    s.SpeedGaugeTick = 0;
    s.SpeedGaugeRunning = 1;
}

void PlayClocks::SpeedGaugeStep() {
    TGameState& s = c_.State;
    // SpeedGaugeTick counts 0 to kGaugeTicksPerStep - 1, so the gauge and the bonus move once
    // every kGaugeTicksPerStep calls.
    if (s.SpeedGaugeTick < kGaugeTicksPerStep - 1) {
        ++s.SpeedGaugeTick;
        return;
    }
    s.SpeedGaugeTick = 0;
    if (s.SpeedBonus > 0) --s.SpeedBonus;
    // The gauge stops at kGaugeFull and the bonus at 0.
    if (s.SpeedGauge <= kGaugeFull - 1) ++s.SpeedGauge;
    if (s.Difficulty == MOEILIJK &&
        (s.SpeedGauge == 46 || s.SpeedGauge == 48 || s.SpeedGauge == 50 || s.SpeedGauge == 52 ||
         s.SpeedGauge == 54)) {
        c_.Cue(sound::Cue::Click);
    }
    // Full is not reported as a step; it is handled below.
    if (s.SpeedGauge < kGaugeFull) c_.Host.GaugeStepped(s.SpeedGauge);
    if (s.SpeedGauge != kGaugeFull) return;
    // A full gauge stops at every difficulty, but costs a credit only at the hard one during play.
    s.SpeedGaugeRunning = 0;
    if (s.Difficulty != MOEILIJK || c_.Phase != GamePhase::Playing) return;
    // Stone time-out: a credit, and the stone goes back as if given back (without
    // counting as the player's give-back).
    --s.Credits;
    c_.Cue(sound::Cue::StoneTimedOut);
    c_.Host.OfferedStoneHidden();
    // With 0 credits the time-out leaves -1 and ends the game without putting the stone back; with
    // 1 credit play goes on at 0.
    if (s.Credits < 0) {
        flow_.GameOver();
        return;
    }
    stock_.PutBackOfferedStone();
    RestartSpeedGauge();
}

bool PlayClocks::PanelCovered() const {
    const StoneFlight& flight = c_.Anim.Flight;
    // A flight covers the panel during its first FlightStepsOverPanel steps, e.g. 11 steps for
    // field (0, 0).
    if (flight.Active &&
        flight.StepsDone() < FlightStepsOverPanel(flight.FieldX, flight.FieldY))
        return true;
    for (const PointsLabel& label : c_.Anim.Labels)
        if (label.Active && label.Risen > LabelTicksBelowPanel(label.FieldY)) return true;
    return false;
}

void PlayClocks::ReportPanel() {
    TGameState& s = c_.State;
    // Clamping happens even when the report is postponed.
    if (s.Score > kMaxScoreShown) s.Score = kMaxScoreShown;
    if (s.Credits > kMaxCreditsShown) s.Credits = kMaxCreditsShown;
    if (PanelCovered()) {
        panelDue_ = true;
        return;
    }
    panelDue_ = false;
    // A panel report also drops a postponed time report.
    timeDue_ = false;
    c_.Host.PanelChanged();
    // The warning comes only with a report that is actually sent, and only while LowCreditWarned
    // is clear; negative credits count too.
    if (s.Credits <= 5 && !s.LowCreditWarned) {
        c_.Cue(sound::Cue::LowCredits);
        s.LowCreditWarned = 1;
    }
}

void PlayClocks::ReportTime() {
    TGameState& s = c_.State;
    // A covered panel postpones only the report; the warning below still sounds.
    if (PanelCovered()) {
        timeDue_ = true;
    } else {
        c_.Host.TimeChanged();
    }
    // Only exactly 30 is checked, so the warning sounds on the tick that reaches it in normal
    // mode.
    if (s.PlayMode == NORMAL && s.TimeLeft == 30 && !s.TimeWarned) {
        s.TimeWarned = 1;
        c_.Cue(sound::Cue::TimeRunningOut);
    }
}

void PlayClocks::ServePostponedReport() {
    // While the panel stays covered nothing is sent and the flags stay set for a later frame.
    if (!(panelDue_ || timeDue_) || PanelCovered()) return;
    // A postponed panel report takes precedence, and ReportPanel clears both flags.
    if (panelDue_) {
        ReportPanel();
    } else {
        timeDue_ = false;
        c_.Host.TimeChanged();
    }
}

void PlayClocks::ForgetPostponedReports() {
    panelDue_ = false;
    timeDue_ = false;
}

}  // namespace k3::rules
