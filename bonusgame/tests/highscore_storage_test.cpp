// How the game keeps its results when "high.dat" is damaged or cannot be written:
// the sound entries stay, the damaged file is kept beside before the first write,
// and every problem is told on standard error and, for a failed write, on the
// highscore screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "bonusgame/tests/temp_paths.h"
#include "bonusgame/core/mini_game.h"
#include "bonusgame/tests/fakes.h"

namespace bonus::testing {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class HighscoreStorageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = testing::TempPath("bonus_storage_") +
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        game.highscorePath = dir_ + "/high.dat";
        game.messages = &messages;
        // Capitals only, 14 x 22, as the generated font.
        game.font.width = 14;
        game.font.height = 22;
        for (int c = 'A'; c <= 'Z'; ++c) {
            game.font.glyphs.push_back(
                Glyph{static_cast<std::uint8_t>(c), 0, static_cast<std::uint8_t>(c - 'A')});
        }
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The text of a table with scores 900, 800, ... named P0..P9.
    static std::string GoodText() {
        HighscoreTable table;
        for (int i = 0; i < kTablePlaces; ++i) {
            table.entries[i].score = 900 - 100 * i;
            table.entries[i].name[0] = 'P';
            table.entries[i].name[1] = static_cast<char>('0' + i);
        }
        std::ostringstream out;
        WriteHighscores(out, table);
        return out.str();
    }

    void PlayAndRecord(int result) {
        game.state = GameState::PLAYING;
        game.ResetPlay();
        game.score = result;
        game.RecordResult();
    }

    // The bitmap-font glyphs above the table's first row (the hint that Space leaves
    // stands below the table).
    std::vector<BlitCall> NoticeBlits() {
        RecordingCanvas canvas;
        game.state = GameState::HIGHSCORES;
        game.HighscoreFrame(canvas);
        std::vector<BlitCall> above;
        for (const BlitCall& blit : canvas.BlitsOf(Sheet::kFont)) {
            if (blit.y < 135) above.push_back(blit);
        }
        return above;
    }

    std::string dir_;
    std::ostringstream messages;
    FakeHost host;
    MiniGame game{host, 5};
};

TEST_F(HighscoreStorageTest, DamagedFileKeepsItsSoundEntriesAndIsKeptBesideOnce) {
    const std::string good = GoodText();
    std::size_t fifth_line = 0;
    for (int i = 0; i < 4; ++i) fifth_line = good.find('\n', fifth_line) + 1;
    const std::string damaged = good.substr(0, fifth_line) + "binary\x01\x02 junk\n";
    std::ofstream(game.highscorePath, std::ios::binary) << damaged;

    game.LoadHighscores();
    EXPECT_EQ(game.table.entries[3].NameText(), "P3");
    EXPECT_EQ(game.table.entries[3].score, 600);
    EXPECT_EQ(game.table.entries[4].score, 0);
    EXPECT_NE(messages.str().find("damaged"), std::string::npos) << messages.str();
    EXPECT_NE(messages.str().find("4 entries"), std::string::npos) << messages.str();
    EXPECT_FALSE(fs::exists(game.highscorePath + ".damaged")) << "nothing is written yet";

    messages.str("");
    PlayAndRecord(650);
    EXPECT_EQ(ReadFile(game.highscorePath + ".damaged"), damaged);
    EXPECT_NE(messages.str().find("high.dat.damaged"), std::string::npos) << messages.str();
    HighscoreTable saved;
    ASSERT_TRUE(LoadHighscoreFile(game.highscorePath, saved).complete());
    EXPECT_EQ(saved.entries[3].score, 650);
    EXPECT_EQ(saved.entries[4].NameText(), "P3");
    EXPECT_FALSE(game.highscoresUnsaved);

    // The next write replaces a sound file: the kept copy stays the damaged one.
    PlayAndRecord(950);
    EXPECT_EQ(ReadFile(game.highscorePath + ".damaged"), damaged);
    ASSERT_TRUE(LoadHighscoreFile(game.highscorePath, saved).complete());
    EXPECT_EQ(saved.entries[0].score, 950);
}

TEST_F(HighscoreStorageTest, SoundOrMissingFileIsNotCopiedAndNotTold) {
    game.LoadHighscores();
    PlayAndRecord(10);
    std::ofstream(game.highscorePath, std::ios::binary | std::ios::trunc) << GoodText();
    game.LoadHighscores();
    PlayAndRecord(20);
    EXPECT_FALSE(fs::exists(game.highscorePath + ".damaged"));
    EXPECT_EQ(messages.str(), "");
}

TEST_F(HighscoreStorageTest, FailedWriteIsToldOnStandardErrorAndTheScreen) {
    EXPECT_TRUE(NoticeBlits().empty());
    const std::string writable = game.highscorePath;
    game.highscorePath = dir_ + "/no_such_folder/high.dat";
    PlayAndRecord(70);
    EXPECT_TRUE(game.highscoresUnsaved);
    EXPECT_NE(messages.str().find("not stored"), std::string::npos) << messages.str();
    EXPECT_EQ(game.table.entries[0].score, 70) << "the result lives on for this run";

    // "HIGHSCORES NICHT GESPEICHERT": 26 letters, centred above the heading.
    const std::vector<BlitCall> notice = NoticeBlits();
    ASSERT_EQ(notice.size(), 26u);
    const int left = (640 - 28 * 14) / 2 + 2;
    EXPECT_EQ(notice.front().x, left);
    EXPECT_EQ(notice.back().x, left + 27 * 14);
    for (const BlitCall& blit : notice) EXPECT_EQ(blit.y, 30);

    // Once a write succeeds again the notice goes.
    game.highscorePath = writable;
    PlayAndRecord(80);
    EXPECT_FALSE(game.highscoresUnsaved);
    EXPECT_TRUE(NoticeBlits().empty());
}

TEST_F(HighscoreStorageTest, DamagedFileThatCannotBeKeptIsNotWrittenOver) {
    std::ofstream(game.highscorePath, std::ios::binary) << "damaged";
    fs::create_directory(game.highscorePath + ".damaged");
    std::ofstream(game.highscorePath + ".damaged/in_the_way", std::ios::binary) << "x";
    game.LoadHighscores();
    PlayAndRecord(70);
    EXPECT_EQ(ReadFile(game.highscorePath), "damaged");
    EXPECT_TRUE(game.highscoresUnsaved);
    EXPECT_NE(messages.str().find("not stored"), std::string::npos) << messages.str();
    EXPECT_EQ(NoticeBlits().size(), 26u);
}

}  // namespace
}  // namespace bonus::testing
