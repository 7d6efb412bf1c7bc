#include "game/screens/highscores/highscore_sheet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "shared/layout/fonts.h"
#include "shared/layout/menu_sheet.h"

namespace k3::shell {
namespace {

namespace menu = layout::menu;

constexpr platform::Colour kSheetColour = 0x39E7;
constexpr platform::Colour kGlyph = 0xFFE0;

// A menu sheet of one colour whose large-font glyphs are solid blocks.
void PrepareSurfaces(TSurfaces& s) {
    s.menuSheet.Resize(menu::Width, menu::Height);
    s.menuSheet.Fill(kSheetColour);
    for (int g = 0; g < layout::fonts::GlyphCount; ++g) {
        if (g != layout::fonts::BlankGlyph)
            s.menuSheet.FillRect(layout::fonts::Large.Glyph(g), kGlyph);
    }
    s.sceneLayer.Resize(800, 600);
    s.screen.Resize(800, 600);
}

// Entries as a damaged or foreign file may hold them after loading: extreme numbers,
// dates that are no calendar date, names of any bytes.
void FillWithExtremes(records::THighscoreTable& table) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double dates[] = {nan, 1e300, -1e300, 0.0, -0.5, 2958465.99, 45306.5, 1e7, -1e7, 3.0};
    for (int i = 0; i < records::kRanks; ++i) {
        records::THighscoreEntry& e = table[static_cast<size_t>(i)];
        e.Name.raw.fill(static_cast<uint8_t>(0x57 + 17 * i));  // 'W' and any other bytes
        e.Name.raw[0] = static_cast<uint8_t>(i == 0 ? 255 : 25);
        e.Score = i % 2 ? std::numeric_limits<int32_t>::min() : std::numeric_limits<int32_t>::max();
        e.Date = dates[i];
        e.PlayingSeconds = i % 3 ? std::numeric_limits<int32_t>::max() : 1;
        e.LevelReached = i % 2 ? std::numeric_limits<int32_t>::max() : 1;
        e.SaveCount = std::numeric_limits<int32_t>::min() + i;
    }
}

bool SameOutside(const Surface& a, const Surface& b, const geometry::Rect& inside) {
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const bool in = x >= inside.x && x < inside.x + inside.w && y >= inside.y &&
                            y < inside.y + inside.h;
            if (!in && a.GetPixel(x, y) != b.GetPixel(x, y)) return false;
        }
    }
    return true;
}

TEST(HighscoreScreen, ExtremeEntriesAreWrittenInsideTheTableAreaInEveryView) {
    TSurfaces surfaces;
    PrepareSurfaces(surfaces);
    const Surface untouched = surfaces.menuSheet;
    TTextDrawer text(surfaces);
    GameSettings settings;
    records::THighscores tables;
    const TLocaleValues locale;
    std::vector<sound::Cue> cues;
    for (int block = 0; block < records::kHighscoreBlocks; ++block)
        for (int category = 0; category < records::kCategories; ++category)
            FillWithExtremes(tables.Table(block, category));
    THighscoreSheet screen(surfaces, text, settings, tables, locale,
                            [&cues](sound::Cue cue) { cues.push_back(cue); });
    for (int table : {1, 2}) {
        for (int mode : {1, 2}) {
            settings.SetHighscoreTable(table);
            settings.SetHighscorePlayMode(mode);
            settings.SetHighscoreVariant(2);
            screen.WriteTable();
            screen.PresentTable();
            ASSERT_TRUE(screen.SwitchDetailView());
            EXPECT_EQ(screen.DetailView(), 1);
            ASSERT_TRUE(screen.SwitchDetailView());
            EXPECT_TRUE(SameOutside(surfaces.menuSheet, untouched, menu::HighscoreTableArea))
                << "table " << table << " mode " << mode;
        }
    }
    EXPECT_EQ(cues, std::vector<sound::Cue>(8, sound::Cue::Click));
    // Settings out of their ranges show a table of the nearest category.
    settings.SetHighscoreVariant(99);
    settings.SetHighscoreDifficulty(-4);
    settings.SetHighscorePlayMode(0);
    EXPECT_EQ(screen.ShownCategory(), records::CategoryFromGameCodes(1, 4, 1));
    screen.WriteTable();
    EXPECT_TRUE(SameOutside(surfaces.menuSheet, untouched, menu::HighscoreTableArea));
}

// The rank numbers 1. to 10. stand beside a table's rows; the explanation page of an
// empty worldwide table is written without them.
TEST(HighscoreScreen, RankNumbersAreHiddenWhileTheExplanationShows) {
    constexpr platform::Colour kNumbers = 0x07E0, kBlank = 0x001F;
    TSurfaces surfaces;
    PrepareSurfaces(surfaces);
    surfaces.menuSheet.FillRect(menu::HighscoreRankNumbers, kNumbers);
    surfaces.menuSheet.FillRect(menu::HighscoreRankBlank, kBlank);
    TTextDrawer text(surfaces);
    GameSettings settings;
    records::THighscores tables;  // all worldwide tables empty: rank 1 holds 0
    tables.Table(0, 0)[0].Score = 1234;
    const TLocaleValues locale;
    THighscoreSheet screen(surfaces, text, settings, tables, locale, [](sound::Cue) {});
    settings.SetHighscoreVariant(1);
    settings.SetHighscoreDifficulty(1);
    settings.SetHighscorePlayMode(1);
    const geometry::Rect& column = menu::HighscoreRankColumn;
    struct Case {
        int table;
        platform::Colour expected;
    };
    for (const Case& c : {Case{2, kBlank}, Case{1, kNumbers}, Case{2, kBlank}}) {
        settings.SetHighscoreTable(c.table);
        screen.WriteTable();
        for (int y : {column.y, column.y + column.h - 1})
            for (int x : {column.x, column.x + column.w - 1})
                EXPECT_EQ(surfaces.menuSheet.GetPixel(x, y), c.expected) << "table " << c.table;
    }
}

}  // namespace
}  // namespace k3::shell
