/*
 * Reads an uploaded replay file, plays it again through the game's rules, and returns its
 * category, taken from the replay's own game codes, together with the score, playing time and
 * level that this replay produced rather than the ones it claims. If reading or playing fails,
 * that step's refusal text is returned instead.
 */
#include "tools/k3central/rules_replay_player.h"

#include "game/replay/replay_runner.h"
#include "records/highscores.h"
#include "records/replay_file.h"

namespace k3::tools {

std::variant<k3::central::ReplayedResult, std::string> RulesReplayPlayer::Play(
    const std::vector<std::uint8_t>& file) {
    const k3::records::ReplayReadResult read = k3::records::DecodeReplay(file.data(), file.size());
    if (!read.Game) return read.Refusal;
    const k3::records::Replay& game = *read.Game;
    const k3::replay::ReplayOutcome outcome = k3::replay::RunReplay(game);
    if (!outcome.Result) return outcome.Refusal;
    k3::central::ReplayedResult result;
    result.Category = k3::records::CategoryFromGameCodes(game.PlayMode, game.Variant, game.Difficulty);
    result.Score = outcome.Result->Score;
    result.PlayingSeconds = outcome.Result->PlayingSeconds;
    result.LevelReached = outcome.Result->Level;
    return result;
}

}  // namespace k3::tools
