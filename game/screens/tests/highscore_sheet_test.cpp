/*
 * Checks THighscoreSheet by the pixels it writes. PrepareSurfaces paints the menu sheet in one
 * colour and every non-blank large-font glyph in a second, so any text the sheet draws shows up as
 * changed pixels, which SameOutside and Differences compare pixel by pixel. The tests fill tables
 * with extreme or descending entries and set the shown table, play mode, variant and difficulty
 * through GameSettings. They then call WriteTable, or go through a new result in the order
 * EnterResult, PrepareSheet, Arrived, then TypeCharacter with NameEntryTick. The checks cover
 * extreme entries staying inside the table area, the rank column, where the name cursor stands,
 * and the heading during name entry.
 */
#include "game/screens/highscores/highscore_sheet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <limits>
#include <vector>

#include "shared/layout/fonts.h"
#include "shared/layout/menu_sheet.h"

namespace k3::shell {
namespace {

namespace menu = layout::menu;

// Two distinct colours, so a copied glyph pixel always differs from the untouched sheet.
constexpr platform::Colour kSheetColour = 0x39E7;
constexpr platform::Colour kGlyph = 0xFFE0;

// A menu sheet of one colour whose large-font glyphs are solid blocks.
void PrepareSurfaces(TSurfaces& s) {
    // The sheet takes the menu layout's size, so every area the sheet code addresses lies on it.
    s.menuSheet.Resize(menu::Width, menu::Height);
    s.menuSheet.Fill(kSheetColour);
    for (int g = 0; g < layout::fonts::GlyphCount; ++g) {
        // The blank glyph keeps the sheet colour, so writing a space leaves no trace while every
        // other character changes pixels.
        if (g != layout::fonts::BlankGlyph)
            s.menuSheet.FillRect(layout::fonts::Large.Glyph(g), kGlyph);
    }
    // The cursor test reads its pictures from the screen surface, so it needs a size as well.
    s.sceneLayer.Resize(800, 600);
    s.screen.Resize(800, 600);
}

// Entries as a damaged or foreign file may hold them after loading: extreme numbers,
// dates that are no calendar date, names of any bytes.
void FillWithExtremes(records::THighscoreTable& table) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A mix of NaN, ±1e300, ±1e7, zero, negative and fractional values. The loop takes one date
    // per rank, so kRanks may not exceed these ten values.
    const double dates[] = {nan, 1e300, -1e300, 0.0, -0.5, 2958465.99, 45306.5, 1e7, -1e7, 3.0};
    for (int i = 0; i < records::kRanks; ++i) {
        records::THighscoreEntry& e = table[static_cast<size_t>(i)];
        e.Name.raw.fill(static_cast<uint8_t>(0x57 + 17 * i));  // 'W' and any other bytes
        // The first name byte is overridden: 255 on rank 1, 25 on every other rank.
        e.Name.raw[0] = static_cast<uint8_t>(i == 0 ? 255 : 25);
        // Even ranks get the largest int32 score and odd ranks the smallest, so both extremes are
        // written in every table.
        e.Score = i % 2 ? std::numeric_limits<int32_t>::min() : std::numeric_limits<int32_t>::max();
        e.Date = dates[i];
        e.PlayingSeconds = i % 3 ? std::numeric_limits<int32_t>::max() : 1;
        e.LevelReached = i % 2 ? std::numeric_limits<int32_t>::max() : 1;
        // Near the int32 minimum, one apart per rank.
        e.SaveCount = std::numeric_limits<int32_t>::min() + i;
    }
}

// Compares every pixel outside `inside`, with the rectangle taken as half-open: x from inside.x up
// to, but not including, inside.x + inside.w. Both surfaces must be at least as large as `a`.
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
    // A copy taken before anything is drawn, as the reference for SameOutside.
    const Surface untouched = surfaces.menuSheet;
    TTextDrawer text(surfaces);
    GameSettings settings;
    records::THighscores tables;
    const TLocaleValues locale;
    std::vector<sound::Cue> cues;
    // Every block and category holds extremes, so whichever table the settings select is a hostile
    // one.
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
            // Each switch must succeed. The first goes to detail view 1 and the second leaves it
            // again. Across the four table and mode pairs this makes 4 × 2 = 8 switches, the eight
            // Click cues checked below.
            ASSERT_TRUE(screen.SwitchDetailView());
            EXPECT_EQ(screen.DetailView(), 1);
            ASSERT_TRUE(screen.SwitchDetailView());
            // Checked after both views have been written.
            EXPECT_TRUE(SameOutside(surfaces.menuSheet, untouched, menu::HighscoreTableArea))
                << "table " << table << " mode " << mode;
        }
    }
    EXPECT_EQ(cues, std::vector<sound::Cue>(8, sound::Cue::Click));
    // Settings out of their ranges show a table of the nearest category.
    settings.SetHighscoreVariant(99);
    settings.SetHighscoreDifficulty(-4);
    settings.SetHighscorePlayMode(0);
    // Out-of-range settings are clamped. Since the codes go (play mode, variant, difficulty), as
    // in the call further down, variant 99 becomes 4, difficulty -4 becomes 1 and play mode 0
    // becomes 1.
    EXPECT_EQ(screen.ShownCategory(), records::CategoryFromGameCodes(1, 4, 1));
    screen.WriteTable();
    EXPECT_TRUE(SameOutside(surfaces.menuSheet, untouched, menu::HighscoreTableArea));
}

// The rank numbers 1. to 10. stand beside a table's rows; the explanation page of an
// empty worldwide table is written without them.
TEST(HighscoreScreen, RankNumbersAreHiddenWhileTheExplanationShows) {
    // Distinct colours in the sheet's rank-number and blank areas, so the colour found in the rank
    // column tells which of the two was copied there.
    constexpr platform::Colour kNumbers = 0x07E0, kBlank = 0x001F;
    TSurfaces surfaces;
    PrepareSurfaces(surfaces);
    surfaces.menuSheet.FillRect(menu::HighscoreRankNumbers, kNumbers);
    surfaces.menuSheet.FillRect(menu::HighscoreRankBlank, kBlank);
    TTextDrawer text(surfaces);
    GameSettings settings;
    records::THighscores tables;  // all worldwide tables empty: rank 1 holds 0
    // One score in block 0, category 0; every other entry keeps its default.
    tables.Table(0, 0)[0].Score = 1234;
    const TLocaleValues locale;
    THighscoreSheet screen(surfaces, text, settings, tables, locale, [](sound::Cue) {});
    settings.SetHighscoreVariant(1);
    settings.SetHighscoreDifficulty(1);
    settings.SetHighscorePlayMode(1);
    // Only the four corner pixels of the rank column are checked.
    const geometry::Rect& column = menu::HighscoreRankColumn;
    struct Case {
        int table;
        platform::Colour expected;
    };
    // The order 2, 1, 2 also checks that rewriting table 2 after table 1 replaces the numbers with
    // the blank again.
    for (const Case& c : {Case{2, kBlank}, Case{1, kNumbers}, Case{2, kBlank}}) {
        settings.SetHighscoreTable(c.table);
        screen.WriteTable();
        for (int y : {column.y, column.y + column.h - 1})
            for (int x : {column.x, column.x + column.w - 1})
                EXPECT_EQ(surfaces.menuSheet.GetPixel(x, y), c.expected) << "table " << c.table;
    }
}


// The pixels in which two pictures of the same size differ.
std::vector<geometry::Point> Differences(const Surface& a, const Surface& b) {
    // Both pictures must have the same size; only `a`'s size is walked.
    std::vector<geometry::Point> points;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.GetPixel(x, y) != b.GetPixel(x, y)) points.push_back({x, y});
    return points;
}

// A table of the shown category holding scores 1000, 900, .., 100 on ranks 1..10.
void FillDescending(records::THighscoreTable& table) {
    for (int i = 0; i < records::kRanks; ++i) {
        records::THighscoreEntry& e = table[static_cast<size_t>(i)];
        e.Name.Assign("PLAYER");
        // Rank 1 holds 1000 and rank 10 holds 100, so a new score fits between neighbours at a
        // known rank.
        e.Score = 1000 - 100 * i;
        e.Date = 45306.0;
    }
}

// While a name is typed, its blinking cursor stands inside the row being typed, after
// the typed letters: never below the row, on the first letter of the next one.
TEST(HighscoreScreen, TheNameCursorStandsInTheTypedRowAfterTheName) {
    struct Case {
        int rank;
        std::string typed;
    };
    // The first and the last rank, each with an empty and a typed name, plus a middle rank.
    const Case cases[] = {{1, ""}, {1, "TESTER"}, {4, "AB"}, {10, ""}, {10, "WWW"}};
    for (const Case& c : cases) {
        SCOPED_TRACE("rank " + std::to_string(c.rank) + " name \"" + c.typed + "\"");
        TSurfaces surfaces;
        PrepareSurfaces(surfaces);
        TTextDrawer text(surfaces);
        GameSettings settings;
        records::THighscores tables;
        const TLocaleValues locale;
        rules::TGameState game;
        game.Variant = rules::CLASSIC;
        game.Difficulty = rules::MOEILIJK;
        game.PlayMode = rules::NORMAL;
        // 50 above the old entry at that rank. Rank 4 gets 750, which lies between 800 on rank 3
        // and 700 on rank 4; rank 10 gets 150, which beats 100.
        game.Score = 1050 - 100 * (c.rank - 1);
        // The local block and the game's own category, so EnterResult ranks the game against this
        // table.
        FillDescending(tables.Table(records::kLocalBlock, records::CategoryFromGameCodes(
                                                             game.PlayMode, game.Variant,
                                                             game.Difficulty)));
        THighscoreSheet sheet(surfaces, text, settings, tables, locale, [](sound::Cue) {});
        // The order the sheet needs: the result is entered, the sheet prepared and the panel
        // marked as arrived before any character is typed.
        sheet.EnterResult(game, 45306.0);
        ASSERT_EQ(sheet.EntryRank(), c.rank);
        sheet.PrepareSheet();
        sheet.Arrived();
        for (char typed : c.typed) {
            ASSERT_TRUE(sheet.TypeCharacter(static_cast<uint8_t>(typed)));
            sheet.NameEntryTick();
        }
        ASSERT_EQ(sheet.Name().Name(), c.typed);
        // One picture with the cursor shown and one without it, in the same blink cycle.
        Surface shown, hidden;
        // Ticks for at most kBlinkMax + 1 ticks, until one picture with the blink below
        // kBlinkCursorBelow (cursor shown) and one without have both been captured.
        for (int tick = 0; tick <= kBlinkMax && (shown.width() == 0 || hidden.width() == 0);
             ++tick) {
            sheet.NameEntryTick();
            Surface& into = sheet.Name().Blink() < kBlinkCursorBelow ? shown : hidden;
            into = surfaces.screen;
        }
        ASSERT_GT(shown.width(), 0);
        ASSERT_GT(hidden.width(), 0);
        // The pixels that differ between the two pictures are taken to be the cursor.
        const std::vector<geometry::Point> cursor = Differences(shown, hidden);
        ASSERT_FALSE(cursor.empty()) << "no cursor drawn";
        const geometry::Rect field = menu::HighscoreNameField(c.rank);
        // Converted from sheet to screen coordinates with the HighscoreSheetToScreen offset, since
        // the pictures come from the screen surface.
        const int left = field.x + menu::HighscoreSheetToScreen.x;
        const int rowTop = menu::HighscoreRowTop(c.rank) + menu::HighscoreSheetToScreen.y;
        // The row's height is taken from the next row's top, so rank 10 also asks for
        // HighscoreRowTop(11).
        const int rowHeight = menu::HighscoreRowTop(c.rank + 1) - menu::HighscoreRowTop(c.rank);
        // The typed letters end here; an empty name puts the limit at the field's left edge.
        const int lettersEnd = left + TextWidth(FontId::Large, c.typed, 0);
        for (const geometry::Point& p : cursor) {
            EXPECT_GE(p.y, rowTop) << p.x << "," << p.y;
            EXPECT_LT(p.y, rowTop + rowHeight) << p.x << "," << p.y << " reaches the next row";
            EXPECT_GE(p.x, lettersEnd) << p.x << "," << p.y << " on the typed letters";
            EXPECT_LT(p.x, left + field.w) << p.x << "," << p.y;
        }
    }
}

// While the new entry waits for its name, the table's heading asks for it; the
// confirmed name brings back the category's name.
TEST(HighscoreScreen, TheHeadingAsksForTheNameUntilItIsConfirmed) {
    for (const records::Language language :
         {records::Language::Dutch, records::Language::English}) {
        TSurfaces surfaces;
        PrepareSurfaces(surfaces);
        TTextDrawer text(surfaces);
        GameSettings settings;
        records::THighscores tables;
        TLocaleValues locale;
        // Each language supplies its own prompt and category title, so the heading is checked in
        // both.
        locale.Words = &GameTextsFor(language);
        rules::TGameState game;
        // Every table is empty, so any positive score takes rank 1.
        game.Score = 500;
        THighscoreSheet sheet(surfaces, text, settings, tables, locale, [](sound::Cue) {});
        // The heading line as the text drawer writes `words` there on a clean sheet.
        const auto headingOf = [&](const std::string& words) {
            TSurfaces clean;
            PrepareSurfaces(clean);
            TTextDrawer writer(clean);
            writer.DrawLargeText(words, 0, menu::HighscoreCategoryTop, 4, 0, true);
            return clean.menuSheet;
        };
        // The band from the heading's top down to the top of rank 1's row, across the table's
        // width.
        const geometry::Rect line{menu::HighscoreTableArea.x, menu::HighscoreCategoryTop,
                                  menu::HighscoreTableArea.w,
                                  menu::HighscoreRowTop(1) - menu::HighscoreCategoryTop};
        const auto headingIs = [&](const Surface& expected) {
            for (int y = line.y; y < line.y + line.h; ++y)
                for (int x = line.x; x < line.x + line.w; ++x)
                    if (surfaces.menuSheet.GetPixel(x, y) != expected.GetPixel(x, y)) return false;
            return true;
        };
        sheet.EnterResult(game, 45306.0);
        ASSERT_EQ(sheet.EntryRank(), 1);
        sheet.PrepareSheet();
        // The prompt is already written by PrepareSheet, before Arrived.
        EXPECT_TRUE(headingIs(headingOf(locale.Words->NamePrompt))) << "while the panel comes in";
        sheet.Arrived();
        sheet.NameEntryTick();
        ASSERT_TRUE(sheet.TypeCharacter('X'));
        sheet.NameEntryTick();
        // A carriage return confirms the name and ends the name entry once the next tick has run.
        ASSERT_TRUE(sheet.TypeCharacter('\r'));
        sheet.NameEntryTick();
        EXPECT_FALSE(sheet.NameEntry());
        EXPECT_TRUE(headingIs(headingOf(CategoryTitle(*locale.Words, sheet.ShownCategory()))))
            << "after the name is confirmed";
    }
}

}  // namespace
}  // namespace k3::shell
