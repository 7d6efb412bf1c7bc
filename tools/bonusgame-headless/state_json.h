// The values of the shooter a headless run reports.
#pragma once

#include <nlohmann/json.hpp>

#include "bonusgame/core/mini_game.h"

namespace bonus::headless {

// {"state": "PLAYING", "stateCode": 1, "scroll", "score", "ammo", "secondsLeft",
//  "name", "table": [{"name", "score"} x 10]}. Names are UTF-8 (read as Windows-1252).
nlohmann::json StateJson(const MiniGame& game);

}  // namespace bonus::headless
