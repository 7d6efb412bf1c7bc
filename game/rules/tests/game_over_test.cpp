// Every way a game ends, with the kind of end reported, and what the end does to timers,
// the save-slot tie and the highscore entry.
#include <string>
#include <vector>

#include "game/rules/tests/test_support.h"

namespace k3::rules {
namespace {

constexpr GameOverKind kNoCredits = GameOverKind::NoCredits;
constexpr GameOverKind kAllLaid = GameOverKind::AllStonesLaid;
constexpr GameOverKind kTimeUp = GameOverKind::TimeUp;

class GameOverTest : public RulesFixture {
  protected:
    // The game has ended exactly once as `kind`; the end's own effects are done.
    void ExpectEnded(GameOverKind kind) {
        EXPECT_EQ(rules.Phase(), GamePhase::GameOver);
        EXPECT_EQ(host.GameOvers, 1);
        EXPECT_EQ(host.LastGameOver, kind);
        EXPECT_EQ(rules.LastGameOver(), kind);
        EXPECT_TRUE(host.GameEndingReported);
        EXPECT_FALSE(rules.LevelClockRunning());
        EXPECT_FALSE(rules.PlayingSecondsRunning());
        EXPECT_FALSE(s.SpeedGaugeRunning);
        EXPECT_TRUE(rules.InputBlocked());
        EXPECT_EQ(rules.Slots().TiedSlot(), kNoTiedSlot);
        ASSERT_GE(host.Cues.size(), 2u);
        EXPECT_EQ(host.Cues[host.Cues.size() - 2], sound::CueNumber(sound::Cue::MenuLoop));
        EXPECT_EQ(host.Cues.back(), sound::CueNumber(sound::Cue::GameOver));
    }
    void TieToASlot() {
        k3::records::SaveSlotWords slot{};
        rules.Slots().StoreIntoSlot(4, slot, 45000.0, MenuSelection{});
        ASSERT_EQ(rules.Slots().TiedSlot(), 4);
    }
    // Puts a joker beside (5, 4) so that a classic board has room for a stone.
    void PrepareLastClassicStone(int32_t credits, int32_t mode) {
        StartGame(CLASSIC, EENVOUDIG, mode);
        s.StockPos = 71;
        s.Credits = credits;
        Offer(Normal(1, 1));
        TieToASlot();
        host.ClearLog();
    }
};

TEST_F(GameOverTest, WrongClickBelowZeroEndsWhenTheBlinkEnds) {
    StartGame(CONTINUE);
    TieToASlot();
    s.Credits = 0;
    Offer(Normal(1, 1));
    rules.BoardClick(0, 0);
    EXPECT_EQ(s.Credits, -1);
    Ticks(44);
    EXPECT_EQ(rules.Phase(), GamePhase::Playing);
    Ticks(1);
    ExpectEnded(kNoCredits);
}

TEST_F(GameOverTest, GiveBackBelowZeroEndsWhenThePauseEnds) {
    StartGame(CONTINUE);
    s.Credits = 2;
    Offer(Normal(1, 1));  // fits beside the joker: 3 credits
    rules.GiveBack();
    Ticks(49);
    EXPECT_EQ(rules.Phase(), GamePhase::Playing);
    Ticks(1);
    ExpectEnded(kNoCredits);
    // Nothing was put back and no board started after the end.
    EXPECT_FALSE(rules.LevelClockRunning());
}

TEST_F(GameOverTest, StoneTimeOutBelowZeroInMoeilijk) {
    StartGame(CONTINUE, MOEILIJK);
    s.Credits = 0;
    s.SpeedGauge = 0;
    s.SpeedGaugeTick = 0;
    s.SpeedGaugeRunning = 1;
    Ticks(412);
    EXPECT_EQ(rules.Phase(), GamePhase::Playing);
    Ticks(1);
    EXPECT_EQ(s.Credits, -1);
    EXPECT_EQ(host.LastGameOver, kNoCredits);
    EXPECT_EQ(host.GameOvers, 1);
}

TEST_F(GameOverTest, LevelTimeOutBelowZeroEndsAfterItsPause) {
    StartGame(CLEAR);
    s.Credits = 4;
    s.TimeLeft = 1;
    rules.LevelClockSecond();
    EXPECT_EQ(s.Credits, -1);
    EXPECT_EQ(rules.Phase(), GamePhase::Playing);
    Ticks(2);
    ExpectEnded(kNoCredits);
}

TEST_F(GameOverTest, LimitTimeUpEndsEvenWithCreditsLeft) {
    for (int32_t variant : {CONSTRUCT, CONTINUE, CLEAR, CLASSIC}) {
        SCOPED_TRACE(variant);
        host = RecordingHost{};
        StartGame(variant, MIDDEL, LIMIT);
        EXPECT_EQ(s.TimeLeft, 2700);
        EXPECT_TRUE(rules.LevelClockRunning());
        s.TimeLeft = 2;
        rules.LevelClockSecond();
        EXPECT_EQ(rules.Phase(), GamePhase::Playing);
        rules.LevelClockSecond();
        ExpectEnded(kTimeUp);
        EXPECT_EQ(s.Credits, 30);
    }
}

TEST_F(GameOverTest, ClassicEndsWhenAllStockStonesAreLaid) {
    struct Case {
        int32_t credits, mode;
        GameOverKind kind;
    };
    const Case cases[] = {
        {5, NORMAL, kAllLaid},
        {0, NORMAL, kNoCredits},  // exactly 0 credits left
        {5, LIMIT, kAllLaid},
    };
    for (const Case& c : cases) {
        host = RecordingHost{};
        PrepareLastClassicStone(c.credits, c.mode);
        rules.BoardClick(4, 4);
        EXPECT_EQ(s.StockPos, 72);
        ExpectEnded(c.kind);
    }
}

TEST_F(GameOverTest, ClassicLastStoneGivenBackBringsASurpriseAndKeepsTheStock) {
    StartGame(CLASSIC);
    s.StockPos = 71;
    s.StonesOnBoard = 30;  // the count only steers the choice here
    Offer(Normal(6, 6));
    const auto stock = s.Stock;
    rules.GiveBack();
    Settle();
    EXPECT_EQ(s.Stock, stock);
    EXPECT_GE(s.CurrentStone, STAR);
    EXPECT_EQ(rules.Phase(), GamePhase::Playing);
}

TEST_F(GameOverTest, LimitTimeRunningOutDuringABlinkEndsTheGameOnce) {
    StartGame(CONTINUE, EENVOUDIG, LIMIT);
    s.Credits = 0;
    Offer(Normal(1, 1));
    rules.BoardClick(0, 0);  // credits -1; the game would end with the blink
    s.TimeLeft = 1;
    rules.LevelClockSecond();  // the clock runs out first
    EXPECT_EQ(host.GameOvers, 1);
    EXPECT_EQ(host.LastGameOver, kTimeUp);
    Settle();
    EXPECT_EQ(host.GameOvers, 1);
    EXPECT_EQ(rules.Phase(), GamePhase::GameOver);
}

// The level time runs out on the frame on which a star takes the last marked stone: the
// level ends behind the time-out's pause, and the pause's credit check still decides.
// Credits below 0 end the game even though the level-end box is already up.
TEST_F(GameOverTest, LevelTimeOutPauseBehindALevelEndChecksTheCredits) {
    struct Case {
        int32_t Difficulty;
        int32_t Credits;  // before the time-out's -5 and the level's +1 (not in MOEILIJK)
        GamePhase After;
        int32_t CreditsAfter;
    };
    const Case cases[] = {
        {MIDDEL, 40, GamePhase::LevelEnd, 36},
        {MIDDEL, 4, GamePhase::LevelEnd, 0},
        {MIDDEL, 2, GamePhase::GameOver, -2},
        {MOEILIJK, 4, GamePhase::GameOver, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Difficulty) + " with " + std::to_string(c.Credits));
        host = RecordingHost{};
        StartGame(CLEAR, c.Difficulty);
        EmptyBoard();
        Put(3, 3, Normal(1, 1), /*markedStone=*/true);
        s.Credits = c.Credits;
        s.TimeLeft = 1;
        Offer(STAR);
        rules.BoardClick(3, 3);    // the only stone, and the last marked one
        Ticks(40);                 // the star ends on the next tick, the level with it
        rules.LevelClockSecond();  // the level time runs out just before: a pause of 2 ticks
        EXPECT_TRUE(s.Busy.GiveBackPause);
        Ticks(1);
        ASSERT_EQ(rules.Phase(), GamePhase::LevelEnd);
        EXPECT_EQ(host.LevelEnds, 1);
        Settle();
        EXPECT_EQ(rules.Phase(), c.After);
        EXPECT_EQ(s.Credits, c.CreditsAfter);
        EXPECT_FALSE(rules.LevelClockRunning());
        if (c.After == GamePhase::GameOver) {
            ExpectEnded(kNoCredits);
        } else {
            EXPECT_EQ(host.GameOvers, 0);
        }
    }
}

TEST_F(GameOverTest, BoxClosedAsksForTheHighscoreOnce) {
    StartGame(CONTINUE);
    s.Credits = 0;
    Offer(Normal(1, 1));
    rules.BoardClick(0, 0);
    Settle();
    rules.GameOverBoxClosed();
    rules.GameOverBoxClosed();
    EXPECT_EQ(host.HighscoreEntries, 1);
    EXPECT_EQ(rules.Phase(), GamePhase::NoGame);
    rules.BoardClick(5, 3);  // no game: ignored
    EXPECT_FALSE(s.Field(5, 3).Occupied());
}

}  // namespace
}  // namespace k3::rules
