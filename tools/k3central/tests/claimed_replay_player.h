// A stand-in for the rules in tests and benchmarks: reads a replay file strictly (the
// record unit's reader: size, magic, check value, every input) and "reproduces" the result
// the replay claims. It proves nothing; k3central itself never uses it.
#pragma once

#include "central/replay_check.h"
#include "records/highscores.h"
#include "records/replay_file.h"

namespace k3::tools {

class ClaimedReplayPlayer final : public k3::central::ReplayPlayer {
  public:
    std::variant<k3::central::ReplayedResult, std::string> Play(const std::vector<std::uint8_t>& file) override {
        const auto read = k3::records::DecodeReplay(file.data(), file.size());
        if (!read.Game) return read.Refusal;
        const k3::records::Replay& game = *read.Game;
        k3::central::ReplayedResult result;
        result.Category = k3::records::CategoryFromGameCodes(game.PlayMode, game.Variant, game.Difficulty);
        result.Score = game.Claimed.Score;
        result.PlayingSeconds = game.Claimed.PlayingSeconds;
        result.LevelReached = game.Claimed.Level;
        return result;
    }
};

}  // namespace k3::tools
