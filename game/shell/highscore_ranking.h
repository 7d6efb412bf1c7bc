// Ranking a finished game in its local highscore table: the entry a result makes, the
// rank it earns and its insertion, which pushes the lower ranks down by one.
#pragma once

#include <cstdint>

#include "game/rules/game_state.h"
#include "records/highscores.h"

namespace k3::shell {

// In a LIMIT table an entry at rank 10 that is younger than this many days gives its
// place to any positive result.
inline constexpr double kLimitRankTenDays = 91.0;

// The entry of a finished game, with an empty name: its score, `now`, the playing
// seconds (SecondsPlayed + EarlierSeconds, or 2700 - TimeLeft in a LIMIT game), the save
// count and the level reached (LevelNumber + 1 in CONSTRUCT and CLEAR, else -1).
records::THighscoreEntry ResultEntry(const rules::TGameState& state, double now);

// The rank (1..10) a score earns in `table`, or 0: the best rank whose score is not
// above it, so an equal score goes above the entry it equals. In LIMIT mode a positive
// score first sets the score of a rank-10 entry younger than 91 days to 0 (the table is
// changed), so that it always enters.
int RankResult(records::THighscoreTable& table, int32_t score, bool limitMode, double now);

// Moves the entries from `rank` to 9 one place down (rank 10 drops out) and puts `entry`
// at `rank` (1..10; anything else changes nothing).
void InsertAtRank(records::THighscoreTable& table, int rank, const records::THighscoreEntry& entry);

}  // namespace k3::shell
