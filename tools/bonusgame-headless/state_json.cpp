/*
 * Builds the JSON report of a headless run from the game's current values, converting the player's
 * name and every table name from Windows-1252 to UTF-8, with undefined bytes dropped as no
 * character.
 */
#include "tools/bonusgame-headless/state_json.h"

#include <string>

#include "shared/windows1252.h"

namespace bonus::headless {

nlohmann::json StateJson(const MiniGame& game) {
    nlohmann::json table = nlohmann::json::array();
    // One object per table place, kTablePlaces of them, in the table's own order, including empty
    // places.
    for (int i = 0; i < kTablePlaces; ++i) {
        const HighscoreEntry& entry = game.table.entries[i];
        table.push_back(
            {{"name", k3::text::Windows1252ToUtf8(entry.NameText(), k3::text::UndefinedBytes::kAsNoCharacter)}, {"score", entry.score}});
    }
    // Only the first nameLength characters form the name; any bytes stored beyond that length are
    // left out.
    const std::string name(game.name.characters.data(),
                           static_cast<std::size_t>(game.name.nameLength));
    return {{"state", GameStateName(game.state)},
            {"stateCode", static_cast<int>(game.state)},
            {"scroll", game.scroll},
            {"score", game.score},
            {"ammo", game.ammo},
            {"secondsLeft", game.secondsLeft},
            {"name", k3::text::Windows1252ToUtf8(name, k3::text::UndefinedBytes::kAsNoCharacter)},
            {"table", table}};
}

}  // namespace bonus::headless
