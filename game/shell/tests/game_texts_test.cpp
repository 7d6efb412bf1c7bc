// The game's words in both languages: every entry has a text, the English layout keeps
// the Dutch one (same boxes, offsets, at most as many lines), and every line fits the
// box it is written into, measured with the game's own font metrics.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/shell/credits_roll.h"
#include "game/shell/game_texts.h"
#include "game/shell/graphics.h"
#include "game/shell/locale_values.h"
#include "game/shell/text.h"
#include "records/highscores.h"
#include "shared/layout/menu_sheet.h"
#include "shared/layout/option_sheet.h"
#include "shared/layout/screen.h"

namespace k3::shell {
namespace {

namespace menu = layout::menu;

// The text column of a set-up description lies 5 pixels inside its box.
constexpr int kDescriptionInset = 5;
// The worldwide explanation starts at sheet x 943 inside the table (843 .. 1470).
constexpr int kExplanationWidth = menu::HighscoreTableArea.x + menu::HighscoreTableArea.w - 943;

// One group of lines written into one box, with the font and the width they must fit.
// A few Dutch lines of the message boxes reach two pixels into the box's frame; English
// lines must keep inside the interior (EnglishMaxWidth).
struct Group {
    std::string Name;
    FontId Font;
    int MaxWidth;
    std::vector<std::string> Lines;
    std::vector<int> Offsets;  // message boxes: where each line stands
    int EnglishMaxWidth = MaxWidth;
};

Group BoxGroup(const std::string& name, const shell::BoxLines& lines) {
    Group g{name, FontId::Large, menu::MessageBox.w, {}, {}, menu::MessageBoxInterior.w};
    for (const shell::BoxLine& line : lines) {
        g.Lines.push_back(line.Text);
        g.Offsets.push_back(line.Offset);
    }
    return g;
}

Group Lines(const std::string& name, FontId font, int width, std::vector<std::string> lines) {
    return Group{name, font, width, std::move(lines), {}, width};
}

std::vector<Group> GroupsOf(const GameTexts& t) {
    const shell::EndBoxTexts& end = *t.EndBoxes;
    std::vector<Group> groups = {
        BoxGroup("last level", end.LastLevel),
        BoxGroup("level ended",
                 {{shell::FillIn(end.LevelEnded.Text, {"166"}), end.LevelEnded.Offset},
                  {shell::FillIn(end.Bonus.Text, {"166.000"}), end.Bonus.Offset}}),
        BoxGroup("time up", end.TimeUp),
        BoxGroup("all stones laid", end.AllStonesLaid),
        BoxGroup("no credits", end.NoCredits),
        BoxGroup("leave game", t.LeaveGameQuestion),
        BoxGroup("save question", t.SaveQuestion),
        BoxGroup("save refused", t.SaveRefusedInLimit),
        BoxGroup("game loaded", t.GameLoaded),
        BoxGroup("overwrite", t.OverwriteQuestion),
        BoxGroup("saving", t.Saving),
        BoxGroup("design missing", t.DesignMissing),
    };
    const int indicator = layout::screen::IndicatorArea.w;
    groups.push_back(
        Lines("indicator", FontId::Medium, indicator,
              {t.MusicVariationOn, t.MusicVariationOff, shell::FillIn(t.TrackPattern, {"10"}),
               shell::FillIn(t.EffectVolumePattern, {"5"}),
               shell::FillIn(t.MusicVolumePattern, {"5"}), t.PointerShadowOff, t.PointerShadowFixed,
               t.PointerShadowTransparent, t.ClockOn, t.ClockOff}));
    const int variantWidth = menu::ModeDescriptionVariant.w - kDescriptionInset;
    const int difficultyWidth = menu::ModeDescriptionDifficulty.w - kDescriptionInset;
    const int playModeWidth = menu::ModeDescriptionPlayMode.w - kDescriptionInset;
    for (size_t i = 0; i < t.VariantDescriptions.size(); ++i)
        groups.push_back(Lines("variant " + std::to_string(i + 1), FontId::Small, variantWidth,
                               t.VariantDescriptions[i]));
    for (size_t i = 0; i < t.DifficultyDescriptions.size(); ++i)
        groups.push_back(Lines("difficulty " + std::to_string(i + 1), FontId::Small,
                               difficultyWidth, t.DifficultyDescriptions[i]));
    for (size_t i = 0; i < t.PlayModeDescriptions.size(); ++i)
        groups.push_back(Lines("play mode " + std::to_string(i + 1), FontId::Small, playModeWidth,
                               t.PlayModeDescriptions[i]));
    // A design name keeps inside the highlight over the chosen one the margin it keeps
    // from the highlight's left edge.
    const geometry::Rect& highlight = layout::option::HighlightPlace;
    const int nameMargin = layout::option::NameTextX - highlight.x;
    const int nameLine = highlight.x + highlight.w - nameMargin - layout::option::NameTextX;
    groups.push_back(Lines("board designs", FontId::Medium, nameLine,
                           {t.BoardDesignNames.begin(), t.BoardDesignNames.end()}));
    groups.push_back(Lines("tile sets", FontId::Medium, nameLine,
                           {t.TileSetNames.begin(), t.TileSetNames.end()}));
    std::vector<std::string> explanation;
    for (const TExplanationLine& line : t.WorldwideExplanation) explanation.push_back(line.Text);
    groups.push_back(Lines("worldwide explanation", FontId::Large, kExplanationWidth, explanation));
    groups.push_back(
        Lines("name prompt", FontId::Large, menu::HighscoreTableArea.w, {t.NamePrompt}));
    groups.push_back(Lines("credits", FontId::Large, kCreditsWindow.w,
                           {t.PublishedBy, t.PublisherCountry, t.MadeWithSdl}));
    return groups;
}

// Texts whose room is set by the Dutch original's longest one (a list column, the
// page number): the English ones may not be wider.
struct Column {
    std::string Name;
    FontId Font;
    std::vector<std::string> Texts;
};

std::vector<Column> ColumnsOf(const GameTexts& t) {
    std::vector<std::string> rows = {t.FreeSlot, t.DamagedSlot};
    for (int category = 0; category < records::kCategories; ++category)
        rows.push_back(CategoryTitle(t, category));
    return {{"save list and category", FontId::Large, rows},
            {"save list statistics words", FontId::Small,
             {t.TimeWord, t.SavedWord, t.LevelWord, t.ScoreWord}},
            {"help page number", FontId::Small, {shell::FillIn(t.HelpPagePattern, {"13/13"})}}};
}

std::vector<std::string> SystemTexts(const GameTexts& t) {
    return {t.LaunchRefusal,      t.WindowModeRefused, t.DesignsDamaged, t.DisplayCheckFailed,
            t.BossKeyLong,        t.ResumePromise,     t.BossKeyShort,   t.NothingStored,
            t.GameNotStored,      t.ResultsNotStored,  t.SettingsNotStored,
            t.WhyNotStoredPattern, t.DisplayDriverPattern, t.GeneralErrorPattern};
}

int Widest(FontId font, const std::vector<std::string>& texts) {
    int widest = 0;
    for (const std::string& text : texts) widest = std::max(widest, TextWidth(font, text, 0));
    return widest;
}

struct Language {
    const char* Name;
    const GameTexts& Texts;
};
const Language kLanguages[] = {{"nl", DutchGameTexts()}, {"en", EnglishGameTexts()}};

TEST(GameTexts, EveryEntryHasATextInBothLanguages) {
    for (const Language& language : kLanguages) {
        SCOPED_TRACE(language.Name);
        ASSERT_NE(language.Texts.EndBoxes, nullptr);
        for (const Group& group : GroupsOf(language.Texts)) {
            ASSERT_FALSE(group.Lines.empty()) << group.Name;
            // The first line of every group carries words; later ones may be blank
            // spacers of the layout.
            EXPECT_NE(group.Lines.front().find_first_not_of(' '), std::string::npos) << group.Name;
        }
        for (const std::string& text : SystemTexts(language.Texts)) EXPECT_FALSE(text.empty());
        for (const Column& column : ColumnsOf(language.Texts))
            for (const std::string& text : column.Texts) EXPECT_FALSE(text.empty()) << column.Name;
    }
}

TEST(GameTexts, EnglishKeepsTheDutchLayout) {
    const std::vector<Group> dutch = GroupsOf(DutchGameTexts());
    const std::vector<Group> english = GroupsOf(EnglishGameTexts());
    ASSERT_EQ(dutch.size(), english.size());
    for (size_t i = 0; i < dutch.size(); ++i) {
        SCOPED_TRACE(dutch[i].Name);
        EXPECT_LE(english[i].Lines.size(), dutch[i].Lines.size());
        EXPECT_EQ(english[i].Offsets, dutch[i].Offsets);
    }
}

TEST(GameTexts, EveryLineFitsItsBox) {
    for (const Language& language : kLanguages) {
        SCOPED_TRACE(language.Name);
        const bool english = &language.Texts == &EnglishGameTexts();
        for (const Group& group : GroupsOf(language.Texts)) {
            for (const std::string& line : group.Lines) {
                EXPECT_LE(TextWidth(group.Font, line, 0),
                          english ? group.EnglishMaxWidth : group.MaxWidth)
                    << group.Name << ": \"" << line << "\"";
            }
        }
    }
    const std::vector<Column> dutch = ColumnsOf(DutchGameTexts());
    const std::vector<Column> english = ColumnsOf(EnglishGameTexts());
    for (size_t i = 0; i < dutch.size(); ++i) {
        EXPECT_LE(Widest(english[i].Font, english[i].Texts), Widest(dutch[i].Font, dutch[i].Texts))
            << dutch[i].Name;
    }
}

// The game, the launcher's category dialog and the records name a category alike.
TEST(GameTexts, CategoryTitlesAreTheRecordsOwnNamesInBothLanguages) {
    for (const records::Language language : {records::Language::Dutch, records::Language::English})
        for (int category = 0; category < records::kCategories; ++category)
            EXPECT_EQ(CategoryTitle(GameTextsFor(language), category),
                      records::CategoryName(category, language));
    EXPECT_EQ(CategoryTitle(EnglishGameTexts(), records::CategoryFromGameCodes(2, 4, 3)),
              "CLASSIC HARD LIMIT");
}

// The names drawn in the options lists are the ones written on the designs' logos.
TEST(GameTexts, DesignNamesAreTheShippedOnesInBothLanguages) {
    for (const records::Language language :
         {records::Language::Dutch, records::Language::English}) {
        const GameTexts& words = GameTextsFor(language);
        for (int design = 1; design <= kBoardDesigns; ++design)
            EXPECT_EQ(words.BoardDesignNames[static_cast<size_t>(design - 1)],
                      BoardDesignName(design, language));
        for (int tiles = 1; tiles <= kTileSets; ++tiles)
            EXPECT_EQ(words.TileSetNames[static_cast<size_t>(tiles - 1)],
                      TileSetName(tiles, language));
    }
}

TEST(GameTexts, TheLanguageChoosesItsTable) {
    EXPECT_EQ(&GameTextsFor(records::Language::Dutch), &DutchGameTexts());
    EXPECT_EQ(&GameTextsFor(records::Language::English), &EnglishGameTexts());
    EXPECT_EQ(TLocaleValues{}.Words, &DutchGameTexts());
}

TEST(FillIn, ReplacesEachPlaceInTurn) {
    struct Case {
        const char* pattern;
        std::vector<std::string> values;
        const char* expected;
    };
    const Case cases[] = {
        {"LEVEL {} DONE", {"7"}, "LEVEL 7 DONE"},
        {"{} OF {}", {"1", "13"}, "1 OF 13"},
        {"{}", {""}, ""},
        {"NO PLACE", {"x"}, "NO PLACE"},
        {"ONE {} TWO {}", {"a"}, "ONE a TWO {}"},
        {"{}{}", {"{}", "b"}, "{}b"},  // a value is never searched again
    };
    for (const Case& c : cases) {
        const std::string a = c.values.size() > 0 ? c.values[0] : "";
        const std::string b = c.values.size() > 1 ? c.values[1] : "";
        const std::string text =
            c.values.size() == 1 ? shell::FillIn(c.pattern, {a}) : shell::FillIn(c.pattern, {a, b});
        EXPECT_EQ(text, c.expected) << c.pattern;
    }
}

}  // namespace
}  // namespace k3::shell
