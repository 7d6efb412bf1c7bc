// The game program's files besides its pictures and sounds: the settings (K3.cfg), the
// saved games (K3.sav) and the highscores (K3.hsc) in the save folder, read once at
// start-up and written at the close and by the boss key, and the two registry values the
// launcher reads. A write that fails is reported in the StoreOutcome (and in the record
// statuses), never thrown; a missing or damaged file reads as its defaults.
#pragma once

#include "game/main/program_parts.h"
#include "game/main/store_report.h"
#include "game/rules/game_state.h"
#include "records/replay_file.h"
#include "platform/platform.h"

namespace k3::program {

class RecordFiles {
  public:
    RecordFiles(platform::Platform& platform, ProgramRecords& records, const StartFacts& facts)
        : platform_(platform), records_(records), facts_(facts) {}

    // The settings, the highscores and the saved games from the save folder.
    void Read();
    // K3.cfg (with the game's variant, difficulty and play mode as the last selection),
    // K3.sav and K3.hsc; the save folder is created first.
    StoreOutcome WriteAll(const rules::TGameState& game);
    // K3.hsc alone; GamesStored stays true.
    StoreOutcome WriteHighscores();
    // The replay of a result that entered the local table, kept beside the records (see
    // records/replay_store.h). The replays the table no longer refers to are removed
    // whenever the table has been written.
    void KeepReplay(int category, const records::THighscoreEntry& entry,
                    const records::Replay& replay);
    // "Release" and "NProgram" (the program folder) under the suite's key, each written
    // only when it differs.
    void WriteRegistry();

  private:
    void PruneReplays();

    platform::Platform& platform_;
    ProgramRecords& records_;
    const StartFacts& facts_;
};

}  // namespace k3::program
