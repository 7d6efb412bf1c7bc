// The highscore screen: rank numbers beside the rows, a placeholder in the name
// column of places no result has filled, and the hint that Space leaves the screen,
// in the language of the other texts.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

#include "bonusgame/core/mini_game.h"
#include "bonusgame/core/screen_texts.h"
#include "bonusgame/tests/fakes.h"

namespace bonus::testing {
namespace {

constexpr int kW = kFontGlyphWidth;

// A font with a glyph for every character from the blank to '_', the glyph of code c
// in the cell (row (c - 32) / 10, column (c - 32) % 10), so a blit tells its character.
BitmapFont PrintableFont() {
    BitmapFont font;
    font.width = kW;
    font.height = kFontGlyphHeight;
    for (int c = 33; c <= 95; ++c) {
        font.glyphs.push_back(Glyph{static_cast<std::uint8_t>(c),
                                    static_cast<std::uint8_t>((c - 32) / 10),
                                    static_cast<std::uint8_t>((c - 32) % 10)});
    }
    return font;
}

// The font blits of the canvas as lines of text read back from their cells, keyed by
// (y, x of the first glyph); a skipped place reads as a blank, and blits of one y
// further apart than one blank start a new line.
std::map<std::pair<int, int>, std::string> FontLines(const RecordingCanvas& canvas) {
    std::map<std::pair<int, int>, std::string> lines;
    std::map<int, std::pair<int, int>> open;  // y -> (key x, next x)
    for (const BlitCall& b : canvas.BlitsOf(Sheet::kFont)) {
        const char c = static_cast<char>(32 + b.source.y / kFontGlyphHeight * 10 + b.source.x / kW);
        auto it = open.find(b.y);
        if (it == open.end() || b.x > it->second.second + kW) {
            it = open.insert_or_assign(b.y, std::make_pair(b.x, b.x)).first;
        }
        std::string& line = lines[{b.y, it->second.first}];
        for (int x = it->second.second; x < b.x; x += kW) line += ' ';
        line += c;
        it->second.second = b.x + kW;
    }
    return lines;
}

class HighscoreScreenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        game.font = PrintableFont();
        game.state = GameState::HIGHSCORES;
    }
    void SetEntry(int place, int score, const std::string& name) {
        HighscoreEntry& entry = game.table.entries[place];
        entry.score = score;
        entry.name.fill('\0');
        name.copy(entry.name.data(), name.size());
    }
    // The text written in the label font at (x, y); "(none)" when nothing is.
    std::string LabelTextAt(int x, int y) const {
        for (const TextCall& t : canvas.texts) {
            if (t.x == x && t.y == y) return t.text;
        }
        return "(none)";
    }

    FakeHost host;
    MiniGame game{host, 1};
    RecordingCanvas canvas;
};

// Every row has its rank, right-aligned 8 pixels before the name column, in the
// bitmap font, whether or not the place is filled.
TEST_F(HighscoreScreenTest, EveryRowShowsItsRankRightAlignedBeforeTheNames) {
    SetEntry(0, 900, "AB");
    game.Frame(canvas);
    const auto lines = FontLines(canvas);
    for (int place = 0; place < kTablePlaces; ++place) {
        const int y = 135 + 30 * place;
        const std::string rank = std::to_string(place + 1) + ".";
        const int width = static_cast<int>(rank.size()) * kW;
        const auto it = lines.find({y, 200 - 8 - width});
        ASSERT_NE(it, lines.end()) << "no rank at row " << place + 1;
        EXPECT_EQ(it->second, rank);
    }
}

// A place no result has filled (score 0, no name) shows the placeholder name; a
// result keeps its name, and a result entered without a name stays without one.
TEST_F(HighscoreScreenTest, EmptyPlacesShowThePlaceholderName) {
    struct Row {
        int score;
        const char* name;
        const char* shown_name;
    };
    const Row rows[kTablePlaces] = {
        {900, "AB", "AB"},      {300, "", ""},          {0, "ZERO", "ZERO"},
        {0, "", kEmptyPlaceName}, {0, "", kEmptyPlaceName}, {0, "", kEmptyPlaceName},
        {0, "", kEmptyPlaceName}, {0, "", kEmptyPlaceName}, {0, "", kEmptyPlaceName},
        {0, "", kEmptyPlaceName}};
    // Longer than any typed name, so it cannot be taken for one.
    ASSERT_GT(std::strlen(kEmptyPlaceName), 8u);
    for (int place = 0; place < kTablePlaces; ++place) {
        SetEntry(place, rows[place].score, rows[place].name);
    }
    game.Frame(canvas);
    for (int place = 0; place < kTablePlaces; ++place) {
        const int y = 135 + 30 * place;
        EXPECT_EQ(LabelTextAt(200, y), rows[place].shown_name) << "row " << place + 1;
        EXPECT_EQ(LabelTextAt(380, y), std::to_string(rows[place].score)) << "row " << place + 1;
    }
}

struct HintCase {
    const char* name;
    const ScreenTexts* texts;
    const char* hint;
};

class LeaveHintTest : public HighscoreScreenTest,
                      public ::testing::WithParamInterface<HintCase> {};

// Below the table, centred, the hint names the key that leaves it; with the notice
// that results were not saved both are there.
TEST_P(LeaveHintTest, HintIsCentredBelowTheTable) {
    const HintCase& c = GetParam();
    game.texts = c.texts;
    for (bool unsaved : {false, true}) {
        canvas.Clear();
        game.highscoresUnsaved = unsaved;
        game.Frame(canvas);
        const auto lines = FontLines(canvas);
        const int width = static_cast<int>(std::strlen(c.hint)) * kW;
        const auto it = lines.find({436, (640 - width) / 2 + 2});
        ASSERT_NE(it, lines.end()) << "no hint; unsaved " << unsaved;
        EXPECT_EQ(it->second, c.hint);
        const std::string notice = c.texts->unsavedNotice;
        const bool notice_drawn =
            lines.count({30, (640 - static_cast<int>(notice.size()) * kW) / 2 + 2}) > 0;
        EXPECT_EQ(notice_drawn, unsaved);
    }
}

INSTANTIATE_TEST_SUITE_P(
    BothLanguages, LeaveHintTest,
    ::testing::Values(HintCase{"German", &kGermanScreenTexts, "LEERTASTE: ZURUECK"},
                      HintCase{"English", &kEnglishScreenTexts, "SPACE: BACK"}),
    [](const ::testing::TestParamInfo<HintCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace bonus::testing
