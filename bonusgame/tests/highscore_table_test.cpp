// The highscore table: sorting and the tenth-place rule.
#include "bonusgame/core/highscore_table.h"

#include <gtest/gtest.h>

namespace bonus {
namespace {

// Copies at most the first eight characters of text into a zero-filled name field, so a shorter
// name ends at the first zero byte and a longer one is cut.
std::array<char, kNameFieldBytes> Name(const std::string& text) {
    std::array<char, kNameFieldBytes> name{};
    for (std::size_t i = 0; i < text.size() && i < 8; ++i) name[i] = text[i];
    return name;
}

// A full table with scores 100, 90, ..., 10 named P0..P9.
HighscoreTable FullTable() {
    HighscoreTable table;
    for (int i = 0; i < kTablePlaces; ++i) {
        table.entries[i].score = 100 - 10 * i;
        table.entries[i].name = Name("P" + std::to_string(i));
    }
    return table;
}

// Entry 10 is a spare place past the ten shown ones, and it receives a result that does not rank.
// A score of 10 only ties P9's 10 and lands there, while 11 beats it and pushes P9 down into the
// spare.
TEST(HighscoreTableTest, TenthPlaceNeedsMoreThanTheTenthScore) {
    HighscoreTable table = FullTable();
    EnterResult(table, 10, Name("EQUAL"));
    EXPECT_EQ(table.entries[9].NameText(), "P9");
    EXPECT_EQ(table.entries[10].NameText(), "EQUAL");

    EnterResult(table, 11, Name("MORE"));
    EXPECT_EQ(table.entries[9].NameText(), "MORE");
    EXPECT_EQ(table.entries[10].NameText(), "P9");
}

// A tie goes below the entry that already holds that score: 70 lands after P3 (70) and moves P4
// down to place 5.
TEST(HighscoreTableTest, EqualScoresKeepTheOlderEntryAbove) {
    HighscoreTable table = FullTable();
    EnterResult(table, 70, Name("NEW"));
    EXPECT_EQ(table.entries[3].NameText(), "P3");
    EXPECT_EQ(table.entries[4].NameText(), "NEW");
    EXPECT_EQ(table.entries[5].NameText(), "P4");

    EnterResult(table, 1000, Name("TOP"));
    EXPECT_EQ(table.entries[0].NameText(), "TOP");
    EXPECT_EQ(table.entries[1].NameText(), "P0");

    // Scores above the limit are kept and shown as 9999.
    EnterResult(table, 25000, Name("HUGE"));
    EXPECT_EQ(table.entries[0].NameText(), "HUGE");
    EXPECT_EQ(table.entries[0].score, 9999);
}

// A fresh table holds ten zeros, so -30 ranks below all of them and ends in the spare entry 10.
TEST(HighscoreTableTest, NegativeResultIsNotKeptInAFreshTable) {
    HighscoreTable table;
    EnterResult(table, -30, Name("LOW"));
    for (int i = 0; i < kTablePlaces; ++i) EXPECT_EQ(table.entries[i].score, 0);
    EXPECT_EQ(table.entries[10].score, -30);
}

TEST(HighscoreTableTest, UnsortedTableGetsFullySorted) {
    HighscoreTable table;
    for (int i = 0; i < kTablePlaces; ++i) table.entries[i].score = i;
    EnterResult(table, 5, Name("X"));
    // The last pair checked is i = kTablePlaces - 1 and i + 1 = kTablePlaces, so the spare entry
    // is included: the whole array must come out in descending order, not only the shown places.
    for (int i = 0; i + 1 <= kTablePlaces; ++i) {
        EXPECT_GE(table.entries[i].score, table.entries[i + 1].score) << i;
    }
}

}  // namespace
}  // namespace bonus
