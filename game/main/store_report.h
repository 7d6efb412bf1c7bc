// What the player is told about the record files at the end of a run. The saved games
// (K3.sav) and the results (K3.hsc) of a session live only in memory until the close or
// the boss key writes them; when a write fails the player must learn that they are lost,
// and the boss key must not promise a game it could not put aside.
#pragma once

#include <string>

#include "game/shell/game_texts.h"
#include "records/record_status.h"

namespace k3::program {

// Which record files of this session reached the disk.
struct StoreOutcome {
    bool GamesStored = true;    // K3.sav: the saved games and the game put aside
    bool ResultsStored = true;  // K3.hsc: this session's highscores
    bool SettingsStored = true;  // K3.cfg: the options and choices of this session
    bool AllStored() const { return GamesStored && ResultsStored && SettingsStored; }
};

// The outcome after the files were saved with these statuses.
StoreOutcome OutcomeOf(records::RecordStatus savedGames, records::RecordStatus highscores,
                       bool settingsStored = true);

// The lines naming what could not be stored and why, with the record folder of this run
// (`recordDir`, where K3.sav and K3.hsc live); empty when everything was stored.
std::string NotStoredText(const shell::GameTexts& words, const StoreOutcome& outcome,
                          const std::string& recordDir);

// The boss key's message: "De Bosskey is geactiveerd!" (BossKeyLong) with the promise to
// resume only when the game was put aside (by key) and K3.sav was written, "Bosskey
// geactiveerd!" (BossKeyShort) otherwise; followed by NotStoredText when a write failed.
std::string BossKeyText(const shell::GameTexts& words, bool byKey, bool putAside,
                        const StoreOutcome& outcome, const std::string& recordDir);

}  // namespace k3::program
