// The saved-game file "K3.sav": eleven save slots with checksum, program runs and the
// date the file was last created afresh.
//
// File layout (33,772 bytes, little-endian):
//   0   6  magic: length byte 5 and "K3L01"
//   6   2  not used
//   8   4  checksum
//   12  8  date and time the file was created afresh (double)
//   20  4  program runs: 1 when created afresh, +1 each time the game program closes
//   24     11 slots of 767 words (records/save_slot.h): 0..9 the player's, 10 the boss key's
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "records/bytes.h"
#include "records/day_clock.h"
#include "records/record_status.h"
#include "records/save_slot.h"

namespace k3::records {

inline constexpr const char* kSavedGamesFileName = "K3.sav";
inline constexpr const char* kSavedGamesMagic = "K3L01";
constexpr size_t kSlotBytes = kSlotWords * 4;  // 3,068
constexpr size_t kSavedGamesHeaderSize = 24;
constexpr size_t kSavedGamesFileSize = kSavedGamesHeaderSize + kSlotCount * kSlotBytes;  // 33,772
constexpr size_t kProgramRunsOffset = 20;

// XOR key of the saved-game checksum (differs from the highscore key).
constexpr int32_t kSavedGamesChecksumKey = 0x2D5A;

struct TSavedGames {
    RecordMagic Magic = MakeMagic(kSavedGamesMagic);
    std::array<uint8_t, 2> Unused{};
    int32_t Checksum = 0;
    double CreatedAt = 0.0;
    int32_t ProgramRuns = 1;
    std::array<SaveSlotWords, kSlotCount> Slots{};
};

// The checksum over the 11 slots: the wrapping sum of DateTerm(date of saving),
// Variant, Difficulty, TimeLeft, Score, Credits and LevelNumber, XOR the key.
int32_t SavedGamesChecksum(const TSavedGames& games);

std::vector<uint8_t> EncodeSavedGames(const TSavedGames& games);

// The load algorithm on the first bytes of a saved-game file. Ok when 33,772 bytes are
// there, the checksum matches and the magic is right (a program-run count outside
// 1..kMaxProgramRuns is then brought to the nearer end). Otherwise ReadFailed and the
// record is made afresh: created now, program runs 1, every slot empty (all words 0).
RecordStatus LoadSavedGamesFromBytes(const std::vector<uint8_t>& bytes, TSavedGames& games,
                                     double now);

// Loads `dir`/K3.sav; `status` becomes Ok or ReadFailed (also for a missing file).
void LoadSavedGames(const std::filesystem::path& dir, TSavedGames& games, RecordStatus& status,
                    const DayClock& clock);

// Stores checksum and magic and writes `dir`/K3.sav whole. `status` becomes Ok, or
// WriteFailed (the file on disk is then unchanged).
void SaveSavedGames(const std::filesystem::path& dir, TSavedGames& games, RecordStatus& status);

// Program runs no player can reach (a run a second for 30 years is below it). The
// checksum does not cover the count, so a file may bring anything; a loaded count is
// kept within 1..kMaxProgramRuns so that counting the next run never overflows.
constexpr int32_t kMaxProgramRuns = 1000000000;

// Counts one run of the game program (at its close); the count stops at its maximum.
inline void CountProgramRun(TSavedGames& games) {
    if (games.ProgramRuns < kMaxProgramRuns) ++games.ProgramRuns;
}

// The program-run count at offset 20 of a saved-game file as the launcher reads it:
// the value of a file that passes its checks, else 1 (the count of a fresh file).
int32_t ReadProgramRuns(const std::filesystem::path& dir);

}  // namespace k3::records
