// Give-back of the offered stone and the pause that follows it (also used, without a
// stone put back, by the level time-out).
#include "game/rules/game_rules.h"

namespace k3::rules {

void GameRules::GiveBack() {
    if (InputBlocked()) return;
    TGameState& s = state_;
    s.SpeedGaugeRunning = 0;
    if (LevelClockApplies()) HoldZeittimer(true);
    const int fitting = CountFittingFields(true);
    if (fitting > 0) {
        s.Credits -= 3;
        host_.PlaySoundCue(host_.VoiceOn() && (s.Credits > 5 || s.LowCreditWarned) ? 32 : 9);
        StartGiveBackPause(kGiveBackDelayFitting);
    } else if (fitting < 0) {
        s.Credits -= s.OfferedStone() == TRIPLE_STAR ? 3 : 1;
        host_.PlaySoundCue(8);
        StartGiveBackPause(kGiveBackDelayOther);
    } else {
        StartGiveBackPause(kGiveBackDelayOther);
    }
}

void GameRules::StartGiveBackPause(int delay) {
    state_.ReturnDelay = delay;
    state_.Busy.GiveBackPause = 1;
}

void GameRules::AdvanceGiveBackPause() {
    if (--state_.ReturnDelay <= 0) {
        state_.ReturnDelay = 0;
        EndGiveBackPause();
    }
}

void GameRules::RemoveHintMarks() {
    for (int x = 0; x < kColumns; ++x) {
        for (int y = 0; y < kRows; ++y) {
            TStone& field = state_.Field(x, y);
            if (field.HintMark() != 1) continue;
            field.SetHintMark(0);
            host_.DrawField(x, y);
        }
    }
}

void GameRules::EndGiveBackPause() {
    TGameState& s = state_;
    s.Busy.GiveBackPause = 0;
    // A pause that runs out after the game or the level has ended (a level time-out
    // overlapping a wrong-click blink or a star) has nothing left to do: restarting the
    // level clock, the board or the gauge then would act on a finished game.
    if (phase_ != GamePhase::Playing) {
        s.ReturnByPlayer = 1;
        return;
    }
    const bool byPlayer = s.ReturnByPlayer != 0;
    if (LevelClockApplies()) HoldZeittimer(false);
    if (byPlayer) {
        host_.HidePreview();
        ++s.ReturnsInRow;
        RemoveHintMarks();
    }
    if (s.Credits < 0) {
        s.ReturnByPlayer = 1;
        GameOver();
        return;
    }
    if (byPlayer) PutBackOfferedStone();
    // A star or crossing still running (the level time-out pause can end inside one)
    // finishes its own move: its after-move checks start the board once its fields are
    // empty. Starting it here would lay the new joker on a field the animation is about
    // to empty, leaving StonesOnBoard above the stones really laid.
    const bool moveRunning = s.Busy.SingleStar || s.Busy.TripleStar || s.Busy.Crossing ||
                             s.Busy.StoneFlying;
    if (s.StonesOnBoard <= 0 && !moveRunning) {
        s.StonesOnBoard = 0;
        StartBoard();
    } else if (byPlayer) {
        RestartSpeedGauge();
    }
    s.ReturnByPlayer = 1;
}

}  // namespace k3::rules
