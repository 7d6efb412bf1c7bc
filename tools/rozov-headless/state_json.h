// The game program's state after a headless run as JSON: the screen, the buttons and
// their keyboard focus, the highscore entry, every field of the game state, the board and
// the settings.
#pragma once

#include <nlohmann/json.hpp>

#include "game/main/game_program.h"

namespace k3::program::headless {

nlohmann::json GameStateJson(const rules::TGameState& state);
nlohmann::json SettingsJson(const records::TSettings& settings);
nlohmann::json ProgramJson(const GameProgram& program);

}  // namespace k3::program::headless
