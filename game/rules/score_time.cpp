// Score, credits and time: the two one-second timers, the speed gauge with its bonus and
// stone time-out, and the panel with its low-credit and time warnings.
#include "game/rules/game_rules.h"

namespace k3::rules {
namespace {

constexpr int32_t kMaxScoreShown = 99999999;
constexpr int32_t kMaxCreditsShown = 99;
constexpr int kPanelBottomRow = 115;  // things above this row cover the panel

}  // namespace

void GameRules::ZeitTimerTimer() {
    // Ticks are ignored while the timer is off or outside the Playing phase.
    if (!zeittimerOn_ || phase_ != GamePhase::Playing) return;
    TGameState& s = state_;
    // The time floors at 0, so later ticks leave it at 0.
    s.TimeLeft = s.TimeLeft > 0 ? s.TimeLeft - 1 : 0;
    DrawTime();
    // In LIMIT mode, reaching 0 ends the game and never takes the penalty.
    if (s.PlayMode == LIMIT) {
        if (s.TimeLeft == 0) GameOver();
        return;
    }
    // The penalty is taken once per level; holding the timer first keeps further ticks away while
    // the give-back pause runs.
    if (s.TimeLeft == 0 && !s.TimeoutPenaltyTaken) {
        s.TimeoutPenaltyTaken = 1;
        HoldZeittimer(true);
        s.Credits -= 5;
        host_.PlaySoundCue(13);
        DrawPanel();
        // Zero marks the coming give-back as not the player's.
        s.ReturnByPlayer = 0;
        StartGiveBackPause(kGiveBackDelayOther);
    }
}

void GameRules::SekundenTimerTimer() {
    if (!sekundenTimerOn_) return;
    ++state_.SecondsPlayed;
}

void GameRules::RestartSpeedGauge() {
    TGameState& s = state_;
    // The easy difficulty has no gauge, and its state is left untouched.
    if (s.Difficulty == EENVOUDIG) return;
    host_.DrawSpeedGauge(0);
    s.SpeedBonus = kSpeedBonusStart;
    s.SpeedGauge = 0;
    s.SpeedGaugeTick = 0;
    s.SpeedGaugeRunning = 1;
}

void GameRules::SpeedGaugeStep() {
    TGameState& s = state_;
    // One gauge step comes every kGaugeTicksPerStep calls; between steps only the tick counter
    // moves.
    if (s.SpeedGaugeTick < kGaugeTicksPerStep - 1) {
        ++s.SpeedGaugeTick;
        return;
    }
    s.SpeedGaugeTick = 0;
    if (s.SpeedBonus > 0) --s.SpeedBonus;
    if (s.SpeedGauge <= kGaugeFull - 1) ++s.SpeedGauge;
    if (s.Difficulty == MOEILIJK &&
        (s.SpeedGauge == 46 || s.SpeedGauge == 48 || s.SpeedGauge == 50 || s.SpeedGauge == 52 ||
         s.SpeedGauge == 54)) {
        host_.PlaySoundCue(5);
    }
    // Full is not drawn as a step; reaching it stops the gauge, and at the hard difficulty during
    // play it costs a credit.
    if (s.SpeedGauge < kGaugeFull) host_.DrawSpeedGauge(s.SpeedGauge);
    if (s.SpeedGauge != kGaugeFull) return;
    s.SpeedGaugeRunning = 0;
    if (s.Difficulty != MOEILIJK || phase_ != GamePhase::Playing) return;
    // Stone time-out: a credit, and the stone goes back as if given back (without
    // counting as the player's give-back).
    --s.Credits;
    host_.PlaySoundCue(4);
    host_.HidePreview();
    // At 0 credits this time-out leaves -1 and ends the game before the stone is put back.
    if (s.Credits < 0) {
        GameOver();
        return;
    }
    PutBackOfferedStone();
    RestartSpeedGauge();
}

bool GameRules::PanelCovered() const {
    // Anything whose Y lies above row 115 covers the panel; an inactive flight or label never
    // does.
    if (anim_.Flight.Active && anim_.Flight.Y < kPanelBottomRow) return true;
    for (const PointsLabel& label : anim_.Labels)
        if (label.Active && label.Y < kPanelBottomRow) return true;
    return false;
}

void GameRules::DrawPanel() {
    TGameState& s = state_;
    // Score and credits are clamped before the cover check, so even a postponed report clamps.
    if (s.Score > kMaxScoreShown) s.Score = kMaxScoreShown;
    if (s.Credits > kMaxCreditsShown) s.Credits = kMaxCreditsShown;
    if (PanelCovered()) {
        panelDue_ = true;
        return;
    }
    panelDue_ = false;
    timeDue_ = false;
    host_.DrawPanel();
    // The low-credit warning needs a drawn panel and sounds only while LowCreditWarned is clear.
    if (s.Credits <= 5 && !s.LowCreditWarned) {
        host_.PlaySoundCue(14);
        s.LowCreditWarned = 1;
    }
}

void GameRules::DrawTime() {
    TGameState& s = state_;
    if (PanelCovered()) {
        timeDue_ = true;
    } else {
        host_.DrawTime();
    }
    // Only the tick that lands exactly on 30 in normal mode warns, whether the panel is covered or
    // not.
    if (s.PlayMode == NORMAL && s.TimeLeft == 30 && !s.TimeWarned) {
        s.TimeWarned = 1;
        host_.PlaySoundCue(15);
    }
}

}  // namespace k3::rules
