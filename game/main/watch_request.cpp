/*
 * Turns a watch request into a replay or a refusal. A command-line error passes through unchanged,
 * while a read failure or a rules-version mismatch is prefixed with the file name.
 */
#include "game/main/watch_request.h"

#include "game/replay/replay_result.h"

namespace k3::program {

std::optional<records::Replay> ReadReplayToWatch(const shell::TWatchRequest& request,
                                                 std::string* refusal) {
    if (!request.Error.empty()) {
        *refusal = request.Error;
        return std::nullopt;
    }
    records::ReplayReadResult read = records::ReadReplayFile(request.File);
    if (!read.Game) {
        *refusal = request.File + ": " + read.Refusal;
        return std::nullopt;
    }
    // Only replays recorded under this build's rules version are accepted.
    if (read.Game->RulesVersion != replay::kRulesVersion) {
        *refusal = request.File + ": recorded by rules version " +
                   std::to_string(read.Game->RulesVersion) + ", this game plays version " +
                   std::to_string(replay::kRulesVersion);
        return std::nullopt;
    }
    return std::move(read.Game);
}

}  // namespace k3::program
