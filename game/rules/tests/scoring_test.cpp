// Points, speed bonus, credits and the warnings of the panel, per difficulty and mode.
#include <string>
#include <vector>

#include "game/rules/tests/test_support.h"

namespace k3::rules {
namespace {

class ScoringTest : public RulesFixture {
  protected:
    // A board where a red stone laid on (5, 3) has two neighbours; the gauge starts anew.
    void Prepare(int32_t variant, int32_t difficulty, int32_t mode = NORMAL) {
        StartGame(variant, difficulty, mode);
        EmptyBoard();
        Put(4, 3, Normal(1, 1));
        Put(5, 4, Normal(1, 2));
        s.MarkedFieldsLeft = 5;
        s.MarkedStonesLeft = 5;
        Offer(Normal(1, 5));
        // Comes last, so each case starts with the full bonus of 58 and a gauge at zero, whatever
        // the steps above did to them.
        RestartGauge();
    }
    // Sets the full speed bonus of 58 and a zero gauge. The gauge runs in every difficulty except
    // EENVOUDIG, which EenvoudigHasNoGauge confirms.
    void RestartGauge() {
        s.SpeedBonus = 58;
        s.SpeedGauge = 0;
        s.SpeedGaugeTick = 0;
        s.SpeedGaugeRunning = difficulty() != EENVOUDIG;
    }
    int32_t difficulty() const { return s.Difficulty; }
};

TEST_F(ScoringTest, StartCreditsByDifficulty) {
    // Start credits go 40, 30, 20 from EENVOUDIG to MOEILIJK, and the score starts at zero in
    // each.
    for (auto [difficulty, credits] : {std::pair{EENVOUDIG, 40}, {MIDDEL, 30}, {MOEILIJK, 20}}) {
        StartGame(CONTINUE, difficulty);
        EXPECT_EQ(s.Credits, credits);
        EXPECT_EQ(s.Score, 0);
    }
}

struct LayCase {
    std::string name;
    int32_t variant, difficulty, mode;
    // The number of rules ticks between Prepare and the click, which drain the speed bonus.
    int waitTicks;
    int32_t timeLeft;  // -1: as the game set it
    int32_t points;    // added to the score
    int32_t labelPoints, labelBonus;  // what the points label shows (kNoBonus: no bonus)
};
constexpr int32_t kNoBonus = -1;

// The bonus falls one point per seven ticks. After 6 ticks it is still 58 and after 7 ticks it is
// 57. After 70 ticks there have been 10 steps, so 58 - 10 = 48, and with the 20 neighbour points
// that gives the 68 of the MOEILIJK case.
TEST_F(ScoringTest, NeighbourPointsAndSpeedBonus) {
    const std::vector<LayCase> cases = {
        {"EENVOUDIG: neighbours only", CONTINUE, EENVOUDIG, NORMAL, 0, -1, 20, 20, kNoBonus},
        {"MIDDEL at once: 58 extra", CONTINUE, MIDDEL, NORMAL, 0, -1, 78, 20, 58},
        {"MIDDEL after 6 ticks: still 58", CONTINUE, MIDDEL, NORMAL, 6, -1, 78, 20, 58},
        {"MIDDEL after 7 ticks: 57", CONTINUE, MIDDEL, NORMAL, 7, -1, 77, 20, 57},
        {"MOEILIJK after 10 gauge steps", CLASSIC, MOEILIJK, NORMAL, 70, -1, 68, 20, 48},
        {"MIDDEL after 413 ticks: no bonus left", CONTINUE, MIDDEL, NORMAL, 413, -1, 20, 20, 0},
        {"level time over: nothing at all", CONSTRUCT, MIDDEL, NORMAL, 0, 0, 0, 0, kNoBonus},
        {"LIMIT mode also earns the bonus", CONTINUE, MIDDEL, LIMIT, 0, -1, 78, 20, 58},
    };
    for (const LayCase& c : cases) {
        SCOPED_TRACE(c.name);
        Prepare(c.variant, c.difficulty, c.mode);
        // Only the level-time case sets TimeLeft. A value of -1 keeps what StartGame set.
        if (c.timeLeft >= 0) s.TimeLeft = c.timeLeft;
        Ticks(c.waitTicks);
        const int32_t score = s.Score;
        const int32_t credits = s.Credits;
        rules.BoardClick(5, 3);
        // Laying a fitting stone changes the score by the case's points and leaves the credits
        // untouched.
        EXPECT_EQ(s.Score - score, c.points);
        EXPECT_EQ(s.Credits, credits);
        Ticks(30);  // the flight lands and the label starts
        bool labelFound = false;
        // labelFound holds the result for the last active label in the list. The match needs the
        // points and the bonus flag to agree, and it checks the bonus value only when a bonus is
        // expected.
        for (const PointsLabel& label : rules.Animations().Labels) {
            if (!label.Active) continue;
            labelFound = label.Points == c.labelPoints &&
                         label.ShowSpeedBonus == (c.labelBonus != kNoBonus) &&
                         (c.labelBonus == kNoBonus || label.SpeedBonus == c.labelBonus);
        }
        EXPECT_TRUE(labelFound);
        // Runs before the next case's Prepare lays out the board again.
        Settle();
    }
}

// A star on the occupied (4, 3) earns no neighbour points, since LastPoints stays 0. The score
// still rises by the full MIDDEL bonus of 58.
TEST_F(ScoringTest, UsedStarEarnsTheSpeedBonusOnly) {
    Prepare(CONTINUE, MIDDEL);
    Offer(STAR);
    const int32_t score = s.Score;
    rules.BoardClick(4, 3);
    EXPECT_EQ(s.LastPoints, 0);
    EXPECT_EQ(s.Score - score, 58);
}

struct CreditCase {
    std::string name;
    int32_t offered;
    bool giveBack;  // else a click on (8, 6), which is empty and far from every stone
    int32_t change;
    std::vector<int> cues;  // voice on, credits well above 5
    int pauseTicks;         // 0: no give-back pause
};

// Credit changes per case: a wrong click costs 1, a fitting give-back 3, a star give-back 1 and a
// triple star give-back 3. A star on an empty field and a stone that fits nowhere cost nothing.
// Only the fitting give-back pauses for 50 ticks; the others pause for 2, and the wrong clicks do
// not pause.
TEST_F(ScoringTest, CreditsAndCuesOfWrongClicksAndGiveBacks) {
    const std::vector<CreditCase> cases = {
        {"wrong click", Normal(2, 7), false, -1, {33}, 0},
        {"star on an empty field", STAR, false, 0, {31}, 0},
        {"give back a fitting stone", Normal(1, 7), true, -3, {32}, 50},
        {"give back a stone that fits nowhere", 96, true, 0, {}, 2},
        {"give back a star", STAR, true, -1, {8}, 2},
        {"give back a triple star", TRIPLE_STAR, true, -3, {8}, 2},
    };
    for (const CreditCase& c : cases) {
        SCOPED_TRACE(c.name);
        Prepare(CONTINUE, EENVOUDIG);
        EmptyBoard();
        // A single stone on the board, so whether the offered stone fits somewhere depends only on
        // its sides against stone 84.
        Put(4, 3, 84);  // 84 (1, 5, 4, 6) has no GREY side: 96 (2, 3, 5, 1) fits nowhere
        // Cleared so the wrong click gives cue 33 and not cue 30, which the first wrong click
        // after start gives in WrongClickVoiceLines.
        s.ExplainNextError = 0;
        Offer(c.offered);
        const int32_t credits = s.Credits;
        host.ClearLog();
        if (c.giveBack) {
            rules.GiveBack();
        } else {
            rules.BoardClick(8, 6);
        }
        EXPECT_EQ(s.Credits - credits, c.change);
        EXPECT_EQ(host.Cues, c.cues);
        // The pause lasts exactly ReturnDelay ticks. It is still set after pauseTicks - 1 ticks
        // and cleared by the next one.
        EXPECT_EQ(s.Busy.GiveBackPause != 0, c.pauseTicks > 0);
        if (c.pauseTicks > 0) {
            EXPECT_EQ(s.ReturnDelay, c.pauseTicks);
            Ticks(c.pauseTicks - 1);
            EXPECT_TRUE(s.Busy.GiveBackPause);
            Ticks(1);
            EXPECT_FALSE(s.Busy.GiveBackPause);
        }
        Settle();
    }
}

TEST_F(ScoringTest, ClickOnAnOccupiedFieldWithAStoneDoesNothing) {
    Prepare(CONTINUE, MIDDEL);
    host.ClearLog();
    // A full copy of the state, so that the credits and gauge after clicking an occupied field
    // with a normal stone can be compared with those before.
    const TGameState before = s;
    rules.BoardClick(4, 3);
    EXPECT_TRUE(host.Cues.empty());
    EXPECT_EQ(s.Credits, before.Credits);
    EXPECT_FALSE(s.Busy.Any());
    EXPECT_EQ(s.SpeedGaugeRunning, before.SpeedGaugeRunning);
}

// Trace with voice on. The counter goes 0, 1, 2, and the fourth click explains again (cue 30) and
// resets it to 0. With 6 credits and no warning yet, the click gives cue 8 in place of 33. Once
// LowCreditWarned is set, 33 comes back. With voice off the line is 8, preceded by 30 when the
// click explains.
TEST_F(ScoringTest, WrongClickVoiceLines) {
    struct Step {
        bool voice;
        int32_t credits;  // before the click
        bool warned;
        std::vector<int> cues;
        int32_t errorsAfter;
    };
    // The first wrong click after start explains; afterwards every third in a row does.
    const std::vector<Step> steps = {
        {true, 30, false, {30}, 0},     {true, 30, false, {33}, 1}, {true, 30, false, {33}, 2},
        {true, 30, false, {30}, 0},     {true, 6, false, {8}, 1},   {true, 6, true, {33}, 2},
        {false, 30, false, {30, 8}, 0}, {false, 30, false, {8}, 1},
    };
    Prepare(CONTINUE, EENVOUDIG);
    // StartGame leaves ExplainNextError at 1, so the first step explains.
    ASSERT_EQ(s.ExplainNextError, 1);
    Offer(Normal(2, 7));
    for (const Step& step : steps) {
        host.Voice = step.voice;
        s.Credits = step.credits;
        s.LowCreditWarned = step.warned;
        host.ClearLog();
        // (8, 6) is empty and far from the stones, so every step is a wrong click.
        rules.BoardClick(8, 6);
        // The cue of a low-credit panel may follow at the blink's end; look at the click.
        EXPECT_EQ(host.Cues, step.cues);
        EXPECT_EQ(s.ErrorsInRow, step.errorsAfter);
        Settle();
    }
}

// A give-back of a stone that fits somewhere clears the run of wrong clicks from 2 to 0.
TEST_F(ScoringTest, FitFoundByAGiveBackResetsTheWrongClicks) {
    Prepare(CONTINUE, EENVOUDIG);
    s.ErrorsInRow = 2;
    Offer(Normal(1, 7));
    rules.GiveBack();
    EXPECT_EQ(s.ErrorsInRow, 0);
}

// With voice on, cue 32 needs 9 or more credits or a warning already given; with 8 credits and no
// warning the cue is 9. With voice off, even 30 credits give 9.
TEST_F(ScoringTest, GiveBackVoiceLineNeedsCreditsOrTheWarning) {
    struct Case {
        bool voice;
        int32_t credits;  // before the give-back
        bool warned;
        int cue;
    };
    for (const Case& c : {Case{true, 9, false, 32}, Case{true, 8, false, 9},
                          Case{true, 8, true, 32}, Case{false, 30, false, 9}}) {
        Prepare(CONTINUE, EENVOUDIG);
        host.Voice = c.voice;
        s.Credits = c.credits;
        s.LowCreditWarned = c.warned;
        Offer(Normal(1, 7));
        host.ClearLog();
        rules.GiveBack();
        ASSERT_FALSE(host.Cues.empty());
        EXPECT_EQ(host.Cues.front(), c.cue) << c.credits;
        Settle();
    }
}

// During the pause the gauge stops and (5, 3) carries hint mark 1. After Settle, ReturnsInRow goes
// from 3 to 4, the mark is gone, the gauge runs again with the full bonus of 58, and the host
// shows the offered stone.
TEST_F(ScoringTest, GiveBackPauseEndPutsTheStoneBackAndCountsIt) {
    Prepare(CONTINUE, MIDDEL);
    s.ReturnsInRow = 3;
    Offer(Normal(1, 7));
    rules.GiveBack();
    EXPECT_FALSE(s.SpeedGaugeRunning);
    EXPECT_EQ(s.Field(5, 3).HintMark(), 1);
    Settle();
    EXPECT_EQ(s.ReturnsInRow, 4);
    EXPECT_EQ(s.Field(5, 3).HintMark(), 0);
    EXPECT_TRUE(s.SpeedGaugeRunning);
    EXPECT_EQ(s.SpeedBonus, 58);
    EXPECT_TRUE(host.OfferedShown);
}

struct GaugeCase {
    int32_t difficulty;
    int32_t creditChange;
    bool stoneReplaced;
};

// After 412 ticks the gauge reads 58 and no credit has gone. The 413th tick times the stone out.
// MIDDEL only stops the gauge, while MOEILIJK charges one credit, gives the StoneTimedOut cue and
// starts a new gauge.
TEST_F(ScoringTest, StoneTimeOutOnlyInMoeilijk) {
    for (const GaugeCase& c : {GaugeCase{MIDDEL, 0, false}, GaugeCase{MOEILIJK, -1, true}}) {
        SCOPED_TRACE(c.difficulty);
        Prepare(CONTINUE, c.difficulty);
        s.ReturnsInRow = 2;
        host.ClearLog();
        const int32_t credits = s.Credits;
        Ticks(412);
        EXPECT_EQ(s.SpeedGauge, 58);
        EXPECT_EQ(s.Credits, credits);
        Ticks(1);
        EXPECT_EQ(s.Credits - credits, c.creditChange);
        // ReturnsInRow stays at 2 because a timed-out stone does not count as a give-back.
        EXPECT_EQ(s.ReturnsInRow, 2);  // not the player's give-back
        EXPECT_EQ(host.CueCount(sound::Cue::StoneTimedOut), c.stoneReplaced ? 1 : 0);
        // MOEILIJK warns with cue 5 at gauge 46, 48, 50, 52 and 54.
        EXPECT_EQ(host.CueCount(sound::Cue::Click), c.difficulty == MOEILIJK ? 5 : 0);
        // MIDDEL: the gauge stops; MOEILIJK: a new stone, a new gauge.
        EXPECT_EQ(s.SpeedGaugeRunning != 0, c.stoneReplaced);
        if (c.stoneReplaced) {
            EXPECT_EQ(s.SpeedBonus, 58);
        }
    }
}

// Even 500 ticks leave the gauge at zero because it never starts.
TEST_F(ScoringTest, EenvoudigHasNoGauge) {
    Prepare(CONTINUE, EENVOUDIG);
    Ticks(500);
    EXPECT_FALSE(s.SpeedGaugeRunning);
    EXPECT_EQ(s.SpeedGauge, 0);
}

// Two seconds take TimeLeft from 2 to 0 and charge 5 credits with one penalty cue. They also stop
// the level clock and start a give-back pause.
TEST_F(ScoringTest, LevelTimeOutCostsFiveCreditsOnce) {
    Prepare(CONSTRUCT, EENVOUDIG);
    s.TimeLeft = 2;
    const int32_t credits = s.Credits;
    rules.LevelClockSecond();
    rules.LevelClockSecond();
    EXPECT_EQ(s.TimeLeft, 0);
    EXPECT_EQ(s.Credits, credits - 5);
    EXPECT_EQ(host.CueCount(sound::Cue::TimeOutPenalty), 1);
    EXPECT_FALSE(rules.LevelClockRunning());
    EXPECT_TRUE(s.Busy.GiveBackPause);
    const int32_t offered = s.OfferedStone();
    // Settle ends the pause. The clock runs again with the same offered stone.
    Settle();
    EXPECT_TRUE(rules.LevelClockRunning());
    EXPECT_EQ(s.OfferedStone(), offered);  // nothing is put back
    // Five more seconds at zero charge nothing more and do not end the game.
    for (int i = 0; i < 5; ++i) rules.LevelClockSecond();
    EXPECT_EQ(s.TimeLeft, 0);
    EXPECT_EQ(s.Credits, credits - 5);
    EXPECT_EQ(rules.Phase(), GamePhase::Playing);
}

// In the NORMAL cases the bonus is ten times TimeLeft, so 95 gives 950 and 1200 gives 12000. The
// LIMIT case expects 3000 for 2000. Each level end adds one credit, except in MOEILIJK where it
// adds none.
TEST_F(ScoringTest, LevelEndBonusAndCredit) {
    struct Case {
        int32_t mode, difficulty, timeLeft, levelNumber;
        int32_t bonus, creditChange;
    };
    const std::vector<Case> cases = {
        {NORMAL, EENVOUDIG, 95, 0, 950, 1},
        {NORMAL, MIDDEL, 0, 4, 0, 1},
        {NORMAL, MOEILIJK, 1200, 0, 12000, 0},
        {LIMIT, EENVOUDIG, 2000, 2, 3000, 1},
        {NORMAL, MOEILIJK, 1200, 6, 12000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levelNumber);
        StartGame(CONSTRUCT, c.difficulty, c.mode);
        s.TimeLeft = c.timeLeft;
        s.LevelNumber = c.levelNumber;
        const int32_t score = s.Score, credits = s.Credits;
        GameRulesTestAccess::EndLevelNow(rules);
        EXPECT_EQ(s.Score - score, c.bonus);
        EXPECT_EQ(s.Credits - credits, c.creditChange);
        EXPECT_EQ(host.LevelEnds, 1);
        // The host is shown the level number plus one.
        EXPECT_EQ(host.LastLevelEnd.LevelShown, c.levelNumber + 1);
        EXPECT_EQ(host.LastLevelEnd.Bonus, c.bonus);
        EXPECT_FALSE(host.LastLevelEnd.LastRowOfTable);
        EXPECT_FALSE(rules.LevelClockRunning());
        EXPECT_FALSE(rules.PlayingSecondsRunning());
        EXPECT_EQ(host.Cues.back(), sound::CueNumber(sound::Cue::LevelEnd));
        EXPECT_TRUE(rules.InputBlocked());
        // A fresh host, so LevelEnds and the cues count from zero for the next case.
        host = RecordingHost{};
    }
}

// Reporting clamps credits of 120 to 99 and the score to 99999999. At 5 credits, two reports in a
// row give cue 14 once and set LowCreditWarned.
TEST_F(ScoringTest, PanelClampsAndWarnsOnceOfLowCredits) {
    Prepare(CONTINUE, MOEILIJK);
    s.Credits = 120;
    s.Score = 123456789;
    GameRulesTestAccess::ReportPanel(rules);
    EXPECT_EQ(s.Credits, 99);
    EXPECT_EQ(s.Score, 99999999);
    s.Credits = 5;
    host.ClearLog();
    GameRulesTestAccess::ReportPanel(rules);
    GameRulesTestAccess::ReportPanel(rules);
    EXPECT_EQ(host.Cues, std::vector<int>{14});
    EXPECT_EQ(s.LowCreditWarned, 1);
}

// The panel redraw waits for the stone flying from the panel to (5, 3). No change happens in the
// first two ticks, and the third tick redraws once.
TEST_F(ScoringTest, PanelWaitsWhileTheFlyingStoneCoversIt) {
    Prepare(CONTINUE, EENVOUDIG);
    const int draws = host.PanelChanges;
    rules.BoardClick(5, 3);  // the next stone is shown at once, the panel must wait
    EXPECT_EQ(host.PanelChanges, draws);
    // (5, 3) is 7 steps away; the first 3 pass over the panel.
    for (int tick = 1; tick <= 2; ++tick) {
        rules.Tick();
        EXPECT_EQ(host.PanelChanges, draws) << tick;
    }
    rules.Tick();
    EXPECT_EQ(host.PanelChanges, draws + 1);
}

// TimeLeft 31 and two seconds cross the 30-second mark. The TimeRunningOut cue sounds only in
// NORMAL, never in LIMIT.
TEST_F(ScoringTest, ThirtySecondWarningInNormalModeOnly) {
    for (int32_t mode : {NORMAL, LIMIT}) {
        Prepare(CONSTRUCT, EENVOUDIG, mode);
        s.TimeLeft = 31;
        host.ClearLog();
        rules.LevelClockSecond();
        rules.LevelClockSecond();
        EXPECT_EQ(host.CueCount(sound::Cue::TimeRunningOut), mode == NORMAL ? 1 : 0);
    }
}

// Each PlayingSecond adds one. After HaltForPause, a further call leaves the count at 2.
TEST_F(ScoringTest, PlayingSecondsAreCounted) {
    Prepare(CONTINUE, EENVOUDIG);
    rules.PlayingSecond();
    rules.PlayingSecond();
    EXPECT_EQ(s.SecondsPlayed, 2);
    rules.HaltForPause();
    rules.PlayingSecond();  // a late event after the timer stopped
    EXPECT_EQ(s.SecondsPlayed, 2);
}

}  // namespace
}  // namespace k3::rules
