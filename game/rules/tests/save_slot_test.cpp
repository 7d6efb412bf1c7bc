// Save slots: the words a game is stored in, loading them back, damaged slots, and the
// boss-key slot with its tie, play mode and time.
#include <cstring>
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "game/rules/test_state.h"
#include "game/rules/tests/test_support.h"

namespace k3::rules {
namespace {
namespace w = k3::records::slot_word;
using k3::records::SaveSlotWords;

// Fixture for save slots; PlayABit gives each test a game whose stored words differ from a fresh
// one.
class SaveSlotTest : public RulesFixture {
  protected:
    // A game with some history: stones laid, a give-back, seconds played.
    void PlayABit(int32_t variant = CONSTRUCT, int32_t mode = NORMAL) {
        // Each of the three rounds scans columns, then rows, for the first field where FitTest
        // accepts the offered stone, and clicks it; when nothing fits, no stone is laid but the
        // round still settles.
        StartGame(variant, MIDDEL, mode);
        for (int i = 0; i < 3; ++i) {
            const int32_t stone = s.OfferedStone();
            bool laid = false;
            for (int x = 0; x < kColumns && !laid; ++x)
                for (int y = 0; y < kRows && !laid; ++y)
                    if (rules.FitTest(x, y, stone)) {
                        rules.BoardClick(x, y);
                        laid = true;
                    }
            Settle();
        }
        // Fixed seconds, so the stored PlayingSeconds is 100 + 23 = 123, as the tests below
        // expect.
        s.SecondsPlayed = 100;
        s.EarlierSeconds = 23;
        s.ReturnsInRow = 2;
    }
};

TEST_F(SaveSlotTest, StoredWordsFollowTheSlotLayout) {
    PlayABit(CLEAR);
    s.Field(2, 5).SetHintMark(1);
    SaveSlotWords slot{};
    // Every word is preset to -7, so a word the store leaves alone still reads -7, as BossTie does
    // at the end.
    slot.fill(-7);
    const int32_t saveCount = s.SaveCount;
    // Storing raises SaveCount by one and ties the running game to slot 3.
    rules.Slots().StoreIntoSlot(3, slot, 45123.5, MenuSelection{CONTINUE, MOEILIJK});
    EXPECT_EQ(s.SaveCount, saveCount + 1);
    EXPECT_EQ(rules.Slots().TiedSlot(), 3);
    EXPECT_EQ(slot[w::ReturnsInRow], 2);
    EXPECT_EQ(slot[w::MenuVariant], CONTINUE);
    EXPECT_EQ(slot[w::MenuDifficulty], MOEILIJK);
    EXPECT_EQ(slot[w::CurrentStone], s.CurrentStone);
    EXPECT_EQ(slot[w::Variant], CLEAR);
    EXPECT_EQ(slot[w::Difficulty], MIDDEL);
    EXPECT_EQ(slot[w::StonesOnBoard], s.StonesOnBoard);
    EXPECT_EQ(slot[w::MarkedStonesLeft], s.MarkedStonesLeft);
    EXPECT_EQ(slot[w::TimeLeft], s.TimeLeft);
    EXPECT_EQ(slot[w::Score], s.Score);
    EXPECT_EQ(slot[w::Credits], s.Credits);
    EXPECT_EQ(slot[w::StockPos], s.StockPos);
    EXPECT_EQ(slot[w::LevelIndex], 0);
    double savedAt = 0;
    // The double SavedAt is spread over two words, low 32 bits first; they are joined and copied
    // back bit for bit.
    uint64_t bits = static_cast<uint32_t>(slot[w::SavedAt]) |
                    (static_cast<uint64_t>(static_cast<uint32_t>(slot[w::SavedAt + 1])) << 32);
    std::memcpy(&savedAt, &bits, sizeof savedAt);
    EXPECT_EQ(savedAt, 45123.5);
    for (int i = 0; i < kStockSize; ++i) EXPECT_EQ(slot[w::Stock + i], s.Stock[i]);
    // Field (2, 5) is record 2 * 8 + 5, with its flag bytes.
    const int base = w::Board + (2 * 8 + 5) * w::BoardRecordWords;
    EXPECT_EQ(slot[base + 0], s.Field(2, 5).StoneId);
    EXPECT_EQ(slot[base + 1], s.Field(2, 5).Motif);
    EXPECT_EQ(slot[base + 6], s.Field(2, 5).Flags);
    // The low byte of the flags word holds the hint mark set to 1 above.
    EXPECT_EQ(slot[base + 6] & 0xFF, 1);
    const int marked = w::Board + (4 * 8 + 3) * w::BoardRecordWords;  // (4, 3): a marked stone
    // (4, 3) holds one of CLEAR row 0's marked stones, and its marked-stone flag sits in the byte
    // above the hint mark.
    EXPECT_EQ(slot[marked + 6] >> 8, s.Field(4, 3).MarkedStone());
    EXPECT_EQ(slot[w::PlayingSeconds], 123);
    // LevelShown is 1 + LevelNumber in CONSTRUCT and CLEAR, and this game is still at level 0.
    EXPECT_EQ(slot[w::LevelShown], 1);
    EXPECT_EQ(slot[w::SaveCount], saveCount + 1);
    EXPECT_EQ(slot[w::BossTie], -7);  // not used in the player's slots
}

// Stored seconds are SecondsPlayed + EarlierSeconds up to 12600000: CONSTRUCT 10 + 12599990 is
// exactly the limit and is kept, CLEAR's 12600001 is past it and is stored as 0. CONTINUE and
// CLASSIC store LevelShown as -1.
TEST_F(SaveSlotTest, LevelShownAndSecondsLimit) {
    struct Case {
        int32_t variant;
        int32_t secondsPlayed, earlier;
        int32_t levelShown, seconds;
    };
    const Case cases[] = {
        {CONSTRUCT, 10, 12599990, 1 + 3, 12600000},
        {CLEAR, 11, 12599990, 1 + 3, 0},
        {CONTINUE, 5, 5, -1, 10},
        {CLASSIC, 0, 0, -1, 0},
    };
    for (const Case& c : cases) {
        StartGame(c.variant);
        s.LevelNumber = 3;
        s.SecondsPlayed = c.secondsPlayed;
        s.EarlierSeconds = c.earlier;
        SaveSlotWords slot{};
        rules.Slots().StoreIntoSlot(0, slot, 1.0, MenuSelection{});
        EXPECT_EQ(slot[w::LevelShown], c.levelShown);
        EXPECT_EQ(slot[w::PlayingSeconds], c.seconds);
    }
}

TEST_F(SaveSlotTest, LoadBringsTheGameBackInNormalMode) {
    PlayABit(CONSTRUCT, LIMIT);
    SaveSlotWords slot{};
    rules.Slots().StoreIntoSlot(6, slot, 45000.25, MenuSelection{CLASSIC, MIDDEL});
    // A copy taken before loading, so the loaded state can be compared with the stored one.
    const TGameState saved = s;

    RecordingHost otherHost;
    ScriptedRandom otherRandom;
    GameRules other(otherHost, otherRandom);
    MenuSelection menu;
    // A second GameRules with its own host and random shows the slot alone carries the game.
    ASSERT_EQ(other.Slots().LoadFromSlot(6, slot, &menu), SlotLoadResult::Loaded);
    const TGameState& loaded = other.State();
    EXPECT_EQ(menu.Variant, CLASSIC);
    EXPECT_EQ(menu.Difficulty, MIDDEL);
    EXPECT_EQ(loaded.Board, saved.Board);
    EXPECT_EQ(loaded.Stock, saved.Stock);
    EXPECT_EQ(loaded.StockPos, saved.StockPos);
    EXPECT_EQ(loaded.CurrentStone, saved.CurrentStone);
    EXPECT_EQ(loaded.PreviousStone, saved.PreviousStone);
    EXPECT_EQ(loaded.ReturnsInRow, saved.ReturnsInRow);
    EXPECT_EQ(loaded.Score, saved.Score);
    EXPECT_EQ(loaded.Credits, saved.Credits);
    EXPECT_EQ(loaded.TimeLeft, saved.TimeLeft);
    EXPECT_EQ(loaded.StonesOnBoard, saved.StonesOnBoard);
    EXPECT_EQ(loaded.MarkedFieldsLeft, saved.MarkedFieldsLeft);
    EXPECT_EQ(loaded.LevelNumber, saved.LevelNumber);
    EXPECT_EQ(loaded.LevelIndex, saved.LevelIndex);
    EXPECT_EQ(loaded.SaveCount, saved.SaveCount);
    // The played seconds fold into EarlierSeconds, 100 + 23, and the new session's count starts at
    // 0.
    EXPECT_EQ(loaded.EarlierSeconds, 123);
    EXPECT_EQ(loaded.SecondsPlayed, 0);
    EXPECT_EQ(loaded.PlayMode, NORMAL);  // a LIMIT game comes back as a normal one
    EXPECT_EQ(other.Slots().TiedSlot(), 6);

    // The clocks run and input opens only after ResumeGameScreen.
    other.ResumeGameScreen();
    EXPECT_FALSE(other.InputBlocked());
    EXPECT_TRUE(other.LevelClockRunning());
    EXPECT_TRUE(other.PlayingSecondsRunning());
    EXPECT_EQ(otherHost.Resumes, 1);  // the whole screen, offered stone included, anew
}

TEST_F(SaveSlotTest, NegativeCreditsLoadAsZero) {
    PlayABit(CONTINUE);
    // Negative credits are stored as they are and clamped to 0 on loading; a case below shows -5
    // still loads.
    s.Credits = -2;
    SaveSlotWords slot{};
    rules.Slots().StoreIntoSlot(0, slot, 1.0, MenuSelection{});
    ASSERT_EQ(rules.Slots().LoadFromSlot(0, slot, nullptr), SlotLoadResult::Loaded);
    EXPECT_EQ(s.Credits, 0);
}

// Each case changes one word of a good slot. An empty or damaged slot must leave the running game
// untouched and tie no slot.
TEST_F(SaveSlotTest, EmptyAndDamagedSlotsChangeNothing) {
    PlayABit(CONSTRUCT);
    SaveSlotWords good{};
    rules.Slots().StoreIntoSlot(1, good, 1.0, MenuSelection{});
    struct Case {
        std::string name;
        int word;
        int32_t value;
        SlotLoadResult result;
    };
    // The first board record, whose first word is the stone number and whose next word is the
    // motif.
    const int firstField = w::Board;
    const std::vector<Case> cases = {
        {"empty slot", w::Variant, 0, SlotLoadResult::Empty},
        {"unknown variant", w::Variant, 5, SlotLoadResult::Damaged},
        {"unknown difficulty", w::Difficulty, 4, SlotLoadResult::Damaged},
        {"offered stone out of range", w::CurrentStone, 144, SlotLoadResult::Damaged},
        {"offered picture-only stone", w::CurrentStone, TRIPLE_STAR_VERTICAL,
         SlotLoadResult::Damaged},
        {"negative offered stone", w::CurrentStone, -1, SlotLoadResult::Damaged},
        {"stock position past the stock", w::StockPos, 72, SlotLoadResult::Damaged},
        {"stock entry not a normal stone", w::Stock + 5, 80, SlotLoadResult::Damaged},
        {"occupied field with a bad stone", firstField, 500, SlotLoadResult::Damaged},
        {"level row past the table", w::LevelIndex, 165, SlotLoadResult::Damaged},
        {"negative time", w::TimeLeft, -1, SlotLoadResult::Damaged},
        {"stone count past the board", w::StonesOnBoard, 97, SlotLoadResult::Damaged},
        // Counters no game can reach; the next step on them would overflow.
        {"level number at the top", w::LevelNumber, INT32_MAX, SlotLoadResult::Damaged},
        {"level number past any game", w::LevelNumber, 100000, SlotLoadResult::Damaged},
        {"score at the top", w::Score, INT32_MAX, SlotLoadResult::Damaged},
        {"time at the top", w::TimeLeft, INT32_MAX, SlotLoadResult::Damaged},
        {"credits at the bottom", w::Credits, INT32_MIN, SlotLoadResult::Damaged},
        {"credits at the top", w::Credits, INT32_MAX, SlotLoadResult::Damaged},
        {"save count at the top", w::SaveCount, INT32_MAX, SlotLoadResult::Damaged},
        {"give-backs at the top", w::ReturnsInRow, INT32_MAX, SlotLoadResult::Damaged},
        {"negative playing seconds", w::PlayingSeconds, -1, SlotLoadResult::Damaged},
        {"playing seconds past the stored limit", w::PlayingSeconds, 12600001,
         SlotLoadResult::Damaged},
        // The ends a game can reach still load.
        {"level number of a long game", w::LevelNumber, 99999, SlotLoadResult::Loaded},
        {"credits below 0 in a pause", w::Credits, -5, SlotLoadResult::Loaded},
        {"playing seconds at the stored limit", w::PlayingSeconds, 12600000,
         SlotLoadResult::Loaded},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveSlotWords slot = good;
        slot[c.word] = c.value;
        if (c.word == firstField) slot[firstField + 1] = 5;  // make the field occupied
        RecordingHost otherHost;
        ScriptedRandom otherRandom;
        GameRules other(otherHost, otherRandom);
        // A marker score: if it is still 4242 after a refused load, no part of the slot was
        // applied.
        k3::rules::RulesTestState::Of(other).Score = 4242;
        EXPECT_EQ(other.Slots().LoadFromSlot(2, slot, nullptr), c.result);
        // Loaded cases are checked only for their result.
        if (c.result == SlotLoadResult::Loaded) continue;
        EXPECT_EQ(other.State().Score, 4242);
        EXPECT_EQ(other.Slots().TiedSlot(), kNoTiedSlot);
    }
    // Words the rules only compare or count may hold anything.
    SaveSlotWords odd = good;
    odd[w::PreviousStone] = 123456;
    odd[w::Board + 1] = -9;  // an empty field with a strange motif
    // The stone word of a field that counts as empty is not checked, unlike the 500 above, where
    // the field was made occupied.
    odd[w::Board] = 999;
    EXPECT_EQ(rules.Slots().LoadFromSlot(2, odd, nullptr), SlotLoadResult::Loaded);
    // A menu choice the menu does not offer becomes the game's own.
    odd[w::MenuVariant] = INT32_MAX;
    odd[w::MenuDifficulty] = -3;
    MenuSelection menu{CLEAR, MOEILIJK};
    EXPECT_EQ(rules.Slots().LoadFromSlot(2, odd, &menu), SlotLoadResult::Loaded);
    // The menu falls back to the slot's own variant and difficulty words.
    EXPECT_EQ(menu.Variant, odd[w::Variant]);
    EXPECT_EQ(menu.Difficulty, odd[w::Difficulty]);
}

// The tie word holds the play mode plus 100 times the tied slot: LIMIT with slot 3 gives 2 + 300,
// LIMIT with slot 0 gives 2, and a NORMAL game with no tie gives 1 + 9900.
TEST_F(SaveSlotTest, BossKeyRoundTripKeepsLimitModeTimeAndTie) {
    struct Case {
        int32_t mode;
        int tie;  // kNoTiedSlot or a slot
        int32_t expectedWord;
    };
    const Case cases[] = {
        {LIMIT, 3, 2 + 300},
        {NORMAL, kNoTiedSlot, 1 + 9900},
        {LIMIT, 0, 2},
    };
    for (const Case& c : cases) {
        PlayABit(CONTINUE, c.mode);
        if (c.tie != kNoTiedSlot) {
            SaveSlotWords playerSlot{};
            rules.Slots().StoreIntoSlot(c.tie, playerSlot, 1.0, MenuSelection{});
        } else {
            rules.Slots().UntieSlot();
        }
        s.TimeLeft = 1234;
        SaveSlotWords boss{};
        rules.Slots().PutAsideForBossKey(boss, 45000.0, MenuSelection{CONTINUE, MIDDEL});
        EXPECT_EQ(boss[w::BossTie], c.expectedWord);
        EXPECT_EQ(boss[w::BossTimeLeft], 1234);
        // SaveCount 99 marks a boss slot that asks to be resumed; BossSlotAsksResume reads it, and
        // resuming sets it back to 0.
        EXPECT_EQ(boss[w::SaveCount], 99);
        EXPECT_TRUE(SlotKeeper::BossSlotAsksResume(boss));

        RecordingHost nextHost;
        ScriptedRandom nextRandom;
        GameRules next(nextHost, nextRandom);
        // Preset to 1 on the new rules: a LIMIT resume clears it, while a NORMAL resume leaves it
        // as it was.
        k3::rules::RulesTestState::Of(next).TimeoutPenaltyTaken = 1;
        ASSERT_TRUE(next.Slots().ResumeFromBossSlot(boss, nullptr));
        EXPECT_EQ(boss[w::SaveCount], 0);
        EXPECT_FALSE(SlotKeeper::BossSlotAsksResume(boss));
        EXPECT_EQ(next.State().SaveCount, 0);
        EXPECT_EQ(next.State().PlayMode, c.mode);
        EXPECT_EQ(next.State().TimeLeft, 1234);
        EXPECT_EQ(next.Slots().TiedSlot(), c.tie);
        EXPECT_EQ(next.State().TimeoutPenaltyTaken, c.mode == LIMIT ? 0 : 1);
        EXPECT_EQ(next.State().Board, s.Board);
        EXPECT_EQ(next.Phase(), GamePhase::Playing);
        EXPECT_FALSE(next.InputBlocked());
        // After a boss-key resume the level clock runs only in LIMIT.
        EXPECT_EQ(next.LevelClockRunning(), c.mode == LIMIT);
    }
}

// With the level-end box showing, the boss key stores the next level's set-up: row 1, LevelNumber
// 1, and row 1's four marks left.
TEST_F(SaveSlotTest, BossKeyDuringTheLevelEndBoxSetsUpTheNextLevelFirst) {
    StartGame(CONSTRUCT);
    GameRulesTestAccess::EndLevelNow(rules);
    SaveSlotWords boss{};
    rules.Slots().PutAsideForBossKey(boss, 1.0, MenuSelection{});
    EXPECT_EQ(boss[w::LevelIndex], 1);
    EXPECT_EQ(boss[w::LevelNumber], 1);
    EXPECT_EQ(boss[w::MarkedFieldsLeft], 4);
}

// A slot that asks to be resumed but holds an unknown variant is refused, its 99 is cleared so it
// does not ask again, and the game stays at NoGame.
TEST_F(SaveSlotTest, DamagedBossSlotIsNotResumed) {
    SaveSlotWords boss{};
    boss[w::SaveCount] = 99;
    boss[w::Variant] = 9;
    EXPECT_TRUE(SlotKeeper::BossSlotAsksResume(boss));
    EXPECT_FALSE(rules.Slots().ResumeFromBossSlot(boss, nullptr));
    EXPECT_EQ(boss[w::SaveCount], 0);  // asked once, not again at every start
    EXPECT_EQ(rules.Phase(), GamePhase::NoGame);
}

// The boss key in the middle of a move stores the game as it will be once the move has
// ended: the resumed game's count of stones is its board's, a used star is not offered
// again, and the finished move plays no sound.
TEST_F(SaveSlotTest, BossKeyInTheMiddleOfAMoveStoresItsOutcome) {
    // One case: a name, the variant, a move that leaves an animation running, and the ticks to
    // wait before the key.
    struct Case {
        const char* Name;
        int32_t Variant;
        std::function<void(SaveSlotTest&)> Move;
        int TicksBeforeKey;
    };
    const std::vector<Case> cases = {
        {"a column crossing in CONTINUE that empties the board", CONTINUE,
         [](SaveSlotTest& t) {
             t.EmptyBoard();
             // Fills column 0 on rows 0 to 6 with stones sharing Normal's first argument; laying
             // the last one on row 7 fills the column.
             for (int y = 0; y < kRows - 1; ++y) t.Put(0, y, Normal(1, y + 1));
             t.Offer(Normal(1, 8));
             t.rules.BoardClick(0, kRows - 1);
             ASSERT_EQ(t.s.CrossingKind, CROSSING_COLUMN);
         },
         40},
        {"a single star on one of two stones", CONTINUE,
         [](SaveSlotTest& t) {
             t.Put(t.s.StartX + 1, t.s.StartY, Normal(2, 3));
             t.Offer(STAR);
             t.rules.BoardClick(t.s.StartX + 1, t.s.StartY);
             ASSERT_TRUE(t.s.Busy.SingleStar);
         },
         10},
        {"a triple star", CONSTRUCT,
         [](SaveSlotTest& t) {
             t.Offer(TRIPLE_STAR);
             t.rules.BoardClick(t.s.StartX, t.s.StartY);
             ASSERT_TRUE(t.s.Busy.TripleStar);
         },
         10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        StartGame(c.Variant);
        c.Move(*this);
        Ticks(c.TicksBeforeKey);
        // The key must come while the move's animation is still running, or the case tests
        // nothing.
        ASSERT_FALSE(rules.AnimationsIdle());
        // The log is cleared so that only cues sent by PutAsideForBossKey remain to be checked.
        host.ClearLog();
        SaveSlotWords boss{};
        ASSERT_TRUE(rules.Slots().PutAsideForBossKey(boss, 45000.0, MenuSelection{}));
        EXPECT_TRUE(host.Cues.empty()) << "the finished move sounded";

        RecordingHost nextHost;
        GameRules next(nextHost, random);
        ASSERT_TRUE(next.Slots().ResumeFromBossSlot(boss, nullptr));
        const TGameState& n = next.State();
        int occupied = 0;
        for (const TStone& field : n.Board) occupied += field.Occupied() ? 1 : 0;
        EXPECT_EQ(n.StonesOnBoard, occupied);
        EXPECT_GE(occupied, 1) << "nothing can ever be laid on an empty board";
        // The star was used by the finished move, so the resumed game must offer some other stone.
        EXPECT_FALSE(IsStar(n.OfferedStone()));
        EXPECT_FALSE(next.InputBlocked());
    }
}

}  // namespace
}  // namespace k3::rules
