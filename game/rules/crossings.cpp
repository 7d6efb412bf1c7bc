// Crossings: a full column, a full row or both through the stone just laid; detection
// at the moment the stone is copied onto its field, the animation after its landing.
#include "game/rules/crossings.h"

#include "game/rules/game_flow.h"
#include "game/rules/play_clocks.h"
#include "game/rules/play_timing.h"

namespace k3::rules {

// Counts the occupied fields of row y and column x, so the laid stone must already be on its field
// to count. CrossingCount goes to 0 even when there is no crossing, so a stale list never
// survives. In a double crossing the column skips row y and the row lists every column, which
// gives kRows + kColumns - 1 entries.
int32_t Crossings::Detect(int x, int y) {
    TGameState& s = c_.State;
    int inRow = 0;
    int inColumn = 0;
    for (int cx = 0; cx < kColumns; ++cx) inRow += s.Field(cx, y).Occupied() ? 1 : 0;
    for (int cy = 0; cy < kRows; ++cy) inColumn += s.Field(x, cy).Occupied() ? 1 : 0;
    const bool fullColumn = inColumn == kRows;
    const bool fullRow = inRow == kColumns;
    s.CrossingCount = 0;
    if (!fullColumn && !fullRow) return CROSSING_NONE;
    const int32_t kind = fullColumn && fullRow ? CROSSING_DOUBLE
                         : fullColumn          ? CROSSING_COLUMN
                                               : CROSSING_ROW;
    // The clock is held only for an actual crossing; End releases it, but only while the phase is
    // still Playing.
    if (c_.LevelClockApplies()) clocks_.HoldLevelClock(true);

    // Each entry keeps the stone number the field holds now, before the removal below empties it,
    // so the animation can still redraw the stone that left.
    auto add = [&s](int cx, int cy) {
        s.CrossingList[s.CrossingCount] = TCrossingEntry{s.Field(cx, cy).StoneId, cx, cy};
        ++s.CrossingCount;
    };
    if (fullColumn) {
        for (int cy = 0; cy < kRows; ++cy)
            if (!(fullRow && cy == y)) add(x, cy);  // a double lists the laid stone once
    }
    if (fullRow) {
        for (int cx = 0; cx < kColumns; ++cx) add(cx, y);
    }

    if (c_.Rules().CrossingsLeaveBoard) {
        const bool clearsMarks = c_.Rules().Goal == LevelGoal::ClearMarkedStones;
        // MarkedStonesLeft drops once for each marked stone in the list, and its mark is cleared
        // with it.
        for (int i = 0; i < s.CrossingCount; ++i) {
            TStone& field = s.Field(s.CrossingList[i].Column, s.CrossingList[i].Row);
            field.Motif = EMPTY_FIELD;  // gone for the rules; the picture stays for now
            if (clearsMarks && field.MarkedStone() == 1) {
                --s.MarkedStonesLeft;
                field.SetMarkedStone(0);
            }
        }
    }
    return kind;
}

// The whole animation state is reset first, so nothing from an earlier crossing carries over. The
// blink form is chosen when the host's stone animation is off. The kind is read from
// State.CrossingKind, not from Detect's return value.
void Crossings::StartAnimation() {
    CrossingAnimation& crossing = c_.Anim.Crossing;
    crossing = CrossingAnimation{};
    crossing.Active = true;
    crossing.Blinking = !c_.Host.StoneAnimationOn();
    crossing.Count = c_.State.CrossingCount;
    for (int i = 0; i < crossing.Count; ++i) {
        // Shine all at once, except along a row, where it runs from left to right.
        crossing.Stones[i].Delay = c_.State.CrossingKind == CROSSING_ROW ? 8 * (i + 1) : 0;
    }
    c_.State.Busy.Crossing = 1;
}

// The crossing cue plays once, on the first tick that no points label holds back, not when the
// animation starts.
void Crossings::Advance() {
    if (c_.Anim.AnyLabelShowing()) return;
    if (!c_.Anim.Crossing.Started) {
        c_.Anim.Crossing.Started = true;
        c_.Cue(sound::Cue::Crossing);
    }
    if (c_.Anim.Crossing.Blinking) {
        AdvanceBlink();
    } else {
        AdvanceStones();
    }
}

void Crossings::AdvanceBlink() {
    CrossingAnimation& crossing = c_.Anim.Crossing;
    const int counter = ++crossing.Counter;
    const bool removing = c_.Rules().CrossingsLeaveBoard;
    // The stones are hidden at counters 9, 29, 49 and 69 and shown again at 19, 39 and 59, so they
    // alternate every 10 ticks and stay hidden after 69.
    if (counter == 9 || counter == 29 || counter == 49 || counter == 69) {
        crossing.StonesShown = false;
        for (int i = 0; i < crossing.Count; ++i) {
            const TCrossingEntry& entry = c_.State.CrossingList[i];
            c_.Host.StoneLeftField(entry.Column, entry.Row);
        }
    } else if (counter == 19 || counter == 39 || counter == 59) {
        crossing.StonesShown = true;
        for (int i = 0; i < crossing.Count; ++i) {
            const TCrossingEntry& entry = c_.State.CrossingList[i];
            c_.Host.StoneShownOnField(entry.Column, entry.Row, entry.StoneId);
        }
    }
    if (counter >= (removing ? kCrossingBlinkEndRemoved : kCrossingBlinkEndKept)) End();
}

// Each stone runs its own phases, Waiting, Shining, then Resting and Flying when crossings remove
// stones, and finally Done. The animation ends on the tick when every stone is Done.
void Crossings::AdvanceStones() {
    CrossingAnimation& crossing = c_.Anim.Crossing;
    ++crossing.Counter;
    const bool removing = c_.Rules().CrossingsLeaveBoard;
    bool allDone = true;
    for (int i = 0; i < crossing.Count; ++i) {
        CrossingStoneAnim& stone = crossing.Stones[i];
        const TCrossingEntry& entry = c_.State.CrossingList[i];
        switch (stone.Phase) {
            case CrossingStonePhase::Waiting:
                if (stone.Delay > 0) --stone.Delay;
                // A Delay of 0 starts shining on this same tick.
                if (stone.Delay == 0) {
                    stone.Phase = CrossingStonePhase::Shining;
                    stone.ShineFrame = 0;
                    stone.ShineDivider = 0;
                }
                break;
            case CrossingStonePhase::Shining:
                // The frame advances every kShineTicksPerFrame ticks; after kShineFrames frames
                // the stone leaves the Shining phase.
                if (++stone.ShineDivider < kShineTicksPerFrame) break;
                stone.ShineDivider = 0;
                if (++stone.ShineFrame < kShineFrames) break;
                if (removing) {
                    // Leave one after another: quickly in a double crossing.
                    stone.Phase = CrossingStonePhase::Resting;
                    // In a row crossing, entry 2 rests 30 ticks; in a double crossing it rests 9.
                    stone.Delay =
                        c_.State.CrossingKind == CROSSING_DOUBLE ? 3 * i + 3 : 10 * i + 10;
                } else {
                    stone.Phase = CrossingStonePhase::Done;
                    c_.Host.FieldChanged(entry.Column, entry.Row);
                }
                break;
            case CrossingStonePhase::Resting:
                // Because of the pre-decrement, a Delay of 3 lets the stone fly on its third
                // Resting tick.
                if (--stone.Delay > 0) break;
                stone.Phase = CrossingStonePhase::Flying;
                stone.FlownTicks = 0;
                c_.Host.StoneLeftField(entry.Column, entry.Row);
                break;
            case CrossingStonePhase::Flying:
                if (++stone.FlownTicks >= FlyOffTicks(entry.Row))
                    stone.Phase = CrossingStonePhase::Done;
                break;
            case CrossingStonePhase::Done:
                break;
        }
        if (stone.Phase != CrossingStonePhase::Done) allDone = false;
    }
    // With an empty list, End runs on the first tick.
    if (allDone) End();
}

// Every listed field is redrawn. When stones leave, StonesOnBoard drops by the list length, which
// counts the laid stone once in a double crossing. When the phase is no longer Playing, the level
// clock stays held and no move is finished.
void Crossings::End() {
    TGameState& s = c_.State;
    c_.Anim.Crossing.Active = false;
    s.Busy.Crossing = 0;
    for (int i = 0; i < s.CrossingCount; ++i)
        c_.Host.FieldChanged(s.CrossingList[i].Column, s.CrossingList[i].Row);
    if (c_.Rules().CrossingsLeaveBoard) s.StonesOnBoard -= s.CrossingCount;
    if (c_.Phase != GamePhase::Playing) return;
    if (c_.LevelClockApplies()) clocks_.HoldLevelClock(false);
    // The count must drop before this call, because the after-move checks start a new board when
    // StonesOnBoard reaches 0.
    flow_.FinishMove();
}

}  // namespace k3::rules
