// Name entry and the bitmap font.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "bonusgame/tests/temp_paths.h"
#include "bonusgame/core/bitmap_font.h"
#include "bonusgame/core/key_codes.h"
#include "bonusgame/core/mini_game.h"
#include "bonusgame/tests/fakes.h"
#include "shared/testing/odd_files.h"

namespace bonus::testing {
namespace {

// Backspace removes B and Enter takes the name to the menu, with nameX moving 7 pixels left per
// character. A result of 10 is then recorded and read back from the file, which is removed before
// the assertion so a failing read leaves no file behind.
TEST(NameEntryTest, TypingBackspaceAndEnterRecordsTheShortName) {
    FakeHost host;
    MiniGame game(host, 1);
    game.highscorePath = testing::TempPath("bonus_name_high.dat");
    game.state = GameState::NAME_ENTRY;
    for (int key : {int{'A'}, int{'B'}, kKeyBackspace, kKeyEnter}) game.OnKeyDown(key);
    EXPECT_EQ(game.state, GameState::MENU);
    EXPECT_EQ(std::string(game.name.characters.data()), "A");
    EXPECT_EQ(game.name.nameX, 313 - 7);

    game.state = GameState::PLAYING;
    game.ResetPlay();
    game.score = 10;
    game.RecordResult();
    HighscoreTable saved;
    const bool read = LoadHighscoreFile(game.highscorePath, saved).complete();
    std::remove(game.highscorePath.c_str());
    ASSERT_TRUE(read);
    EXPECT_EQ(saved.entries[0].NameText(), "A");
}

// Each case starts from an empty name. Backspace on nothing changes nothing, the ninth key is
// dropped, and space is taken. The codes 97, 112 and 122 are ignored while 123 and 16 are stored.
// nameLength and nameX follow the text, for example 313 - 56 = 257 for eight characters.
TEST(NameEntryTest, KeyRules) {
    struct Case {
        std::vector<int> keys;
        std::string name;
    };
    const Case cases[] = {
        {{kKeyBackspace}, ""},
        {{'1', '2', '3', '4', '5', '6', '7', '8', '9', 'X'}, "12345678"},
        {{'A', kKeySpace, 'B'}, "A B"},
        {{'A', 97, 112, 122, 123}, std::string("A\x7b", 2)},
        {{'A', 16}, std::string("A\x10", 2)},
    };
    for (const Case& k : cases) {
        PlayerName name;
        for (int key : k.keys) NameKey(name, key);
        EXPECT_EQ(std::string(name.characters.data()), k.name);
        EXPECT_EQ(name.nameLength, static_cast<int>(k.name.size()));
        EXPECT_EQ(name.nameX, 313 - 7 * static_cast<int>(k.name.size()));
    }
}

// The head gives the glyph count, cell width and height, and each following line gives code, row
// and column. Only the code's low byte is kept, so 321 is stored as 65.
TEST(BitmapFontTest, ReadsTheDescription) {
    std::istringstream in("3 14 22\n65 0 0\n66 0 1\n321 2 3\n");
    BitmapFont font;
    ASSERT_TRUE(ReadFontDescription(in, font).complete);
    EXPECT_EQ(font.width, 14);
    EXPECT_EQ(font.height, 22);
    ASSERT_EQ(font.glyphs.size(), 3u);
    EXPECT_EQ(font.glyphs[2].code, 321 & 0xFF);
    EXPECT_EQ(font.glyphs[2].row, 2);
    EXPECT_EQ(font.glyphs[2].column, 3);
}

// None of these heads is usable: some lack a number or are not numbers, and 101 glyphs, width 0
// and height 256 are all refused. Each gives an incomplete read, a problem text and no glyphs.
TEST(BitmapFontTest, DamagedHeadGivesAnEmptyFont) {
    for (const char* text : {"", "2 14", "101 14 22", "1 0 22 65 0 0", "1 14 256 65 0 0", "x"}) {
        std::istringstream in(text);
        BitmapFont font;
        const FontReadResult read = ReadFontDescription(in, font);
        EXPECT_FALSE(read.complete) << text;
        EXPECT_FALSE(read.problem.empty()) << text;
        EXPECT_TRUE(font.glyphs.empty()) << text;
    }
}

// A glyph is kept only when all three of its numbers are read, and reading stops at the first bad
// line. So "66 x 1" also loses the valid 67 line after it, while the width from the head stays set
// in every case.
TEST(BitmapFontTest, CutShortDescriptionKeepsTheGlyphsReadCompletely) {
    struct Case {
        const char* text;
        std::size_t glyphs;
    };
    const Case cases[] = {
        {"3 14 22\n65 0 0\n66 0 1\n67 0 2\n", 3},
        {"3 14 22\n65 0 0\n66 0 1\n67 0", 2},
        {"3 14 22\n65 0 0\n66 0 1\n", 2},
        {"3 14 22\n65 0 0\n66 x 1\n67 0 2\n", 1},
        {"3 14 22\n", 0},
    };
    for (const Case& c : cases) {
        std::istringstream in(c.text);
        BitmapFont font;
        const FontReadResult read = ReadFontDescription(in, font);
        EXPECT_EQ(read.complete, c.glyphs == 3) << c.text;
        ASSERT_EQ(font.glyphs.size(), c.glyphs) << c.text;
        EXPECT_EQ(font.width, 14);
        for (std::size_t i = 0; i < c.glyphs; ++i) {
            EXPECT_EQ(font.glyphs[i].code, 65 + i);
            EXPECT_EQ(font.glyphs[i].column, i);
        }
    }
}

// The file announces two glyphs but cuts the second short, so one glyph is kept and the message
// names the file. After the file is removed, loading into the same font clears that glyph.
TEST(BitmapFontTest, MissingOrCutFileIsTold) {
    const std::string path = testing::TempPath("bonus_cut_font.des");
    std::ofstream(path) << "2 14 22\n65 0 0\n66 0";
    std::ostringstream messages;
    BitmapFont font;
    EXPECT_FALSE(LoadFontDescription(path, font, messages).complete);
    EXPECT_EQ(font.glyphs.size(), 1u);
    EXPECT_NE(messages.str().find("bonus_cut_font.des"), std::string::npos) << messages.str();
    std::remove(path.c_str());

    messages.str("");
    EXPECT_FALSE(LoadFontDescription(path, font, messages).complete);
    EXPECT_TRUE(font.glyphs.empty());
    EXPECT_NE(messages.str().find("cannot be opened"), std::string::npos) << messages.str();
}

// A FIFO would hold the start in open() for ever, /dev/zero would be read up to the cap
// as one endless number: each is told as a description that cannot be opened.
TEST(BitmapFontTest, AnythingButARegularFileIsToldAndGivesAnEmptyFont) {
    const std::string path = testing::TempPath("bonus_odd_font.des");
    for (auto kind : k3::test_support::AllOddFiles()) {
        SCOPED_TRACE(k3::test_support::OddFileName(kind));
        k3::test_support::PlaceOddFile(path, kind);
        std::ostringstream messages;
        BitmapFont font;
        // The font starts with a glyph so the test can see that a failed load empties it.
        font.glyphs.push_back(Glyph{65, 0, 0});
        EXPECT_FALSE(LoadFontDescription(path, font, messages).complete);
        EXPECT_TRUE(font.glyphs.empty());
        EXPECT_NE(messages.str().find("cannot be opened"), std::string::npos) << messages.str();
    }
    std::filesystem::remove_all(path);
}

// B has no glyph, so A is drawn at 100 + 2 and C two cells further at 130, leaving B's 14 pixels
// empty. C's source is column 4 × 14 = 56 and row 1 × 22 = 22 of the font sheet, drawn keyed.
TEST(BitmapFontTest, MissingGlyphLeavesAGapOfOneWidth) {
    std::istringstream in("2 14 22\n65 0 0\n67 1 4\n");
    BitmapFont font;
    ASSERT_TRUE(ReadFontDescription(in, font).complete);
    RecordingCanvas canvas;
    DrawFontText(canvas, font, 100, 50, "ABC");
    ASSERT_EQ(canvas.blits.size(), 2u);
    EXPECT_EQ(canvas.blits[0].x, 102);
    EXPECT_EQ(canvas.blits[0].source.x, 0);
    EXPECT_EQ(canvas.blits[1].x, 100 + 2 * 14 + 2);
    EXPECT_EQ(canvas.blits[1].source.x, 4 * 14);
    EXPECT_EQ(canvas.blits[1].source.y, 22);
    EXPECT_EQ(canvas.blits[1].source.w, 14);
    EXPECT_EQ(canvas.blits[1].source.h, 22);
    EXPECT_TRUE(canvas.blits[1].keyed);
    EXPECT_EQ(canvas.blits[1].sheet, Sheet::kFont);
}

// Seed 7 makes the 300 random texts of digits, spaces, minus signs and newlines repeatable.
// Whatever is read, the glyph count stays within kMaxGlyphs, and any font with glyphs or a
// complete read has a cell of at least 1 by 1.
TEST(BitmapFontTest, RandomDescriptionsGiveAUsableOrEmptyFont) {
    std::mt19937 random(7);
    const std::string alphabet = "0123456789 -\n";
    for (int i = 0; i < 300; ++i) {
        std::string text(random() % 200, ' ');
        for (char& c : text) c = alphabet[random() % alphabet.size()];
        std::istringstream in(text);
        BitmapFont font;
        const FontReadResult read = ReadFontDescription(in, font);
        EXPECT_LE(font.glyphs.size(), static_cast<std::size_t>(BitmapFont::kMaxGlyphs));
        if (read.complete || !font.glyphs.empty()) {
            EXPECT_GE(font.width, 1);
            EXPECT_GE(font.height, 1);
        }
    }
}

}  // namespace
}  // namespace bonus::testing
