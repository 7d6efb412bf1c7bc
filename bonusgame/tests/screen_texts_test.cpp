// The bitmap-font texts come from the table of the chosen language: German by
// default, English when chosen, each text drawn glyph by glyph where the table puts it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "bonusgame/core/mini_game.h"
#include "bonusgame/core/screen_texts.h"
#include "bonusgame/tests/fakes.h"

namespace bonus::testing {
namespace {

// A font with one glyph per capital, each in its own cell (row 0, column = letter).
BitmapFont Capitals() {
    // Each capital gets its code, row 0 and column c - 'A' ('C' lands in column 2), which
    // LettersDrawn reverses from the blit's source x.
    BitmapFont font;
    font.width = kFontGlyphWidth;
    font.height = kFontGlyphHeight;
    for (char c = 'A'; c <= 'Z'; ++c) {
        font.glyphs.push_back(Glyph{static_cast<std::uint8_t>(c), 0,
                                    static_cast<std::uint8_t>(c - 'A')});
    }
    return font;
}

// The letters of the font blits, read back from their cells, with a blank for every
// skipped place; and the x of the first.
std::string LettersDrawn(const std::vector<BlitCall>& blits, int y, int* firstX) {
    std::string text;
    // -1 until the first blit on row y is seen; afterwards the x where the next letter would start
    // if none were skipped, which relies on the blits of a row arriving left to right.
    int nextX = -1;
    for (const BlitCall& blit : blits) {
        // Only blits on the expected row count, so texts drawn on other rows do not mix in.
        if (blit.y != y) continue;
        if (nextX < 0) {
            *firstX = blit.x;
        } else {
            // Each whole glyph width between that x and this blit is one blank: with width W,
            // blits at x and x + 2W read as letter, blank, letter.
            for (; nextX < blit.x; nextX += kFontGlyphWidth) text += ' ';
        }
        // Undoes Capitals: source x divided by the glyph width is the column, and the column is
        // the letter's offset from 'A'.
        text += static_cast<char>('A' + blit.source.x / kFontGlyphWidth);
        nextX = blit.x + kFontGlyphWidth;
    }
    return text;
}

struct Case {
    const char* name;
    GameState state;
    const ScreenTexts* texts;
    PlacedText expected;
};

class ScreenTextsTest : public ::testing::TestWithParam<Case> {};

TEST_P(ScreenTextsTest, TextOfTheTableIsDrawnAtItsPlace) {
    const Case& c = GetParam();
    FakeHost host;
    MiniGame game(host, 1);
    game.font = Capitals();
    game.texts = c.texts;
    game.state = c.state;
    RecordingCanvas canvas;
    game.Frame(canvas);
    int firstX = -1;
    EXPECT_EQ(LettersDrawn(canvas.BlitsOf(Sheet::kFont), c.expected.y, &firstX),
              c.expected.text);
    // The first glyph is drawn two pixels right of the table's x, so for the German name prompt at
    // 223 the first blit is expected at 225.
    EXPECT_EQ(firstX, c.expected.x + 2);
}

// The lambda names each instance after Case::name, so a failure reads as, for example,
// BothLanguages/ScreenTextsTest.TextOfTheTableIsDrawnAtItsPlace/GermanNameEntry.
INSTANTIATE_TEST_SUITE_P(
    BothLanguages, ScreenTextsTest,
    ::testing::Values(
        Case{"GermanNameEntry", GameState::NAME_ENTRY, &kGermanScreenTexts,
             {"NAME EINGEBEN", 223, 200}},
        Case{"GermanDevelopers", GameState::CREDITS_1, &kGermanScreenTexts,
             {"SPIELEENTWICKLER", 200, 20}},
        Case{"GermanGreetings", GameState::CREDITS_2, &kGermanScreenTexts,
             {"GREETZ TO", 250, 10}},
        Case{"EnglishNameEntry", GameState::NAME_ENTRY, &kEnglishScreenTexts,
             {"ENTER YOUR NAME", 213, 200}},
        Case{"EnglishDevelopers", GameState::CREDITS_1, &kEnglishScreenTexts,
             {"GAME DEVELOPERS", 213, 20}},
        Case{"EnglishGreetings", GameState::CREDITS_2, &kEnglishScreenTexts,
             {"GREETINGS TO", 234, 10}}),
    [](const ::testing::TestParamInfo<Case>& param) { return std::string(param.param.name); });

TEST(ScreenTextsTableTest, GermanIsTheDefaultAndEnglishIsChosenByLanguage) {
    FakeHost host;
    MiniGame game(host, 1);
    // Compares addresses: the default and ScreenTextsFor must hand out the very table objects, not
    // tables with equal contents.
    EXPECT_EQ(game.texts, &kGermanScreenTexts);
    EXPECT_EQ(&ScreenTextsFor(TextLanguage::kGerman), &kGermanScreenTexts);
    EXPECT_EQ(&ScreenTextsFor(TextLanguage::kEnglish), &kEnglishScreenTexts);
}

TEST(ScreenTextsTableTest, EnglishUnsavedNoticeIsCentred) {
    FakeHost host;
    MiniGame game(host, 1);
    game.font = Capitals();
    game.texts = &kEnglishScreenTexts;
    game.highscoresUnsaved = true;
    game.state = GameState::HIGHSCORES;
    RecordingCanvas canvas;
    game.Frame(canvas);
    int firstX = -1;
    EXPECT_EQ(LettersDrawn(canvas.BlitsOf(Sheet::kFont), 30, &firstX), "HIGHSCORES NOT SAVED");
    // The notice has 20 glyphs, so its left edge sits at half of the width they leave free on 640
    // pixels, plus the same 2-pixel offset as placed texts.
    EXPECT_EQ(firstX, (640 - 20 * kFontGlyphWidth) / 2 + 2);
}

// Every text stays on the 640-pixel screen.
TEST(ScreenTextsTableTest, EveryTextFitsTheScreen) {
    for (const ScreenTexts* texts : {&kGermanScreenTexts, &kEnglishScreenTexts}) {
        for (const PlacedText& placed :
             {texts->nameEntryPrompt, texts->developersHeading, texts->greetingsHeading}) {
            // Right edge of the last glyph: x, the 2-pixel offset, then one glyph width per
            // character; "NAME EINGEBEN" at 223 ends at 225 plus 13 widths.
            const int right = placed.x + 2 + static_cast<int>(std::strlen(placed.text)) *
                                                 kFontGlyphWidth;
            EXPECT_GE(placed.x, 0) << placed.text;
            EXPECT_LE(right, 640) << placed.text;
        }
        for (const char* centred : {texts->unsavedNotice, texts->leaveTableHint}) {
            // Centred texts have no x of their own; they fit when their whole width is at most the
            // screen's.
            EXPECT_LE(static_cast<int>(std::strlen(centred)) * kFontGlyphWidth, 640) << centred;
        }
    }
}

}  // namespace
}  // namespace bonus::testing
