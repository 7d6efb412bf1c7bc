// The boxes that end a level or a game, worded from what the rules report: which lines,
// in which language, with the level number and the bonus filled in.
#include <gtest/gtest.h>

#include <string>

#include "game/shell/end_box_texts.h"

namespace k3::shell {
namespace {

using rules::GameOverKind;
using rules::LevelEndReport;

TEST(EndBoxTexts, LevelEndLinesFillInTheLevelAndTheGroupedBonus) {
    struct Case {
        const EndBoxTexts* texts;
        LevelEndReport report;
        char separator;
        std::string levelLine, bonusLine;
    };
    // A report holds the level, the bonus and the last-level flag. The separator groups the bonus
    // by thousands: 1234567 with ',' gives 1,234,567, and a bonus below 1000, such as 950, has no
    // separator.
    const Case cases[] = {
        {&DutchEndBoxTexts(), {1, 950, false}, '.', "LEVEL 1 BEEINDIGD", "BONUS: 950 PUNTEN"},
        {&DutchEndBoxTexts(), {5, 0, false}, '.', "LEVEL 5 BEEINDIGD", "BONUS: 0 PUNTEN"},
        {&DutchEndBoxTexts(), {1, 12000, false}, '.', "LEVEL 1 BEEINDIGD",
         "BONUS: 12.000 PUNTEN"},
        {&DutchEndBoxTexts(), {3, 3000, false}, ',', "LEVEL 3 BEEINDIGD", "BONUS: 3,000 PUNTEN"},
        {&EnglishEndBoxTexts(), {7, 12000, false}, '.', "LEVEL 7 COMPLETED",
         "BONUS: 12.000 POINTS"},
        {&EnglishEndBoxTexts(), {166, 1234567, false}, ',', "LEVEL 166 COMPLETED",
         "BONUS: 1,234,567 POINTS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levelLine);
        // Each line pairs its text with its offset in the box: the level line at 50 and the bonus
        // line at 90, in both languages.
        EXPECT_EQ(LevelEndLines(*c.texts, c.report, c.separator),
                  (BoxLines{{c.levelLine, 50}, {c.bonusLine, 90}}));
    }
}

TEST(EndBoxTexts, TheLastRowOfATableHasItsOwnMessage) {
    const BoxLines dutch = {{"HET LAATSTE LEVEL!", 13},      {"GA ER MAAR LEKKER VOOR", 35},
                            {"ZITTEN EN TREK EEN FLES", 55}, {"CHAMPAGNE OPEN! VANAF ", 75},
                            {"NU GAAT HET ALLEEN", 95},      {"NOG MAAR OM DE PUNTEN.", 115}};
    // With the last-level flag set, neither the level number nor the bonus appears; six fixed
    // lines take the place of the two filled-in ones.
    EXPECT_EQ(LevelEndLines(DutchEndBoxTexts(), {165, 2000, true}, '.'), dutch);
    const BoxLines english = LevelEndLines(EnglishEndBoxTexts(), {165, 2000, true}, '.');
    // For English only the line count and the first line are checked, so the rest of its wording
    // can change without failing this test.
    ASSERT_EQ(english.size(), 6u);
    EXPECT_EQ(english.front(), (BoxLine{"THE LAST LEVEL!", 13}));
}

TEST(EndBoxTexts, GameOverLinesFollowTheKindOfEnd) {
    struct Case {
        const EndBoxTexts* texts;
        GameOverKind kind;
        BoxLines lines;
    };
    // TimeUp has no "GAME OVER" line, only the two lines at 80 and 105, and None yields no lines
    // at all.
    const Case cases[] = {
        {&DutchEndBoxTexts(),
         GameOverKind::NoCredits,
         {{"GAME OVER", 30}, {"U HEEFT GEEN", 80}, {"CREDITS MEER", 105}}},
        {&DutchEndBoxTexts(),
         GameOverKind::AllStonesLaid,
         {{"GAME OVER", 30}, {"ALLE STENEN", 80}, {"ZIJN AANGELEGD", 105}}},
        {&DutchEndBoxTexts(), GameOverKind::TimeUp, {{"DE SPEELTIJD", 80}, {"IS TEN EINDE", 105}}},
        {&EnglishEndBoxTexts(),
         GameOverKind::NoCredits,
         {{"GAME OVER", 30}, {"YOU HAVE NO", 80}, {"CREDITS LEFT", 105}}},
        {&EnglishEndBoxTexts(), GameOverKind::TimeUp, {{"THE PLAYING TIME", 80}, {"IS OVER", 105}}},
        {&DutchEndBoxTexts(), GameOverKind::None, {}},
    };
    for (const Case& c : cases) {
        // The kind's number labels a failure, since the cases carry no name.
        SCOPED_TRACE(static_cast<int>(c.kind));
        EXPECT_EQ(GameOverLines(*c.texts, c.kind), c.lines);
    }
}

}  // namespace
}  // namespace k3::shell
