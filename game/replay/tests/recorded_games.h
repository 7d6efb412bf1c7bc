// Games played headless by a simple player with the game's InputRecorder attached, on a
// virtual clock run as the game's loop runs it (the seconds due by a frame first, then
// the frame tick): replays for the tests and the benchmark of the runner that do not
// need the whole program.
#pragma once

#include <cstdint>

#include "records/replay_file.h"

namespace k3::replay::testing {

struct RecordedGameOptions {
    int32_t Variant = 1;
    int32_t Difficulty = 1;
    int32_t PlayMode = 1;
    uint32_t Seed = 1;
    int ThinkTicks = 20;  // the player waits this long before each move
    int Moves = 1'000'000;  // moves before the player stops laying and lets the clock run
};

// The replay of a whole game, its result as the game claims it (the game ends by its
// credits, its stock or, in LIMIT, its time).
records::Replay RecordGame(const RecordedGameOptions& options);

}  // namespace k3::replay::testing
