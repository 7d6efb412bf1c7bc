// k3central_claimed_replay_merge ROOT: one merge of ROOT as `k3central merge --settle-seconds
// 0` does it, with the replays beside the uploads "played" by ClaimedReplayPlayer, so that
// a test can show verified places without the rules.
#include <iostream>

#include "central/merge_run.h"
#include "records/day_clock.h"
#include "tools/k3central/tests/claimed_replay_player.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: k3central_claimed_replay_merge ROOT\n";
        return 1;
    }
    k3::tools::ClaimedReplayPlayer player;
    k3::central::MergeOptions options;
    options.Roots = {argv[1]};
    options.SettleSeconds = 0;
    options.Player = &player;
    const auto result = k3::central::RunMerge(options, k3::records::SystemDayClock().Now());
    std::cout << result.Accepted << " accepted, " << result.Refused << " refused\n";
    if (!result.Message.empty()) std::cerr << result.Message << '\n';
    return result.Status == k3::central::MergeStatus::Done ? 0 : 2;
}
