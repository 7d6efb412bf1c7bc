#include "game/rules/text.h"

namespace k3::rules {

std::string FormatThousands(int32_t n, char separator) {
    const std::string digits = std::to_string(n);
    // Negative numbers never reach the boxes; they are written plainly.
    if (n < 0 || digits.size() < 4 || digits.size() > 8) return digits;
    std::string text = digits;
    text.insert(text.size() - 3, 1, separator);
    if (digits.size() >= 7) text.insert(text.size() - 7, 1, separator);
    return text;
}

BoxLines LevelEndLines(bool lastRowOfTable, int32_t levelShown, int32_t bonus, char separator) {
    if (lastRowOfTable) {
        return {{"HET LAATSTE LEVEL!", 13},      {"GA ER MAAR LEKKER VOOR", 35},
                {"ZITTEN EN TREK EEN FLES", 55}, {"CHAMPAGNE OPEN! VANAF ", 75},
                {"NU GAAT HET ALLEEN", 95},      {"NOG MAAR OM DE PUNTEN.", 115}};
    }
    return {{"LEVEL " + std::to_string(levelShown) + " BEEINDIGD", 50},
            {"BONUS: " + FormatThousands(bonus, separator) + " PUNTEN", 90}};
}

BoxLines TimeUpLines() {
    return {{"DE SPEELTIJD", 80}, {"IS TEN EINDE", 105}};
}

BoxLines GameOverLines(bool allStonesLaid) {
    if (allStonesLaid) return {{"GAME OVER", 30}, {"ALLE STENEN", 80}, {"ZIJN AANGELEGD", 105}};
    return {{"GAME OVER", 30}, {"U HEEFT GEEN", 80}, {"CREDITS MEER", 105}};
}

}  // namespace k3::rules
