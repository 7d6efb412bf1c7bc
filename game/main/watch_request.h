// rozov --replay FILE: the replay to watch, read and checked before any window opens.
#pragma once

#include <optional>
#include <string>

#include "game/shell/command_line.h"
#include "records/replay_file.h"

namespace k3::program {

// The replay that the request names, or nothing with the reason in `refusal` (a
// malformed command line, a file that is damaged, foreign or no replay, a replay of
// other rules), worded for standard error after the program's name.
std::optional<records::Replay> ReadReplayToWatch(const shell::TWatchRequest& request,
                                                 std::string* refusal);

}  // namespace k3::program
