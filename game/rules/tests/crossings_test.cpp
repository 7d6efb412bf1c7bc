// Crossings: detection through the laid stone, their points, removal in CONTINUE and
// CLEAR, and the animation's timing with the stone-animation option off and on.
#include <string>
#include <vector>

#include "game/rules/tests/test_support.h"

namespace k3::rules {
namespace {

constexpr int kX = 3;  // the stone that completes the lines is laid on (3, 7)
constexpr int kY = 7;

class CrossingTest : public RulesFixture {
  protected:
    // Fills column 3 (rows 0..6) and/or row 7 (all but column 3) with red stones and
    // offers a red stone for (3, 7).
    void Prepare(int32_t variant, bool column, bool row, bool animation = false) {
        host.StoneAnimation = animation;
        StartGame(variant);
        EmptyBoard();
        if (column)
            for (int y = 0; y < kY; ++y) Put(kX, y, Normal(1, y + 1));
        if (row)
            for (int x = 0; x < kColumns; ++x)
                if (x != kX) Put(x, kY, Normal(1, x % 12 + 1));
        if (!column) Put(kX, kY - 1, Normal(1, 9));  // a neighbour for the laid stone
        s.MarkedFieldsLeft = 5;                      // keep a CONSTRUCT level running
        Offer(Normal(1, 12));
    }
    // Ticks until the crossing animation is over; returns the ticks it took from the click.
    int RunCrossing() {
        int ticks = 0;
        while ((s.Busy.StoneFlying || s.Busy.Crossing) && ticks < 2000) {
            rules.Tick();
            ++ticks;
        }
        return ticks;
    }
};

struct KindCase {
    std::string name;
    bool column, row;
    int32_t kind, entries, points;
};

TEST_F(CrossingTest, KindsListsAndPoints) {
    const std::vector<KindCase> cases = {
        {"column only", true, false, CROSSING_COLUMN, 8, 200},
        {"row only", false, true, CROSSING_ROW, 12, 300},
        {"column and row", true, true, CROSSING_DOUBLE, 19, 800},
        {"neither", false, false, CROSSING_NONE, 0, 10},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.name);
        Prepare(CONSTRUCT, c.column, c.row);
        const int32_t score = s.Score;
        rules.BoardClick(kX, kY);
        EXPECT_EQ(s.CrossingKind, c.kind);
        EXPECT_EQ(s.CrossingCount, c.entries);
        EXPECT_EQ(s.LastPoints, c.points);
        EXPECT_EQ(s.Score - score, c.points);  // EENVOUDIG: no speed bonus
        int laidStoneEntries = 0;
        for (int i = 0; i < s.CrossingCount; ++i) {
            const TCrossingEntry& e = s.CrossingList[i];
            EXPECT_EQ(e.StoneId, s.Field(e.Column, e.Row).StoneId);
            if (e.Column == kX && e.Row == kY) ++laidStoneEntries;
        }
        if (c.kind != CROSSING_NONE) {
            EXPECT_EQ(laidStoneEntries, 1);
        }
        RunCrossing();
    }
}

TEST_F(CrossingTest, DoubleListsTheColumnWithoutTheRowThenTheRow) {
    Prepare(CONSTRUCT, true, true);
    rules.BoardClick(kX, kY);
    ASSERT_EQ(s.CrossingCount, 19);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(s.CrossingList[i].Column, kX);
        EXPECT_EQ(s.CrossingList[i].Row, i);
    }
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(s.CrossingList[7 + i].Column, i);
        EXPECT_EQ(s.CrossingList[7 + i].Row, kY);
    }
}

struct RemovalCase {
    int32_t variant;
    bool removed;
};

TEST_F(CrossingTest, ContinueAndClearTakeTheLineOffTheBoard) {
    for (const RemovalCase& c : {RemovalCase{CONTINUE, true}, RemovalCase{CLEAR, true},
                                 RemovalCase{CONSTRUCT, false}, RemovalCase{CLASSIC, false}}) {
        SCOPED_TRACE(c.variant);
        Prepare(c.variant, true, false);
        Put(9, 0, Normal(2, 2));  // keeps the board from running empty
        const int before = s.StonesOnBoard;
        rules.BoardClick(kX, kY);
        // Gone for the rules at once, counted off only when the animation has ended.
        EXPECT_EQ(s.Field(kX, 0).Occupied(), !c.removed);
        EXPECT_EQ(s.StonesOnBoard, before + 1);
        RunCrossing();
        EXPECT_EQ(s.StonesOnBoard, c.removed ? before - 7 : before + 1);
        EXPECT_EQ(OccupiedFields(), s.StonesOnBoard);
    }
}

TEST_F(CrossingTest, ClearCountsOffTheMarkedStonesOfTheCrossing) {
    Prepare(CLEAR, true, false);
    EmptyBoard();
    for (int y = 0; y < kY; ++y) Put(kX, y, Normal(1, y + 1), /*markedStone=*/y < 3);
    Put(9, 0, Normal(2, 2), /*markedStone=*/true);
    ASSERT_EQ(s.MarkedStonesLeft, 4);
    rules.BoardClick(kX, kY);
    EXPECT_EQ(s.MarkedStonesLeft, 1);
    EXPECT_EQ(s.Field(kX, 0).MarkedStone(), 0);
    RunCrossing();
    EXPECT_EQ(rules.Phase(), GamePhase::Playing);
}

TEST_F(CrossingTest, LastMarkedStonesGoneEndsTheLevelAfterTheAnimation) {
    Prepare(CLEAR, true, false);
    EmptyBoard();
    for (int y = 0; y < kY; ++y) Put(kX, y, Normal(1, y + 1), /*markedStone=*/true);
    rules.BoardClick(kX, kY);
    EXPECT_EQ(rules.Phase(), GamePhase::Playing);
    RunCrossing();
    // The crossing emptied the board (a fresh start, no joker in CLEAR) and ended the level.
    EXPECT_EQ(rules.Phase(), GamePhase::LevelEnd);
    EXPECT_EQ(s.StonesOnBoard, 0);
    EXPECT_EQ(host.LevelEnds, 1);
}

TEST_F(CrossingTest, NoPointsAfterTheLevelTimeButTheLineStillGoes) {
    Prepare(CLEAR, true, false);
    Put(9, 0, Normal(2, 2), true);
    s.TimeLeft = 0;
    const int32_t score = s.Score;
    rules.BoardClick(kX, kY);
    EXPECT_EQ(s.CrossingKind, CROSSING_COLUMN);
    EXPECT_EQ(s.LastPoints, 0);
    EXPECT_EQ(s.Score, score);
    EXPECT_FALSE(s.Field(kX, 3).Occupied());
}

TEST_F(CrossingTest, BlinkingWaitsForTheLabelThenRunsItsCount) {
    struct Case {
        int32_t variant;
        int endTick;
    };
    // Landing on tick 1 starts a label of 55 ticks, which ends on tick 56; the count
    // starts on tick 57 and ends at 71 (stones removed) or 61 (stones stay).
    for (const Case& c : {Case{CONTINUE, 56 + 71}, Case{CONSTRUCT, 56 + 61}}) {
        SCOPED_TRACE(c.variant);
        Prepare(c.variant, true, false);
        Put(9, 0, Normal(2, 2));
        rules.BoardClick(kX, kY);
        host.ClearLog();
        int tick = 0;
        int cue3Tick = 0;
        bool hiddenAt65 = false, shownAt75 = false;
        while ((s.Busy.StoneFlying || s.Busy.Crossing) && tick < 1000) {
            rules.Tick();
            ++tick;
            if (cue3Tick == 0 && !host.Cues.empty() && host.Cues.back() == 3) cue3Tick = tick;
            if (tick == 56 + 9) hiddenAt65 = !rules.Animations().Crossing.StonesShown;
            if (tick == 56 + 19) shownAt75 = rules.Animations().Crossing.StonesShown;
        }
        EXPECT_EQ(tick, c.endTick);
        EXPECT_EQ(cue3Tick, 57);
        EXPECT_TRUE(hiddenAt65);
        EXPECT_TRUE(shownAt75);
    }
}

TEST_F(CrossingTest, LevelClockStandsStillDuringTheAnimation) {
    Prepare(CONSTRUCT, true, false);
    ASSERT_TRUE(rules.LevelClockRunning());
    rules.BoardClick(kX, kY);
    EXPECT_FALSE(rules.LevelClockRunning());
    RunCrossing();
    EXPECT_TRUE(rules.LevelClockRunning());
}

TEST_F(CrossingTest, AnimatedStonesShineThenLeaveOneAfterAnother) {
    Prepare(CONTINUE, true, false, /*animation=*/true);
    Put(9, 0, Normal(2, 2));
    rules.BoardClick(kX, kY);
    std::vector<int> leftAt(8, -1);
    int tick = 0;
    while ((s.Busy.StoneFlying || s.Busy.Crossing) && tick < 2000) {
        rules.Tick();
        ++tick;
        const CrossingAnimation& crossing = rules.Animations().Crossing;
        for (int i = 0; i < 8; ++i)
            if (leftAt[i] < 0 && crossing.Stones[i].Phase == CrossingStonePhase::Flying)
                leftAt[i] = tick;
    }
    EXPECT_LT(tick, 2000);
    for (int i = 1; i < 8; ++i) EXPECT_EQ(leftAt[i] - leftAt[i - 1], 10) << i;
    EXPECT_EQ(s.StonesOnBoard, 1);  // only (9, 0) is left

    // In CONSTRUCT the stones only shine and stay.
    Prepare(CONSTRUCT, true, false, /*animation=*/true);
    rules.BoardClick(kX, kY);
    bool flew = false;
    tick = 0;
    while ((s.Busy.StoneFlying || s.Busy.Crossing) && tick < 2000) {
        rules.Tick();
        ++tick;
        for (const CrossingStoneAnim& stone : rules.Animations().Crossing.Stones)
            flew = flew || stone.Phase == CrossingStonePhase::Flying;
    }
    EXPECT_FALSE(flew);
    EXPECT_TRUE(s.Field(kX, 0).Occupied());
}

}  // namespace
}  // namespace k3::rules
