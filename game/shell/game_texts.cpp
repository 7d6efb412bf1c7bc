/*
 * Picks the table for a language, copies the design names into a table and builds a category's
 * title from the variant and difficulty names.
 */
#include "game/shell/game_texts.h"

#include "records/highscores.h"

namespace k3::shell {

const GameTexts& GameTextsFor(records::Language language) {
    // Every language other than English gets the Dutch table.
    return language == records::Language::English ? EnglishGameTexts() : DutchGameTexts();
}

void CopyDesignNames(GameTexts& texts, const std::array<const char*, 10>& boards,
                     const std::array<const char*, 15>& tileSets) {
    for (size_t i = 0; i < boards.size(); ++i) texts.BoardDesignNames[i] = boards[i];
    for (size_t i = 0; i < tileSets.size(); ++i) texts.TileSetNames[i] = tileSets[i];
}

std::string CategoryTitle(const GameTexts& texts, int category) {
    std::string name =
        texts.VariantNames[static_cast<size_t>(records::CategoryVariant(category))] + " " +
        texts.DifficultyNames[static_cast<size_t>(records::CategoryDifficulty(category))];
    // Mode 1 adds LIMIT, so a title reads, for instance, CLEAR HARD LIMIT.
    if (records::CategoryMode(category) == 1) name += " LIMIT";
    return name;
}

}  // namespace k3::shell
