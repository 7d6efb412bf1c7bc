/*
 * Reads and writes the game's records in the save folder through the records library, and keeps
 * two registry values up to date. Read loads the settings, highscores and saved games, and the
 * loaders date records by the platform's day count through PlatformDayClock. The write methods
 * first create the save folder, then save, and let the load and save calls update the record
 * statuses held in ProgramRecords. Each StoreOutcome is then built from those statuses. Kept
 * replays are pruned only after a highscore write that did not fail.
 */
#include "game/main/record_files.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "records/day_clock.h"
#include "records/registry.h"
#include "records/replay_store.h"
#include "shared/private_folder.h"

namespace k3::program {
namespace {

// The value stored under "Release". It is compared as a string with what the registry holds.
constexpr const char* kReleaseValue = "23";

// Record dates come from the platform's clock (virtual in the null back end).
class PlatformDayClock final : public records::DayClock {
  public:
    explicit PlatformDayClock(platform::Platform& platform) : platform_(platform) {}
    // Asks the platform each time, so every date follows the platform's current clock.
    double Now() const override { return platform_.NowDayCount(); }

  private:
    platform::Platform& platform_;
};

}  // namespace

void RecordFiles::Read() {
    records_.Settings.Load(facts_.SaveDir);
    // The clock lives only on this stack frame; the loaders use it while they run.
    const PlatformDayClock clock(platform_);
    records::LoadHighscores(facts_.SaveDir, records_.Highscores, records_.HighscoreStatus, clock);
    records::LoadSavedGames(facts_.SaveDir, records_.SavedGames, records_.SavedGamesStatus, clock);
}

StoreOutcome RecordFiles::WriteAll(const rules::TGameState& game) {
    const std::string& saveDir = facts_.SaveDir;
    shared::CreatePrivateFolders(saveDir);
    const bool settingsStored =
        records_.Settings.Save(saveDir, game.Variant, game.Difficulty, game.PlayMode);
    // The saved games go before the highscores. Both calls update their status in place, and
    // OutcomeOf reads those statuses afterwards.
    records::SaveSavedGames(saveDir, records_.SavedGames, records_.SavedGamesStatus);
    records::SaveHighscores(saveDir, records_.Highscores, records_.HighscoreStatus);
    PruneReplays();
    return OutcomeOf(records_.SavedGamesStatus, records_.HighscoreStatus, settingsStored);
}

StoreOutcome RecordFiles::WriteHighscores() {
    const std::string& saveDir = facts_.SaveDir;
    shared::CreatePrivateFolders(saveDir);
    records::SaveHighscores(saveDir, records_.Highscores, records_.HighscoreStatus);
    PruneReplays();
    StoreOutcome outcome;
    // Only WriteFailed counts as not stored; Ok and every other status count as stored.
    outcome.ResultsStored = records_.HighscoreStatus != records::RecordStatus::WriteFailed;
    return outcome;
}

void RecordFiles::PruneReplays() {
    // Only once the table that no longer refers to them is on disk.
    if (records_.HighscoreStatus == records::RecordStatus::WriteFailed) return;
    records::PruneKeptReplays(facts_.SaveDir, records_.Highscores);
}

void RecordFiles::KeepReplay(int category, const records::THighscoreEntry& entry,
                             const records::Replay& replay) {
    // With no usable record folder nothing is created or written, and the replay is dropped.
    if (facts_.RecordsNotStored || facts_.SaveDir.empty()) return;
    shared::CreatePrivateFolders(facts_.SaveDir);
    records::KeepReplay(facts_.SaveDir, category, entry, replay);
}

void RecordFiles::WriteRegistry() {
    records::Registry registry;
    const std::string base(records::kRegistryBasePath);
    const std::string key(records::kRegistrySubKey);
    const auto root = records::RootKey::LocalMachine;
    // A missing value reads as the empty default, so it counts as differing and gets written. An
    // unchanged value causes no write.
    if (registry.ReadString(root, base, key, "Release", "") != kReleaseValue) {
        registry.WriteString(root, base, key, "Release", kReleaseValue);
    }
    const std::string& dir = facts_.ProgramDir;
    // Holds the program folder found at start-up; it is rewritten only when it changes.
    if (registry.ReadString(root, base, key, "NProgram", "") != dir) {
        registry.WriteString(root, base, key, "NProgram", dir);
    }
}

}  // namespace k3::program
