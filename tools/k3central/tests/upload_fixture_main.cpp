// k3central_fixture: writes the record files the end-to-end test needs, with the record
// unit's own code, as a launcher would produce them.
//
//   k3central_fixture upload FILE NAME CATEGORY SCORE [forge-check|forge-score]
//       an upload record sending SCORE in CATEGORY (0..23) under NAME, dated yesterday;
//       forge-check spoils the check value, forge-score raises the score beyond what a
//       game can reach and seals it with a correct check value.
//   k3central_fixture highscores DIR NAME CATEGORY SCORE
//       DIR/K3.hsc with NAME's local result SCORE in CATEGORY, everything else empty.
//   k3central_fixture replay FILE NAME CATEGORY SCORE
//       a replay (no inputs) claiming the result that `upload` sends.
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

#include "records/day_clock.h"
#include "records/exchange_records.h"
#include "records/highscores.h"
#include "records/replay_file.h"
#include "records/upload_record.h"

using namespace k3::records;

namespace {

THighscoreEntry Result(const std::string& name, int category, int32_t score, double date) {
    THighscoreEntry e;
    e.Name.Assign(name);
    e.Score = score;
    e.Date = date;
    e.PlayingSeconds = CategoryMode(category) == 1 ? 1'800 : 2'400;
    const int variant = CategoryVariant(category);
    e.LevelReached = variant == 0 || variant == 2 ? 3 : -1;
    e.SaveCount = 0;
    return e;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 6) {
        std::cerr << "usage: k3central_fixture upload FILE NAME CATEGORY SCORE [forge-check|forge-score]\n"
                     "       k3central_fixture highscores DIR NAME CATEGORY SCORE\n";
        return 1;
    }
    const std::string verb = argv[1];
    const std::string target = argv[2];
    const std::string name = argv[3];
    const int category = std::atoi(argv[4]);
    const auto score = static_cast<int32_t>(std::atol(argv[5]));
    const std::string forge = argc > 6 ? argv[6] : "";
    if (category < 0 || category >= kCategories) return 1;
    const double now = SystemClock().Now();

    auto local = std::make_unique<THighscores>();
    EmptyAllHighscores(*local, now);
    local->Table(kLocalBlock, category)[0] = Result(name, category, score, now - 1.0);

    if (verb == "highscores") {
        RecordStatus status = RecordStatus::Ok;
        SaveHighscores(target, *local, status);
        return status == RecordStatus::Ok ? 0 : 3;
    }
    if (verb == "replay") {
        const THighscoreEntry e = Result(name, category, score, now - 1.0);
        Replay replay;
        replay.PlayMode = static_cast<uint8_t>(CategoryMode(category) + 1);
        replay.Variant = static_cast<uint8_t>(CategoryVariant(category) + 1);
        replay.Difficulty = static_cast<uint8_t>(CategoryDifficulty(category) + 1);
        replay.Seed = 12345;
        replay.Claimed = {e.Score, e.PlayingSeconds, e.LevelReached, ReplayEnding::CreditsGone};
        return WriteReplayFile(target, replay) ? 0 : 3;
    }
    if (verb != "upload") return 1;
    UploadInput input;
    input.ReleaseNumber = 23;
    input.PlayerName = name;
    input.PlayerEMail = "player@example.org";
    input.ProgramRuns = 4;
    input.Sent.fill(true);
    input.Now = now;
    TUploadRecord record = BuildUpload(*local, input);
    if (forge == "forge-check") {
        record.Entries[2].Extra ^= 0x100;
    } else if (forge == "forge-score") {
        record.Entries[category].Score = 2'000'000'000;
        record.Entries[2].Extra = UploadCheckValue(record);
    }
    return WriteUploadRecord(target, record) ? 0 : 3;
}
