// What k3replay prints for a replay: the replay's category and start, the result it
// claims, the result the rules reproduce (or why they refused), and whether the two agree.
#pragma once

#include <string>

#include "game/replay/replay_runner.h"
#include "records/replay_file.h"

namespace k3::replay {

// Exit statuses of k3replay.
enum class ReplayVerdict : int {
    Agrees = 0,     // the replay reproduces the result it claims
    Disagrees = 1,  // it plays to another result
    Usage = 2,      // a bad command line
    Unreadable = 3,  // not a replay, damaged, foreign or of an unknown format
    Refused = 4,     // it cannot be played: other rules, a clock's second out of place,
                     // not over within the tick budget
};

ReplayVerdict VerdictOf(const records::Replay& replay, const ReplayOutcome& outcome);

// One JSON object on one line (keys: file, start, mode, variant, difficulty, seed,
// rules_version, inputs, claimed, replayed, refusal, ticks, agrees).
std::string ReplayReportJson(const std::string& file, const records::Replay& replay,
                             const ReplayOutcome& outcome);

std::string K3ReplayUsage();

}  // namespace k3::replay
