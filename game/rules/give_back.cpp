// Give-back of the offered stone and the pause that follows it (also used, without a
// stone put back, by the level time-out).
#include "game/rules/board_play.h"
#include "game/rules/game_flow.h"
#include "game/rules/play_clocks.h"
#include "game/rules/stone_stock.h"

namespace k3::rules {

void BoardPlay::GiveBack() {
    if (InputBlocked()) return;
    TGameState& s = c_.State;
    s.SpeedGaugeRunning = 0;
    if (c_.LevelClockApplies()) clocks_.HoldLevelClock(true);
    const int fitting = CountFittingFields(true);
    if (fitting > 0) {
        s.Credits -= 3;
        c_.Cue(c_.Host.VoiceOn() && (s.Credits > 5 || s.LowCreditWarned) ? sound::Cue::VoiceGiveBack
                                                                        : sound::Cue::GiveBack);
        StartGiveBackPause(kGiveBackDelayFitting);
    } else if (fitting < 0) {
        s.Credits -= s.OfferedStone() == TRIPLE_STAR ? 3 : 1;
        c_.Cue(sound::Cue::Refused);
        StartGiveBackPause(kGiveBackDelayOther);
    } else {
        StartGiveBackPause(kGiveBackDelayOther);
    }
}

void BoardPlay::StartGiveBackPause(int delay) {
    c_.State.ReturnDelay = delay;
    c_.State.Busy.GiveBackPause = 1;
}

void BoardPlay::AdvanceGiveBackPause() {
    if (--c_.State.ReturnDelay <= 0) {
        c_.State.ReturnDelay = 0;
        EndGiveBackPause();
    }
}

void BoardPlay::RemoveHintMarks() {
    for (int x = 0; x < kColumns; ++x) {
        for (int y = 0; y < kRows; ++y) {
            TStone& field = c_.State.Field(x, y);
            if (field.HintMark() != 1) continue;
            field.SetHintMark(0);
            c_.Host.FieldChanged(x, y);
        }
    }
}

void BoardPlay::EndGiveBackPause() {
    TGameState& s = c_.State;
    s.Busy.GiveBackPause = 0;
    // A pause that runs out after the game or the level has ended (a level time-out
    // overlapping a wrong-click blink or a star) restarts nothing: the level clock, the
    // board or the gauge would act on a finished level or game. Its credit check still
    // counts behind a level-end box: credits below 0 end the game whatever else ended
    // at the same time.
    if (c_.Phase != GamePhase::Playing) {
        s.ReturnByPlayer = 1;
        if (c_.Phase == GamePhase::LevelEnd && s.Credits < 0) flow_.GameOver();
        return;
    }
    const bool byPlayer = s.ReturnByPlayer != 0;
    if (c_.LevelClockApplies()) clocks_.HoldLevelClock(false);
    if (byPlayer) {
        c_.Host.OfferedStoneHidden();
        ++s.ReturnsInRow;
        RemoveHintMarks();
    }
    if (s.Credits < 0) {
        s.ReturnByPlayer = 1;
        flow_.GameOver();
        return;
    }
    if (byPlayer) stock_.PutBackOfferedStone();
    // A star or crossing still running (the level time-out pause can end inside one)
    // finishes its own move: its after-move checks start the board once its fields are
    // empty. Starting it here would lay the new joker on a field the animation is about
    // to empty, leaving StonesOnBoard above the stones really laid.
    const bool moveRunning = s.Busy.SingleStar || s.Busy.TripleStar || s.Busy.Crossing ||
                             s.Busy.StoneFlying;
    if (s.StonesOnBoard <= 0 && !moveRunning) {
        s.StonesOnBoard = 0;
        flow_.StartBoard();
    } else if (byPlayer) {
        clocks_.RestartSpeedGauge();
    }
    s.ReturnByPlayer = 1;
}

}  // namespace k3::rules
