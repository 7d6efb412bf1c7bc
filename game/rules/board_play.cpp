// BoardPlay: the input gate of the board, the fit test, the board click (lay a stone,
// use a star, or a wrong click), the give-back with its pause (also used, without a
// stone put back, by the level time-out), and the frame tick's share of the play
// animations: the flight of a laid stone with its landing, the joker fade, the stars,
// the wrong-click blink and the points labels.
#include "game/rules/board_play.h"

#include "game/rules/crossings.h"
#include "game/rules/fit.h"
#include "game/rules/game_flow.h"
#include "game/rules/levels.h"
#include "game/rules/play_clocks.h"
#include "game/rules/play_timing.h"
#include "game/rules/stone_stock.h"

namespace k3::rules {

bool BoardPlay::InputBlocked() const {
    return c_.State.PlayHalted != 0 || c_.State.Busy.Any() || c_.Phase != GamePhase::Playing;
}

bool BoardPlay::AnimationsIdle() const {
    return !c_.State.Busy.Any() && !c_.Anim.AnyLabelShowing();
}

void BoardPlay::AdvanceAnimations() {
    const TBusyFlags& busy = c_.State.Busy;
    if (busy.StoneFlying) AdvanceFlight();
    if (busy.Crossing && !busy.StoneFlying) crossings_.Advance();
    if (busy.JokerFading) AdvanceJokerFade();
    if (busy.SingleStar || busy.TripleStar) AdvanceStar();
    if (busy.GiveBackPause) AdvanceGiveBackPause();
    if (busy.WrongClickBlink) AdvanceWrongClickBlink();
    AdvancePointsLabels();
}

void BoardPlay::FinishRunningAnimations() {
    // The longest animation, a row crossing flying off behind three points labels, takes
    // a few hundred ticks; the bound only guards against a loop that never ends.
    constexpr int kMaxTicks = 100000;
    c_.Silent = true;
    for (int n = 0; n < kMaxTicks && c_.State.Busy.Any(); ++n) AdvanceAnimations();
    c_.Silent = false;
}

void BoardPlay::AdvanceJokerFade() {
    JokerFade& fade = c_.Anim.Joker;
    fade.Opacity += kJokerFadeStep;
    if (fade.Opacity > 254) {
        fade.Opacity = 255;
        fade.Active = false;
        c_.State.Busy.JokerFading = 0;
        c_.Host.FieldChanged(fade.FieldX, fade.FieldY);
    }
}

void BoardPlay::AdvancePointsLabels() {
    for (PointsLabel& label : c_.Anim.Labels) {
        if (!label.Active) continue;
        if (label.TicksLeft <= 0) {
            label.Active = false;
            continue;
        }
        --label.TicksLeft;
        ++label.Risen;
        if (label.TicksLeft < kPointsLabelFadeBelow) {
            label.Opacity =
                label.Opacity > kPointsLabelFadeStep ? label.Opacity - kPointsLabelFadeStep : 0;
        }
    }
}

// --- placement ---

bool BoardPlay::FitTest(int x, int y, int32_t stone) {
    return FitTestWithEffects(c_.State, x, y, stone);
}

int BoardPlay::CountFittingFields(bool mark) {
    const int32_t offered = c_.State.OfferedStone();
    if (IsStar(offered)) return -1;
    int count = 0;
    for (int x = 0; x < kColumns; ++x) {
        for (int y = 0; y < kRows; ++y) {
            if (!FitTest(x, y, offered)) continue;
            ++count;
            if (mark) {
                c_.State.Field(x, y).SetHintMark(1);
                c_.Host.FieldChanged(x, y);
            }
        }
    }
    return count;
}

void BoardPlay::BoardClick(int x, int y) {
    if (InputBlocked() || !OnBoard(x, y)) return;
    TGameState& s = c_.State;
    s.ClickSpeedBonus = s.SpeedBonus;
    s.TargetX = x;
    s.TargetY = y;
    s.CrossingKind = CROSSING_NONE;
    s.LastPoints = 0;
    const int32_t offered = s.OfferedStone();
    const bool fits = FitTest(x, y, offered);
    const bool starOnStone = !fits && IsStar(offered) && s.Field(x, y).Occupied();
    if (!fits && !starOnStone) {
        WrongClick(x, y);
        return;
    }
    if (starOnStone) s.ErrorsInRow = 0;
    s.SpeedGaugeRunning = 0;
    s.ReturnsInRow = 0;
    if (s.Difficulty != EENVOUDIG && s.TimeLeft > 0) s.Score += s.ClickSpeedBonus;
    c_.Host.OfferedStoneHidden();
    if (fits) {
        LayStone(x, y);
    } else if (offered == STAR) {
        UseStar(x, y);
    } else {
        UseTripleStar(x, y);
    }
}

void BoardPlay::LayStone(int x, int y) {
    TGameState& s = c_.State;
    const int32_t stone = s.OfferedStone();
    s.LastPoints = s.NeighbourCount * 10;
    TStone& field = s.Field(x, y);
    if (field.Motif == MARKED_FIELD) --s.MarkedFieldsLeft;
    field = StoneTable()[stone];
    s.CrossingKind = crossings_.Detect(x, y);
    StartFlight(x, y, stone);
    ++s.StonesOnBoard;
    if (s.CurrentStone >= 0 && s.CurrentStone < kStockSize) ++s.StockPos;
    static constexpr int32_t kCrossingPoints[4] = {0, 200, 300, 800};
    if (s.CrossingKind != CROSSING_NONE) s.LastPoints = kCrossingPoints[s.CrossingKind];
    if (s.TimeLeft == 0) s.LastPoints = 0;
    s.Score += s.LastPoints;
    if (s.CrossingKind == CROSSING_NONE) flow_.FinishMove();
}

void BoardPlay::StartFlight(int x, int y, int32_t picture) {
    StoneFlight& flight = c_.Anim.Flight;
    flight = StoneFlight{};
    flight.Active = true;
    flight.Picture = picture;
    flight.FieldX = x;
    flight.FieldY = y;
    // Without the stone animation the stone lands at the next tick.
    flight.Steps = c_.Host.StoneAnimationOn() ? FlightSteps(x, y) : 0;
    flight.StepsLeft = flight.Steps;
    c_.State.Busy.StoneFlying = 1;
}

void BoardPlay::AdvanceFlight() {
    StoneFlight& flight = c_.Anim.Flight;
    if (flight.StepsLeft > 0) {
        --flight.StepsLeft;
        return;
    }
    // Landing: the picture goes onto its field (the field itself may already be empty for
    // the rules when its crossing is being removed).
    flight.Active = false;
    c_.State.Busy.StoneFlying = 0;
    c_.Host.StoneShownOnField(flight.FieldX, flight.FieldY, flight.Picture);
    StartPointsLabel(flight.FieldX, flight.FieldY);
    c_.Cue(sound::Cue::StoneLanded);
    if (c_.State.CrossingKind != CROSSING_NONE) crossings_.StartAnimation();
}

void BoardPlay::StartPointsLabel(int x, int y) {
    for (PointsLabel& label : c_.Anim.Labels) {
        if (label.Active) continue;
        label = PointsLabel{};
        label.Active = true;
        label.FieldX = x;
        label.FieldY = y;
        label.TicksLeft = kPointsLabelLife;
        label.Opacity = 255;
        label.Points = c_.State.LastPoints;
        label.SpeedBonus = c_.State.ClickSpeedBonus;
        label.ShowSpeedBonus = c_.State.Difficulty != EENVOUDIG && c_.State.LastPoints > 0;
        return;
    }
}

void BoardPlay::UseStar(int x, int y) {
    --c_.State.StonesOnBoard;
    StarAnimation& star = c_.Anim.Star;
    star = StarAnimation{};
    star.Active = true;
    star.Triple = false;
    star.FieldCount = 1;
    star.FieldX[0] = x;
    star.FieldY[0] = y;
    c_.State.Busy.SingleStar = 1;
}

void BoardPlay::EmptyFieldByStar(int x, int y) {
    TGameState& s = c_.State;
    TStone& field = s.Field(x, y);
    --s.StonesOnBoard;
    field.Motif = EMPTY_FIELD;
    if (c_.Rules().Goal == LevelGoal::FillMarkedFields &&
        ConstructLevels()[s.LevelIndex].Marks[MarkIndex(x, y)] == 1) {
        field.Motif = MARKED_FIELD;
        ++s.MarkedFieldsLeft;
    }
    if (c_.Rules().Goal == LevelGoal::ClearMarkedStones && field.MarkedStone() == 1) {
        --s.MarkedStonesLeft;
        field.SetMarkedStone(0);
    }
}

void BoardPlay::UseTripleStar(int x, int y) {
    StarAnimation& star = c_.Anim.Star;
    star = StarAnimation{};
    star.Active = true;
    star.Triple = true;
    EmptyFieldByStar(x, y);
    star.FieldX[0] = x;
    star.FieldY[0] = y;
    star.FieldCount = 1;
    const bool vertical = c_.State.TripleStarVertical == 1;
    for (int side : {-1, 1}) {
        const int nx = vertical ? x : x + side;
        const int ny = vertical ? y + side : y;
        if (!OnBoard(nx, ny) || !c_.State.Field(nx, ny).Occupied()) continue;
        EmptyFieldByStar(nx, ny);
        star.FieldX[star.FieldCount] = nx;
        star.FieldY[star.FieldCount] = ny;
        ++star.FieldCount;
    }
    c_.State.Busy.TripleStar = 1;
}

// Ten pictures, one every four ticks, the first at once with cue 2; the eleventh step
// ends the animation.
void BoardPlay::AdvanceStar() {
    StarAnimation& star = c_.Anim.Star;
    if (star.Step == 0) {
        star.Step = 1;
        c_.Cue(sound::Cue::Star);
    } else if (++star.Divider >= kStarTicksPerFrame) {
        star.Divider = 0;
        ++star.Step;
        if (star.Step == kStarHideStoneFrame && !star.Triple)
            c_.Host.StoneLeftField(star.FieldX[0], star.FieldY[0]);
    }
    if (star.Step <= kStarFrames) return;

    star.Active = false;
    c_.State.Busy.SingleStar = 0;
    c_.State.Busy.TripleStar = 0;
    if (!star.Triple) {
        const int x = star.FieldX[0], y = star.FieldY[0];
        TGameState& s = c_.State;
        TStone& field = s.Field(x, y);
        if (c_.Rules().Goal == LevelGoal::FillMarkedFields &&
            ConstructLevels()[s.LevelIndex].Marks[MarkIndex(x, y)] == 1) {
            field.Motif = MARKED_FIELD;
            ++s.MarkedFieldsLeft;
        } else {
            field.Motif = EMPTY_FIELD;
            if (c_.Rules().Goal == LevelGoal::ClearMarkedStones && field.MarkedStone() == 1) {
                --s.MarkedStonesLeft;
                field.SetMarkedStone(0);
            }
        }
    }
    for (int i = 0; i < star.FieldCount; ++i) c_.Host.FieldChanged(star.FieldX[i], star.FieldY[i]);
    flow_.FinishMove();
}

void BoardPlay::WrongClick(int x, int y) {
    TGameState& s = c_.State;
    const int32_t offered = s.OfferedStone();
    const bool starOffered = IsStar(offered);
    if (s.Field(x, y).Occupied() && !starOffered) return;
    const bool voice = c_.Host.VoiceOn();
    if (starOffered) {
        c_.Cue(sound::Cue::VoiceStarMisplaced);
    } else {
        --s.Credits;
        ++s.ErrorsInRow;
        if (s.ErrorsInRow >= 3 || s.ExplainNextError) {
            s.ExplainNextError = 0;
            s.ErrorsInRow = 0;
            c_.Cue(sound::Cue::VoiceExplainError);
        } else if (voice) {
            c_.Cue(s.Credits > 5 || s.LowCreditWarned ? sound::Cue::VoiceWrongField
                                                      : sound::Cue::Refused);
        }
    }
    if (!voice) c_.Cue(sound::Cue::Refused);
    c_.Anim.Blink = WrongClickBlink{true, x, y, 0};
    s.Busy.WrongClickBlink = 1;
}

void BoardPlay::AdvanceWrongClickBlink() {
    WrongClickBlink& blink = c_.Anim.Blink;
    if (++blink.Tick < kWrongClickTicks) return;
    blink.Active = false;
    c_.State.Busy.WrongClickBlink = 0;
    c_.Host.FieldChanged(blink.FieldX, blink.FieldY);
    if (c_.GameEnded()) return;
    if (c_.State.Credits < 0) {
        flow_.GameOver();
    } else {
        clocks_.ReportPanel();
    }
}

// --- give-back ---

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
    const bool moveRunning =
        s.Busy.SingleStar || s.Busy.TripleStar || s.Busy.Crossing || s.Busy.StoneFlying;
    if (s.StonesOnBoard <= 0 && !moveRunning) {
        s.StonesOnBoard = 0;
        flow_.StartBoard();
    } else if (byPlayer) {
        clocks_.RestartSpeedGauge();
    }
    s.ReturnByPlayer = 1;
}

}  // namespace k3::rules
