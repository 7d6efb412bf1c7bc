// The replays kept for the local highscore table: beside the record files, in the folder
// "replays", one replay per entry that has one, named by a stable id of the entry (its
// category, score, date, playing seconds, level and save count: the fields that never
// change once a result has entered; the name typed afterwards is not part of it). The
// highscore file itself is unchanged: the table refers to a replay by the id its entry
// gives. Only the replays the table still refers to are kept; a result pushed out of
// the table loses its replay when the table is next written.
#pragma once

#include <filesystem>
#include <string>

#include "records/highscores.h"
#include "records/replay_file.h"

namespace k3::records {

inline constexpr const char* kKeptReplayFolder = "replays";
inline constexpr const char* kReplayExtension = ".k3r";

// "c<category 00..23>-<16 hex digits>.k3r"
std::string KeptReplayName(int category, const THighscoreEntry& entry);
std::filesystem::path KeptReplayPath(const std::filesystem::path& saveDir, int category,
                                     const THighscoreEntry& entry);

// Writes the replay of the local entry (category, entry) into the replay folder of
// `saveDir` (created 0700; the file 0600 through a temporary file). False when it could
// not be written.
bool KeepReplay(const std::filesystem::path& saveDir, int category, const THighscoreEntry& entry,
                const Replay& replay);

// Removes every replay file of the folder that no entry of the local tables refers to.
// Other files are left alone. Returns how many were removed.
int PruneKeptReplays(const std::filesystem::path& saveDir, const THighscores& highscores);

}  // namespace k3::records
