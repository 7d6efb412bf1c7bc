// The level clock against the moves that run while it ticks: the level time-out ending
// inside a star's animation, the once-per-level penalty, and the part of a second that a
// give-back or a crossing must not give back to the player.
#include "game/rules/test_state.h"
#include "game/rules/autoplay/autoplay.h"
#include "game/rules/tests/test_support.h"

namespace k3::rules {
namespace {

class LevelClockTest : public RulesFixture {
  protected:
    // A CONSTRUCT game whose only laid stone is the starting joker, with a star offered.
    void StarOnTheStartingJoker(int32_t timeLeft) {
        StartGame(CONSTRUCT);
        ASSERT_EQ(s.StonesOnBoard, 1);
        ASSERT_EQ(OccupiedFields(), 1);
        s.TimeLeft = timeLeft;
        Offer(STAR);
        rules.BoardClick(s.StartX, s.StartY);
        ASSERT_TRUE(s.Busy.SingleStar);
    }
    void ExpectBoardConsistent() {
        EXPECT_EQ(s.StonesOnBoard, OccupiedFields());
        EXPECT_GE(s.StonesOnBoard, 1) << "a board without stones can never be played";
    }
};

// The time-out's pause ends inside the star animation on the last stone: the board is
// started once, by the star's own after-move checks, and its joker stays.
TEST_F(LevelClockTest, TimeOutDuringStarOnTheLastStoneStartsOneBoard) {
    StarOnTheStartingJoker(1);
    const int32_t credits = s.Credits;
    Ticks(5);
    rules.LevelClockSecond();
    EXPECT_EQ(s.TimeLeft, 0);
    EXPECT_EQ(s.Credits, credits - 5);
    Settle();
    ExpectBoardConsistent();
    EXPECT_TRUE(s.Field(s.StartX, s.StartY).Occupied());
    EXPECT_FALSE(rules.InputBlocked());
    // The clock goes on at 0 without a second penalty.
    for (int i = 0; i < 5; ++i) rules.LevelClockSecond();
    EXPECT_EQ(s.Credits, credits - 5);
}

// A star that empties the board after the time-out starts a new board, not a new level:
// the penalty of this level has been taken.
TEST_F(LevelClockTest, BoardStartedAfterTheTimeOutTakesNoSecondPenalty) {
    StartGame(CONSTRUCT);
    s.TimeLeft = 1;
    const int32_t credits = s.Credits;
    rules.LevelClockSecond();
    Settle();
    ASSERT_EQ(s.Credits, credits - 5);
    Offer(STAR);
    rules.BoardClick(s.StartX, s.StartY);
    Settle();
    ExpectBoardConsistent();
    for (int i = 0; i < 5; ++i) rules.LevelClockSecond();
    EXPECT_EQ(s.Credits, credits - 5);
}

TEST_F(LevelClockTest, NextLevelCanBeChargedAgain) {
    StartGame(CONSTRUCT);
    s.TimeLeft = 1;
    rules.LevelClockSecond();
    Settle();
    GameRulesTestAccess::EndLevelNow(rules);
    Settle();
    rules.AdvanceToNextLevel();
    Settle();
    const int32_t credits = s.Credits;
    s.TimeLeft = 1;
    rules.LevelClockSecond();
    EXPECT_EQ(s.Credits, credits - 5);
}

// A game put aside by the boss key, or saved, after its level time ran out comes back
// without owing the penalty a second time.
TEST_F(LevelClockTest, GameBroughtBackAtZeroTimeTakesNoSecondPenalty) {
    enum class Road { BossKey, SaveSlot };
    for (const Road road : {Road::BossKey, Road::SaveSlot}) {
        SCOPED_TRACE(road == Road::BossKey ? "boss key" : "save slot");
        StartGame(CONSTRUCT);
        s.TimeLeft = 1;
        rules.LevelClockSecond();
        Settle();
        const int32_t credits = s.Credits;
        k3::records::SaveSlotWords slot{};
        RecordingHost otherHost;
        GameRules resumed(otherHost, random);
        if (road == Road::BossKey) {
            ASSERT_TRUE(rules.Slots().PutAsideForBossKey(slot, 45000.0, MenuSelection{}));
            ASSERT_TRUE(resumed.Slots().ResumeFromBossSlot(slot, nullptr));
        } else {
            rules.Slots().StoreIntoSlot(2, slot, 45000.0, MenuSelection{});
            ASSERT_EQ(resumed.Slots().LoadFromSlot(2, slot, nullptr), SlotLoadResult::Loaded);
            resumed.ResumeGameScreen();
        }
        for (int i = 0; i < 3; ++i) resumed.LevelClockSecond();
        EXPECT_EQ(resumed.State().Credits, credits);
        EXPECT_EQ(otherHost.CueCount(sound::Cue::TimeOutPenalty), 0);
    }
}

// Give-backs of a star every 55 frame ticks (880 ms): with each one restarting a full
// second the LIMIT clock would never run; held and released it runs whenever no
// give-back pause holds it.
TEST(LevelClockHoldTest, GiveBacksDoNotStopTheClock) {
    AutoplayOptions options;
    options.Variant = CONSTRUCT;
    options.PlayMode = LIMIT;
    HeadlessSession session(options);
    session.Start();
    TGameState& s = k3::rules::RulesTestState::Of(session.Rules());
    while (session.Rules().InputBlocked()) session.TickOnce();
    const int32_t start = s.TimeLeft;
    const int64_t startMs = session.ElapsedMs();
    for (int round = 0; round < 60; ++round) {
        for (int t = 0; t < 53; ++t) session.TickOnce();
        s.Credits = 40;
        s.CurrentStone = STAR;
        session.Rules().GiveBack();
        while (session.Rules().InputBlocked()) session.TickOnce();
    }
    const int64_t seconds = (session.ElapsedMs() - startMs) / 1000;
    // The clock stands for 2 ticks of every 55; about 50 of the 52 seconds are counted.
    EXPECT_GE(start - s.TimeLeft, seconds - 4);
    EXPECT_LE(start - s.TimeLeft, seconds);
}

}  // namespace
}  // namespace k3::rules
