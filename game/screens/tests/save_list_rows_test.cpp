#include "game/screens/save_lists/save_list_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "game/rules/game_state.h"
#include "shared/layout/fonts.h"
#include "shared/layout/menu_sheet.h"
#include "records/save_slot.h"

namespace k3::shell {
namespace {

namespace w = records::slot_word;
namespace menu = layout::menu;

// 2024-03-05 09:07, counted in days from 1899-12-30.
constexpr double kSavedAt = 45356.0 + (9 * 60 + 7) / 1440.0;

// A slot that holds a loadable game: all stones 0, board empty, the given numbers.
records::SaveSlotWords GameSlot(int variant, int difficulty, int seconds, int saveCount,
                                int levelShown, int score) {
    records::SaveSlotWords slot{};
    slot[w::Variant] = variant;
    slot[w::Difficulty] = difficulty;
    slot[w::PlayingSeconds] = seconds;
    slot[w::SaveCount] = saveCount;
    slot[w::LevelShown] = levelShown;
    slot[w::Score] = score;
    records::SetSlotSavedAt(slot, kSavedAt);
    return slot;
}

TLocaleValues DutchLocale() {
    TLocaleValues locale;
    locale.ThousandsSeparator = '.';
    locale.ShortDateFormat = "dd-mm-yyyy";
    return locale;
}

std::vector<std::string> Texts(const std::vector<TRowText>& row) {
    std::vector<std::string> texts;
    for (const TRowText& t : row) texts.push_back(t.Text);
    return texts;
}

struct RowCase {
    const char* name;
    records::SaveSlotWords slot;
    int details;
    std::vector<std::string> texts;
};

TEST(SlotRowTexts, BothViewsOfEmptyDamagedAndSavedSlots) {
    records::SaveSlotWords damaged = GameSlot(rules::CONSTRUCT, 1, 0, 1, 1, 0);
    damaged[w::Board] = 500;  // a stone number that does not exist, on an occupied field
    damaged[w::Board + 1] = 3;
    records::SaveSlotWords unknownVariant = GameSlot(9, 1, 0, 1, 1, 0);
    const RowCase cases[] = {
        {"empty", records::SaveSlotWords{}, 0, {"- VRIJ -"}},
        {"empty, statistics", records::SaveSlotWords{}, 1, {"- VRIJ -"}},
        {"damaged board", damaged, 0, {"- BESCHADIGD -"}},
        {"unknown variant", unknownVariant, 1, {"- BESCHADIGD -"}},
        {"category and date",
         GameSlot(rules::CLEAR, rules::MIDDEL, 3725, 7, 12, 1234567),
         0,
         {"CLEAR MIDDEL", "05-03-2024 09:07"}},
        {"statistics with level",
         GameSlot(rules::CLEAR, rules::MIDDEL, 3725, 7, 12, 1234567),
         1,
         {"TIJD", "01:02.05", "BEWAARD", "7", "LEVEL", "12", "1.234.567", "SCORE"}},
        {"statistics without level",
         GameSlot(rules::CLASSIC, rules::MOEILIJK, 59, 1234, -1, 950),
         1,
         {"TIJD", "00:00.59", "BEWAARD", "1.234", "950", "SCORE"}},
        {"level 0 is not shown",
         GameSlot(rules::CONTINUE, 1, 0, 1, 0, 0),
         1,
         {"TIJD", "00:00.00", "BEWAARD", "1", "0", "SCORE"}},
        {"a score too wide for its word after the level",
         GameSlot(rules::CONTINUE, 1, 59, 999, 166, 99999999),
         1,
         {"TIJD", "00:00.59", "BEWAARD", "999", "LEVEL", "166", "99.999.999"}},
    };
    for (const RowCase& c : cases) {
        EXPECT_EQ(Texts(SlotRowTexts(4, c.slot, c.details, DutchLocale())), c.texts) << c.name;
    }
}

TEST(SlotRowTexts, ColumnsOfTheListPicture) {
    const records::SaveSlotWords slot = GameSlot(rules::CLEAR, rules::MIDDEL, 3725, 7, 12, 100);
    const std::vector<TRowText> category = SlotRowTexts(3, slot, 0, DutchLocale());
    ASSERT_EQ(category.size(), 2u);
    EXPECT_EQ(category[0].X, 1063);
    EXPECT_EQ(category[0].Y, 42 + 45 * 3);
    EXPECT_EQ(category[1].X, 1478);
    EXPECT_EQ(category[1].Alignment, 99);
    // The statistics: words in the small font on the numbers' baseline, each number
    // after its word; the score right-aligned where the date ends.
    const std::vector<TRowText> stats = SlotRowTexts(3, slot, 1, DutchLocale());
    ASSERT_EQ(stats.size(), 8u);
    EXPECT_EQ(stats[0].X, 1063);
    for (size_t i = 0; i + 1 < 6; i += 2) {
        EXPECT_EQ(stats[i].Font, FontId::Small) << stats[i].Text;
        EXPECT_EQ(stats[i].Y, 42 + 45 * 3 + 8) << stats[i].Text;
        EXPECT_EQ(stats[i + 1].Font, FontId::Large) << stats[i + 1].Text;
        EXPECT_EQ(stats[i + 1].Y, 42 + 45 * 3) << stats[i + 1].Text;
        EXPECT_EQ(stats[i + 1].X, stats[i].X + TextWidth(FontId::Small, stats[i].Text, 0) + 4);
    }
    EXPECT_EQ(stats[6].X, 1478);
    EXPECT_EQ(stats[6].Alignment, 99);
    // Columns stand at the same places in every row whatever the usual numbers are.
    const std::vector<TRowText> other =
        SlotRowTexts(5, GameSlot(rules::CLEAR, rules::MIDDEL, 59, 123, 166, 5), 1, DutchLocale());
    ASSERT_EQ(other.size(), 8u);
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(other[i].X, stats[i].X) << other[i].Text;
}

TEST(SlotRowTexts, EveryTextStaysInsideItsRowStrip) {
    // The longest category name, a two-digit date and the largest numbers a slot can show.
    const records::SaveSlotWords longest =
        GameSlot(rules::CONSTRUCT, rules::EENVOUDIG, 12600000, 999, 999, 99999999);
    // A wide date and time: 28-12-2088 23:58.
    records::SaveSlotWords wideDate = longest;
    records::SetSlotSavedAt(wideDate, 69030.0 + (23 * 60 + 58) / 1440.0);
    for (int details : {0, 1}) {
        for (const TRowText& t :
             SlotRowTexts(0, details == 0 ? wideDate : longest, details, DutchLocale())) {
            const int width = TextWidth(t.Font, t.Text, 0);
            const int left = t.Alignment == 99 ? t.X - width : t.X;
            // At least 4 pixels from the strip's borders.
            EXPECT_GE(left, 1058 + 4) << t.Text;
            EXPECT_LE(left + width, 1058 + 430 - 4) << t.Text;
        }
    }
}

constexpr platform::Colour kCanvas = 0x39E7;
constexpr platform::Colour kGlyph = 0xFFE0;

// A menu sheet of one colour whose glyph pictures of the large and the small font are
// solid blocks: a text covers all it can cover, its shadow columns too.
void PrepareSheet(TSurfaces& s) {
    s.menuSheet.Resize(menu::Width, menu::Height);
    s.menuSheet.Fill(kCanvas);
    for (const layout::fonts::FontStrip& font : {layout::fonts::Large, layout::fonts::Small})
        for (int g = 0; g < layout::fonts::GlyphCount; ++g)
            if (g != layout::fonts::BlankGlyph) s.menuSheet.FillRect(font.Glyph(g), kGlyph);
    for (Surface* target : {&s.sceneLayer, &s.boardLayer, &s.screen}) target->Resize(800, 600);
}

// The first and last column that `text` covers in its row strip when written alone.
std::pair<int, int> CoveredColumns(TSurfaces& s, TSaveListRows& rows, int row,
                                   const TRowText& text) {
    rows.DrawRowTexts(row, {text}, false);
    const geometry::Rect place = menu::SaveListRowPlace(row);
    int first = menu::Width, last = -1;
    for (int y = 0; y < s.menuSheet.height(); ++y)
        for (int x = 0; x < s.menuSheet.width(); ++x)
            if (s.menuSheet.GetPixel(x, y) == kGlyph && !(y >= 1280)) {
                EXPECT_TRUE(x >= place.x && x < place.x + place.w && y >= place.y &&
                            y < place.y + place.h)
                    << text.Text << " outside its row at " << x << "," << y;
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return {first, last};
}

// Both views in both languages, with the longest category names and the widest numbers
// a game reaches (and beyond: a slot may hold any number): each text keeps 4 pixels
// inside its row, and two texts keep at least the room a space leaves between two words.
TEST(SaveListRows, TextsKeepASpaceApartAndFourPixelsInsideTheRow) {
    struct Case {
        const char* name;
        records::SaveSlotWords slot;
        int details;
    };
    std::vector<Case> cases;
    for (int variant = rules::CONSTRUCT; variant <= rules::CLASSIC; ++variant)
        for (int difficulty = rules::EENVOUDIG; difficulty <= rules::MOEILIJK; ++difficulty)
            cases.push_back({"category", GameSlot(variant, difficulty, 0, 1, 1, 0), 0});
    records::SaveSlotWords wideDate = GameSlot(rules::CONSTRUCT, rules::EENVOUDIG, 0, 1, 1, 0);
    records::SetSlotSavedAt(wideDate, 69030.0 + (23 * 60 + 58) / 1440.0);  // 28-12-2088 23:58
    cases.push_back({"wide date", wideDate, 0});
    cases.push_back({"a long game", GameSlot(1, 1, 99 * 3600 + 59 * 60 + 59, 999, 166, 9999999), 1});
    cases.push_back({"beyond any game", GameSlot(1, 1, 12600000, 999, 999, 99999999), 1});
    cases.push_back({"negative numbers", GameSlot(1, 1, -5, -999, 1, -99999999), 1});
    cases.push_back({"without level", GameSlot(1, 1, 3725, 12, 0, 123456), 1});
    const int space = layout::fonts::Large.Advance(layout::fonts::BlankGlyph) -
                      layout::fonts::Large.pictureExtra;
    for (const records::Language language :
         {records::Language::Dutch, records::Language::English}) {
        TLocaleValues locale = DutchLocale();
        locale.Words = &GameTextsFor(language);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) +
                         (language == records::Language::English ? " en" : " nl"));
            TSurfaces surfaces;
            PrepareSheet(surfaces);
            TTextDrawer text(surfaces);
            TSaveListRows rows(surfaces, text);
            const int row = 7;
            const geometry::Rect place = menu::SaveListRowPlace(row);
            std::vector<std::pair<int, int>> covered;
            for (const TRowText& t : SlotRowTexts(row, c.slot, c.details, locale)) {
                covered.push_back(CoveredColumns(surfaces, rows, row, t));
                EXPECT_GE(covered.back().first, place.x + 4) << t.Text;
                EXPECT_LE(covered.back().second, place.x + place.w - 1 - 4) << t.Text;
            }
            std::sort(covered.begin(), covered.end());
            for (size_t i = 1; i < covered.size(); ++i)
                EXPECT_GE(covered[i].first - covered[i - 1].second - 1, space)
                    << "texts at " << covered[i - 1].first << " and " << covered[i].first;
        }
    }
}

TEST(ListRowAt, RowsByPointerHeightInsideTheListArea) {
    struct Case {
        int x;
        int y;
        int row;
    };
    const Case cases[] = {
        {300, 77, 0},  {300, 121, 0},  {300, 122, 1}, {300, 526, 9}, {300, 527, -1},
        {300, 76, -1}, {209, 300, -1}, {210, 300, 4}, {704, 300, 4}, {705, 300, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(ListRowAt(c.x, c.y), c.row) << c.x << "," << c.y;
}

}  // namespace
}  // namespace k3::shell
