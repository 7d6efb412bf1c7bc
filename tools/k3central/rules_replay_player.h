// The service's replay player: a replay file is read strictly and played again through
// the game's rules alone (no window, no sound, no wall clock) within the runner's tick
// budget.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "central/replay_check.h"

namespace k3::tools {

class RulesReplayPlayer final : public k3::central::ReplayPlayer {
  public:
    std::variant<k3::central::ReplayedResult, std::string> Play(
        const std::vector<std::uint8_t>& file) override;
};

}  // namespace k3::tools
