/*
 * Reads entry names as text and sorts new results into the table from its working slot.
 */
#include "bonusgame/core/highscore_table.h"

#include <algorithm>
#include <utility>

namespace bonus {

std::string HighscoreEntry::NameText() const {
    const auto end = std::find(name.begin(), name.end(), '\0');
    return std::string(name.begin(), end);
}

void EnterResult(HighscoreTable& table, std::int32_t score,
                 const std::array<char, kNameFieldBytes>& name) {
    HighscoreEntry& working = table.entries[kTablePlaces];
    working.score = std::min(score, kMaxTableScore);
    working.name = name;
    // Forces a terminator, so NameText stops within the field.
    working.name[kNameFieldBytes - 1] = '\0';
    auto& e = table.entries;
    for (std::size_t pass = 0; pass + 1 < e.size(); ++pass) {
        for (std::size_t i = 0; i + 1 < e.size() - pass; ++i) {
            // Swapping only on strictly less keeps equal scores in order, so a new result tied
            // with a place stays below it.
            if (e[i].score < e[i + 1].score) std::swap(e[i], e[i + 1]);
        }
    }
}

}  // namespace bonus
