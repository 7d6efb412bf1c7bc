#include "game/screens/save_lists/save_list_rows.h"

#include <gtest/gtest.h>

#include "game/rules/game_state.h"
#include "records/save_slot.h"

namespace k3::shell {
namespace {

namespace w = records::slot_word;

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
         {"CLEAR MIDDEL", "05-03-2024  09:07"}},
        {"statistics with level",
         GameSlot(rules::CLEAR, rules::MIDDEL, 3725, 7, 12, 1234567),
         1,
         {"01:02.05", "S:007", "L:012", "1.234.567"}},
        {"statistics without level",
         GameSlot(rules::CLASSIC, rules::MOEILIJK, 59, 123, -1, 950),
         1,
         {"00:00.59", "S:123", "950"}},
        {"level 0 is not shown",
         GameSlot(rules::CONTINUE, 1, 0, 1, 0, 0),
         1,
         {"00:00.00", "S:001", "0"}},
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
    const std::vector<TRowText> stats = SlotRowTexts(3, slot, 1, DutchLocale());
    ASSERT_EQ(stats.size(), 4u);
    EXPECT_EQ(stats[1].X, 1168);
    EXPECT_EQ(stats[2].X, 1248);
    // The score is right-aligned one pixel higher than the other texts.
    EXPECT_EQ(stats[3].X, 1478);
    EXPECT_EQ(stats[3].Alignment, 99);
    EXPECT_EQ(stats[3].Y, 41 + 45 * 3);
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
            const int width = TextWidth(FontId::Large, t.Text, 0);
            const int left = t.Alignment == 99 ? t.X - width : t.X;
            // At least 4 pixels from the strip's borders.
            EXPECT_GE(left, 1058 + 4) << t.Text;
            EXPECT_LE(left + width, 1058 + 430 - 4) << t.Text;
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
