// The test-only way into a game's state: tests and benchmarks set up boards, credits and
// clocks by hand through it. The program changes the state only through GameRules'
// operations and intents.
#pragma once

#include "game/rules/game_rules.h"

namespace k3::rules {

class RulesTestState {
  public:
    static TGameState& Of(GameRules& rules) { return rules.core_.State; }
};

}  // namespace k3::rules
