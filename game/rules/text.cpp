/*
 * Composes the lines of the level-end and game-over boxes. Two static tables hold the Dutch and
 * English wording, each line with its offset. LevelEndLines, TimeUpLines and GameOverLines pick
 * lines from the table they are given. The level and bonus lines get their numbers through FillIn
 * and FormatThousands.
 */
#include "game/rules/text.h"

namespace k3::rules {

const EndBoxTexts& DutchEndBoxTexts() {
    // Built on the first call and returned by reference afterwards; the number after each text is
    // that line's offset in the box.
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

std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string text;
    auto value = values.begin();
    size_t from = 0;
    // Each turn copies the text up to the next "{}", then the next value. The loop stops when
    // either runs out, and the rest of the pattern, with any unfilled "{}", is appended as is. For
    // example, "LEVEL {} COMPLETED" with "3" gives "LEVEL 3 COMPLETED".
    for (size_t at = pattern.find("{}"); at != std::string_view::npos && value != values.end();
         at = pattern.find("{}", from)) {
        text.append(pattern.substr(from, at - from));
        text.append(*value++);
        from = at + 2;
    }
    text.append(pattern.substr(from));
    return text;
}

std::string FormatThousands(int32_t n, char separator) {
    const std::string digits = std::to_string(n);
    // Negative numbers never reach the boxes; they are written plainly.
    if (n < 0 || digits.size() < 4 || digits.size() > 8) return digits;
    std::string text = digits;
    // For 1234567 with '.', the first insert gives "1234.567"; the second, at 8 - 7 = 1, gives
    // "1.234.567".
    text.insert(text.size() - 3, 1, separator);
    if (digits.size() >= 7) text.insert(text.size() - 7, 1, separator);
    return text;
}

BoxLines LevelEndLines(const EndBoxTexts& texts, bool lastRowOfTable, int32_t levelShown,
                       int32_t bonus, char separator) {
    // After the last row of a table the fixed closing text is shown, with neither level number nor
    // bonus.
    if (lastRowOfTable) return texts.LastLevel;
    return {{FillIn(texts.LevelEnded.Text, {std::to_string(levelShown)}), texts.LevelEnded.Offset},
            {FillIn(texts.Bonus.Text, {FormatThousands(bonus, separator)}), texts.Bonus.Offset}};
}

BoxLines TimeUpLines(const EndBoxTexts& texts) {
    return texts.TimeUp;
}

BoxLines GameOverLines(const EndBoxTexts& texts, bool allStonesLaid) {
    return allStonesLaid ? texts.AllStonesLaid : texts.NoCredits;
}

}  // namespace k3::rules
