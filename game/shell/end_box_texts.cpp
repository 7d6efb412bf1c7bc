/*
 * Holds one static table of end-box wording per language and turns a rules report into the lines a
 * box draws. Each table is built on the first call of its accessor and is then returned by
 * reference for the rest of the run. LevelEndLines fills the level number and the bonus into the
 * table's two patterns with FillIn. GameOverLines only picks a fixed group of lines by the kind of
 * ending.
 */
#include "game/shell/end_box_texts.h"

#include <string>

#include "game/shell/number_format.h"

namespace k3::shell {

const EndBoxTexts& DutchEndBoxTexts() {
    // The numbers are the offsets of the lines in the box. The groups follow the field order of
    // EndBoxTexts: last level, level pattern, bonus pattern, time up, all stones laid, no credits.
    static const EndBoxTexts texts{
        {{"HET LAATSTE LEVEL!", 13},
         {"GA ER MAAR LEKKER VOOR", 35},
         {"ZITTEN EN TREK EEN FLES", 55},
         {"CHAMPAGNE OPEN! VANAF ", 75},
         {"NU GAAT HET ALLEEN", 95},
         {"NOG MAAR OM DE PUNTEN.", 115}},
        {"LEVEL {} BEEINDIGD", 50},
        {"BONUS: {} PUNTEN", 90},
        {{"DE SPEELTIJD", 80}, {"IS TEN EINDE", 105}},
        {{"GAME OVER", 30}, {"ALLE STENEN", 80}, {"ZIJN AANGELEGD", 105}},
        {{"GAME OVER", 30}, {"U HEEFT GEEN", 80}, {"CREDITS MEER", 105}},
    };
    return texts;
}

const EndBoxTexts& EnglishEndBoxTexts() {
    static const EndBoxTexts texts{
        {{"THE LAST LEVEL!", 13},
         {"SO SIT BACK, RELAX", 35},
         {"AND OPEN A BOTTLE", 55},
         {"OF CHAMPAGNE! FROM", 75},
         {"NOW ON IT IS ONLY", 95},
         {"ABOUT THE POINTS.", 115}},
        {"LEVEL {} COMPLETED", 50},
        {"BONUS: {} POINTS", 90},
        {{"THE PLAYING TIME", 80}, {"IS OVER", 105}},
        {{"GAME OVER", 30}, {"ALL STONES", 80}, {"HAVE BEEN LAID", 105}},
        {{"GAME OVER", 30}, {"YOU HAVE NO", 80}, {"CREDITS LEFT", 105}},
    };
    return texts;
}

BoxLines LevelEndLines(const EndBoxTexts& texts, const rules::LevelEndReport& report,
                       char separator) {
    // After the last row of a table the six fixed lines take the place of both lines, so neither
    // the level number nor the bonus is shown.
    if (report.LastRowOfTable) return texts.LastLevel;
    // Example: LevelShown 7, Bonus 12500 and separator '.' give the English lines LEVEL 7
    // COMPLETED and BONUS: 12.500 POINTS.
    return {{FillIn(texts.LevelEnded.Text, {std::to_string(report.LevelShown)}),
             texts.LevelEnded.Offset},
            {FillIn(texts.Bonus.Text, {FormatThousands(report.Bonus, separator)}),
             texts.Bonus.Offset}};
}

BoxLines GameOverLines(const EndBoxTexts& texts, rules::GameOverKind kind) {
    switch (kind) {
        case rules::GameOverKind::TimeUp:
            return texts.TimeUp;
        case rules::GameOverKind::AllStonesLaid:
            return texts.AllStonesLaid;
        case rules::GameOverKind::NoCredits:
            return texts.NoCredits;
        case rules::GameOverKind::None:
            break;
    }
    // None leaves the switch and reaches this line, as does any value the switch does not name, so
    // such a box gets no lines.
    return {};
}

}  // namespace k3::shell
