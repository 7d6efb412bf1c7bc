// The highscore table: sorting, the tenth-place rule and the file "high.dat".
#include "bonusgame/core/highscore_table.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace bonus {
namespace {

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

TEST(HighscoreTableTest, TenthPlaceNeedsMoreThanTheTenthScore) {
    HighscoreTable table = FullTable();
    EnterResult(table, 10, Name("EQUAL"));
    EXPECT_EQ(table.entries[9].NameText(), "P9");
    EXPECT_EQ(table.entries[10].NameText(), "EQUAL");

    EnterResult(table, 11, Name("MORE"));
    EXPECT_EQ(table.entries[9].NameText(), "MORE");
    EXPECT_EQ(table.entries[10].NameText(), "P9");
}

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
    for (int i = 0; i + 1 <= kTablePlaces; ++i) {
        EXPECT_GE(table.entries[i].score, table.entries[i + 1].score) << i;
    }
}

TEST(HighscoreFileTest, SubstitutionIsItsOwnInverseAndKeepsNamesOneToken) {
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<std::uint8_t>(b);
        EXPECT_EQ(SubstituteNameByte(SubstituteNameByte(byte)), byte);
    }
    // Typed names hold key codes (at most 123) and zeros: none may become white space.
    for (int b = 0; b < 128; ++b) {
        EXPECT_FALSE(std::isspace(SubstituteNameByte(static_cast<std::uint8_t>(b)))) << b;
    }
}

TEST(HighscoreFileTest, FileHasTenLinesOfTokenAndTransformedScore) {
    HighscoreTable table;
    table.entries[0].score = 12000;  // limited to 9999 on writing
    table.entries[0].name = Name("ABCDEFGH");
    table.entries[1].score = -30;
    std::ostringstream out;
    WriteHighscores(out, table);
    const std::string text = out.str();

    std::istringstream lines(text);
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) {
        ASSERT_GT(line.size(), 11u);
        EXPECT_EQ(line[10], ' ');
        const int stored = std::stoi(line.substr(11));
        const int expected = count == 0 ? 9999 : (count == 1 ? -30 : 0);
        EXPECT_EQ(stored, kScoreObfuscation - expected) << count;
        ++count;
    }
    EXPECT_EQ(count, 10);
    EXPECT_EQ(text.substr(0, 10)[0], static_cast<char>('A' ^ 0xA5));
    EXPECT_EQ(text[8], static_cast<char>(0 ^ 0xA5));
}

TEST(HighscoreFileTest, RoundTripKeepsEightCharacterNamesAndScores) {
    HighscoreTable table;
    table.entries[0].score = 9999;
    table.entries[0].name = Name("ABCDEFGH");
    table.entries[1].score = 500;
    table.entries[1].name = Name("A B 9");
    table.entries[2].score = -20;
    table.entries[2].name = Name(std::string("\x10\x09Z", 3));  // Shift and Tab typed
    const std::string path = ::testing::TempDir() + "bonus_roundtrip_high.dat";
    ASSERT_TRUE(SaveHighscoreFile(path, table));

    HighscoreTable read;
    ASSERT_TRUE(LoadHighscoreFile(path, read));
    for (int i = 0; i < kTablePlaces; ++i) {
        EXPECT_EQ(read.entries[i].score, table.entries[i].score) << i;
        EXPECT_EQ(read.entries[i].NameText(), table.entries[i].NameText()) << i;
    }
    std::remove(path.c_str());
}

TEST(HighscoreFileTest, DamagedOrMissingFileKeepsTheTable) {
    HighscoreTable good;
    std::ostringstream out;
    good.entries[0].score = 300;
    WriteHighscores(out, good);
    const std::string text = out.str();
    const std::string cases[] = {
        "",
        text.substr(0, text.size() / 2),
        "garbage",
        std::string(text).replace(text.find(' '), 1, " x"),
        std::string(text).replace(text.find(' '), 1, " 99999999999999999999 "),
    };
    for (const std::string& bad : cases) {
        HighscoreTable table;
        table.entries[0].score = 42;
        std::istringstream in(bad);
        EXPECT_FALSE(ReadHighscores(in, table));
        EXPECT_EQ(table.entries[0].score, 42);
    }
    HighscoreTable table;
    EXPECT_FALSE(LoadHighscoreFile(::testing::TempDir() + "no_such_high.dat", table));
}

TEST(HighscoreFileTest, ScoresAboveTheLimitReadBackAsTheLimit) {
    std::ostringstream text;
    for (int i = 0; i < kTablePlaces; ++i) {
        text << std::string(kNameTokenBytes, static_cast<char>(0xA5)) << ' '
             << (kScoreObfuscation - 50000) << '\n';
    }
    HighscoreTable table;
    std::istringstream in(text.str());
    ASSERT_TRUE(ReadHighscores(in, table));
    EXPECT_EQ(table.entries[0].score, 9999);
    EXPECT_EQ(table.entries[0].NameText(), "");
}

TEST(HighscoreFileTest, FailedSaveKeepsThePreviousFile) {
    const std::string path = ::testing::TempDir() + "bonus_failed_save_high.dat";
    HighscoreTable before;
    before.entries[0].score = 77;
    ASSERT_TRUE(SaveHighscoreFile(path, before));
    // The temporary file cannot be created: a folder is in its way.
    std::filesystem::create_directory(path + ".tmp");
    HighscoreTable after;
    after.entries[0].score = 5;
    EXPECT_FALSE(SaveHighscoreFile(path, after));
    HighscoreTable read;
    ASSERT_TRUE(LoadHighscoreFile(path, read));
    EXPECT_EQ(read.entries[0].score, 77);
    std::filesystem::remove(path + ".tmp");
    std::remove(path.c_str());

    EXPECT_FALSE(SaveHighscoreFile(::testing::TempDir() + "bonus_no_such_dir/high.dat", after));
}

TEST(HighscoreFileTest, RandomAndTruncatedBytesNeverBreakTheTable) {
    HighscoreTable good;
    for (int i = 0; i < kTablePlaces; ++i) {
        good.entries[i].score = 1000 - i;
        good.entries[i].name = Name("N" + std::to_string(i));
    }
    std::ostringstream out;
    WriteHighscores(out, good);
    const std::string valid = out.str();

    std::vector<std::string> inputs;
    for (std::size_t length = 0; length < valid.size(); ++length) {
        inputs.push_back(valid.substr(0, length));
    }
    std::mt19937 random(20240);
    const std::string alphabet = "0123456789- \n\t\xa5\xe5\x80x";
    for (int i = 0; i < 300; ++i) {
        std::string bytes(random() % 400, '\0');
        for (char& c : bytes) {
            c = i % 2 == 0 ? static_cast<char>(random() & 0xFF)
                           : alphabet[random() % alphabet.size()];
        }
        inputs.push_back(bytes);
    }
    for (const std::string& input : inputs) {
        HighscoreTable table;
        table.entries[3].score = 42;
        std::istringstream in(input);
        if (ReadHighscores(in, table)) {
            for (int i = 0; i < kTablePlaces; ++i) {
                EXPECT_LE(table.entries[i].score, kMaxTableScore);
                EXPECT_LE(table.entries[i].NameText().size(),
                          static_cast<std::size_t>(kNameTokenBytes));
            }
        } else {
            EXPECT_EQ(table.entries[3].score, 42);
            EXPECT_EQ(table.entries[0].score, 0);
        }
    }
}

}  // namespace
}  // namespace bonus
