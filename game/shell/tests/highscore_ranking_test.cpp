/*
 * Tests how a game result enters the ten-rank highscore table. It covers where RankResult places a
 * score, including the LIMIT rule that can clear a recent rank 10, how InsertAtRank shifts the
 * lower ranks, and which fields ResultEntry takes from the game state. Both table helpers use one
 * fixed time, kNow, as a count of days, so an entry's age is a plain difference in days.
 */
#include "game/shell/highscore_ranking.h"

#include <gtest/gtest.h>

#include <string>

namespace k3::shell {
namespace {

constexpr double kNow = 45306.5;  // 2024-01-15 12:00

// Every rank holds the empty entry dated 400 days before kNow, older than any age the LIMIT cases
// treat as recent.
records::THighscoreTable EmptyTable() {
    records::THighscoreTable table;
    table.fill(records::EmptyHighscoreEntry(kNow - 400));
    return table;
}

// Ranks 1..10 hold 1000, 900, ..., 100, all entered long ago.
records::THighscoreTable FullTable() {
    // Starts from the empty table, so every entry keeps the old date and only the score and name
    // change.
    records::THighscoreTable table = EmptyTable();
    for (int i = 0; i < records::kRanks; ++i) {
        table[static_cast<size_t>(i)].Score = 1000 - 100 * i;
        table[static_cast<size_t>(i)].Name.Assign("P" + std::to_string(i + 1));
    }
    return table;
}

struct RankCase {
    const char* what;
    bool full;           // FullTable, else EmptyTable (all 0)
    double rankTenAge;   // days since rank 10 was entered
    int32_t firstScore;  // score put at rank 1 first (0: keep)
    bool limit;
    int32_t score;
    // Expected rank from 1 to 10, or 0 when the result does not enter the table.
    int rank;
    // Score at rank 10 after the call; it is 0 where RankResult cleared that entry for the result.
    int32_t rankTenScoreAfter;
};

TEST(HighscoreRanking, RankOfAResult) {
    // Ties go above the existing entry: 1234 against a rank 1 of 1234 gives rank 1, and 100
    // against a rank 10 of 100 gives rank 10. In LIMIT mode, a positive score too low for the
    // table still takes rank 10 when that entry is younger than 91 days: ages 1 and 90 give way,
    // 91 and 200 stay.
    const RankCase cases[] = {
        {"first result into an empty table", false, 400, 0, false, 1234, 1, 0},
        {"equal to rank 1 goes above it", false, 400, 1234, false, 1234, 1, 0},
        {"0 enters where an entry holds 0", false, 400, 0, false, 0, 1, 0},
        {"better than rank 1", true, 400, 0, false, 5000, 1, 100},
        {"between ranks 1 and 2", true, 400, 0, false, 950, 2, 100},
        {"equal to rank 10", true, 400, 0, false, 100, 10, 100},
        {"below rank 10", true, 400, 0, false, 99, 0, 100},
        {"0 into a full positive table", true, 400, 0, false, 0, 0, 100},
        {"LIMIT: rank 10 from yesterday gives way", true, 1, 0, true, 5, 10, 0},
        {"LIMIT: rank 10 from 90 days ago gives way", true, 90, 0, true, 5, 10, 0},
        {"LIMIT: rank 10 of exactly 91 days stays", true, 91, 0, true, 5, 0, 100},
        {"LIMIT: rank 10 of 200 days stays", true, 200, 0, true, 5, 0, 100},
        {"LIMIT: a score of 0 never takes it", true, 1, 0, true, 0, 0, 100},
        {"normal mode: a recent rank 10 stays", true, 1, 0, false, 5, 0, 100},
    };
    for (const RankCase& c : cases) {
        records::THighscoreTable table = c.full ? FullTable() : EmptyTable();
        // Only rank 10's date is set per case, because the LIMIT cases turn on that entry's age.
        table[9].Date = kNow - c.rankTenAge;
        if (c.firstScore != 0) table[0].Score = c.firstScore;
        // RankResult may change the table, so rank 10's score is checked after the call.
        EXPECT_EQ(RankResult(table, c.score, c.limit, kNow), c.rank) << c.what;
        EXPECT_EQ(table[9].Score, c.rankTenScoreAfter) << c.what;
    }
}

TEST(HighscoreRanking, InsertionPushesTheLowerRanksDownAndDropsRankTen) {
    records::THighscoreTable table = FullTable();
    records::THighscoreEntry entry;
    entry.Name.Assign("NEW");
    entry.Score = 950;
    // A score of 950 sits between P1 (1000) and P2 (900). P2 to P9 move down to ranks 3 to 10, and
    // P10 drops out.
    InsertAtRank(table, 2, entry);
    EXPECT_EQ(table[0].Name.Text(), "P1");
    EXPECT_EQ(table[1].Name.Text(), "NEW");
    for (int rank = 3; rank <= 10; ++rank) {
        EXPECT_EQ(table[static_cast<size_t>(rank - 1)].Name.Text(), "P" + std::to_string(rank - 1));
    }
    // Rank 10 itself is replaced and nothing moves; ranks outside 1..10 change nothing.
    const records::THighscoreTable before = table;
    // Inserting at rank 10 overwrites only the last entry.
    InsertAtRank(table, 10, entry);
    EXPECT_EQ(table[9].Name.Text(), "NEW");
    EXPECT_EQ(table[8].Name.Text(), before[8].Name.Text());
    for (int rank : {0, 11, -1}) {
        records::THighscoreTable same = before;
        InsertAtRank(same, rank, entry);
        for (int i = 0; i < records::kRanks; ++i)
            EXPECT_EQ(same[static_cast<size_t>(i)].Name.Text(),
                      before[static_cast<size_t>(i)].Name.Text());
    }
}

TEST(HighscoreRanking, TheResultEntryOfEachKindOfGame) {
    rules::TGameState s;
    s.Score = 4321;
    s.SecondsPlayed = 300;
    s.EarlierSeconds = 120;
    s.TimeLeft = 700;
    s.SaveCount = 3;
    // In normal mode the expected 420 seconds are SecondsPlayed 300 plus EarlierSeconds 120; both
    // LIMIT cases expect 2000. The expected level 5 is LevelNumber + 1 for CONSTRUCT and CLEAR,
    // while CONTINUE and CLASSIC give −1.
    s.LevelNumber = 4;
    struct Case {
        int variant;
        int playMode;
        int32_t seconds;
        int32_t level;
    } cases[] = {
        {rules::CONSTRUCT, rules::NORMAL, 420, 5}, {rules::CLEAR, rules::NORMAL, 420, 5},
        {rules::CONTINUE, rules::NORMAL, 420, -1}, {rules::CLASSIC, rules::LIMIT, 2000, -1},
        {rules::CONSTRUCT, rules::LIMIT, 2000, 5},
    };
    for (const Case& c : cases) {
        s.Variant = c.variant;
        s.PlayMode = c.playMode;
        const records::THighscoreEntry e = ResultEntry(s, kNow);
        // The entry starts without a name; its score, date and save count come straight from the
        // state and kNow.
        EXPECT_EQ(e.Name.Length(), 0u);
        EXPECT_EQ(e.Score, 4321);
        EXPECT_EQ(e.Date, kNow);
        EXPECT_EQ(e.PlayingSeconds, c.seconds) << c.variant << " " << c.playMode;
        EXPECT_EQ(e.LevelReached, c.level) << c.variant;
        EXPECT_EQ(e.SaveCount, 3);
    }
}

}  // namespace
}  // namespace k3::shell
