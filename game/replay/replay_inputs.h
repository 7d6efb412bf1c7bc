// A replay's start and its player's inputs handed to the rules as the game handed them,
// shared by the runner (no window) and the watched replay (the game window).
#pragma once

#include <string>

#include "game/rules/game_rules.h"
#include "game/rules/random.h"
#include "records/replay_file.h"

namespace k3::replay {

// Sets up the game `replay` starts from: a new game of its category with its seed, or
// its snapshot loaded as the save list or the boss key loads one, then its seed. The
// settings are the caller's (they live in the host). Returns why the replay cannot start
// (another rules version, a seed out of range, a snapshot that holds no game), or "".
std::string StartReplayedGame(rules::GameRules& rules, rules::SeededRandom& random,
                              const records::Replay& replay);

// The play state a loaded game keeps from before its load (a slot does not hold it), and
// its return into the rules after a replay's snapshot was loaded.
records::ReplayCarried CarriedState(const rules::TGameState& state);
void RestoreCarriedState(rules::GameRules& rules, const records::ReplayCarried& carried);

// Hands one input of the player (lay, give back, pause, continue, level notice closed,
// focus lost) to the rules. False for the kinds that are not the player's: the clocks'
// seconds and the stone-animation option, which the caller carries out.
bool HandPlayerInput(rules::GameRules& rules, const records::ReplayInput& input);

}  // namespace k3::replay
