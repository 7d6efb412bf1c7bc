// What decides whether a replay proves its result: the version of the rules that
// played it and the result a game reports (score, playing seconds, level, ending), the
// same for the game that recorded it and for the runner that plays it again.
#pragma once

#include <cstdint>

#include "game/rules/game_rules.h"
#include "records/replay_file.h"

namespace k3::replay {

// The rules' version in every replay they record. Raise it with every change of
// game/rules/ that changes the course of a game (a stone, a score, a tick of an
// animation): replays of other rules are refused rather than played to a wrong result.
constexpr uint32_t kRulesVersion = 1;

// A LIMIT game's time; its playing seconds are this minus the time left.
constexpr int32_t kLimitGameSeconds = 2700;

// The result of the game in `rules` as the highscore entry takes it: the score, the
// playing seconds (2700 - TimeLeft in LIMIT, else SecondsPlayed + EarlierSeconds), the
// level reached (LevelNumber + 1 in CONSTRUCT and CLEAR, else -1) and how it ended
// (Unfinished while it runs).
records::ReplayResult ResultOfGame(const rules::GameRules& rules);

}  // namespace k3::replay
