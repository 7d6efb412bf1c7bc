// The service with its real replay player: replays of games played headless with the
// game's recorder verify their upload; an edited claim or edited inputs refuse it.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

#include "central/merge_run.h"
#include "central/tests/central_fixture.h"
#include "game/replay/tests/recorded_games.h"
#include "records/highscores.h"
#include "records/replay_file.h"
#include "records/upload_record.h"
#include "tools/k3central/rules_replay_player.h"

namespace {

using namespace k3::central;
using namespace k3::central::testing;
using k3::records::Replay;

struct EditCase {
    const char* Name;
    int32_t ScoreChange;   // added to the score the upload sends
    bool EditInputs;       // the replay's inputs after the first are dropped
    bool Accepted;
    const char* ReasonStart;
};

TEST(RulesReplayPlayer, ARecordedGameVerifiesItsUploadAndEditsAreRefused) {
    const EditCase cases[] = {
        {"genuine", 0, false, true, ""},
        {"score edited", 10, false, false, "the replay disagrees in "},
        // The clocks' seconds no longer fit the game that unfolds: refused by the runner.
        {"inputs edited", 0, true, false, "replay refused: "},
    };
    k3::replay::testing::RecordedGameOptions options;
    options.Variant = 1;
    options.Difficulty = 1;
    options.PlayMode = 1;
    options.Seed = 5;
    const Replay game = k3::replay::testing::RecordGame(options);
    ASSERT_GT(game.Inputs.size(), 2u);
    const int category = k3::records::CategoryFromGameCodes(1, 1, 1);
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TempRoot root;
        Replay sent = game;
        if (c.EditInputs) {
            // Stones laid elsewhere than recorded: the game plays out differently.
            for (auto& input : sent.Inputs) {
                if (input.Kind == k3::records::ReplayInputKind::LayStone) input.First = (input.First + 1) % 12;
            }
        }
        k3::records::TUploadRecord record = MakeUpload("ANNA", {{category, game.Claimed.Score + c.ScoreChange}});
        k3::records::TUploadEntry& entry = record.Entries[category];
        entry.PlayingSeconds = game.Claimed.PlayingSeconds;
        entry.LevelReached = game.Claimed.Level;
        Seal(record);
        root.Upload("41.k3r", k3::records::EncodeReplay(sent), 90.0);
        root.Upload("41.k3u", k3::records::EncodeUploadRecord(record), 60.0);

        k3::tools::RulesReplayPlayer player;
        MergeOptions merge;
        merge.Roots = {root.path()};
        merge.Player = &player;
        const MergeResult result = RunMerge(merge, kNow);
        ASSERT_EQ(result.Status, MergeStatus::Done) << result.Message;
        EXPECT_EQ(result.Accepted, c.Accepted ? 1u : 0u);
        EXPECT_EQ(result.Refused, c.Accepted ? 0u : 1u);
        std::ifstream log(root / "k3central.log");
        std::string line;
        ASSERT_TRUE(std::getline(log, line));
        const nlohmann::json verdict = nlohmann::json::parse(line);
        if (c.Accepted) {
            EXPECT_TRUE(verdict.contains("verified")) << line;
        } else {
            EXPECT_EQ(verdict["reason"].get<std::string>().rfind(c.ReasonStart, 0), 0u) << line;
        }
    }
}

TEST(RulesReplayPlayer, DamagedBytesAreRefusedWithTheReadersReason) {
    k3::tools::RulesReplayPlayer player;
    const std::vector<std::uint8_t> damaged{'K', '3', 'R', '0', '1', 0, 0};
    const auto played = player.Play(damaged);
    ASSERT_TRUE(std::holds_alternative<std::string>(played));
    EXPECT_FALSE(std::get<std::string>(played).empty());
}

}  // namespace
