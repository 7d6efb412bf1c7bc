// Plays a replay with the rules alone: no window, no drawing, no sound, no wall clock.
// The replay's start is set up (replay_inputs.h), then before each of the rules' ticks
// the inputs recorded at it reach the rules in their order, the clocks' seconds among
// them, until the game is over. The result is the one the game's highscore entry takes.
//
// The tick budget: the rules tick only while the game screen shows (a pause costs none),
// so a LIMIT game is 2,700 s of running clock (168,750 ticks) plus the ticks its clock
// stood still with the game screen up (level-end notices, the animations after the
// last stone). A normal game has no clock that ends it. kTickBudget allows four times a
// LIMIT game's clock time, about three hours of the game screen; a replay that has not
// ended by then is refused, which bounds the work a replay can ask of a verifier.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "records/replay_file.h"

namespace k3::replay {

constexpr uint32_t kLimitGameTicks = 2700 * 1000 / 16;  // 168,750
constexpr uint32_t kTickBudget = 4 * kLimitGameTicks;

struct ReplayOutcome {
    // The reproduced result; empty when the replay was refused.
    std::optional<records::ReplayResult> Result;
    std::string Refusal;  // why, when refused
    uint32_t Ticks = 0;   // rules ticks played

    bool Agrees(const records::ReplayResult& claimed) const { return Result && *Result == claimed; }
};

// Plays `replay` within `tickBudget` rules ticks. A game that waits for input after the
// last one (left without an end) gives its result so far, ending Unfinished.
ReplayOutcome RunReplay(const records::Replay& replay, uint32_t tickBudget = kTickBudget);

}  // namespace k3::replay
