// The highscore file "K3.hsc": 48 ten-place tables of 52-byte entries, with magic and
// checksum, and its load (checks, conversion of the earlier layout, sanitising) and save.
//
// File layout (24,972 bytes, little-endian):
//   0   6  magic: length byte 5 and "K3H01"
//   6   2  not used
//   8   4  checksum
//   12     48 tables of 10 entries, table (block b, mode m, variant v, difficulty d) at
//          12 + 12,480 b + 6,240 m + 1,560 v + 520 d; rank 1 first.
// Entry (52 bytes): name (length byte + 25 characters), 2 bytes not used, score, date
// (double), playing seconds, level reached, save count.
//
// The earlier layout (15,852 bytes, recognised by a file size below 20,000) has the same
// header, then tables ordered block, variant, difficulty of 11 entries of 60 bytes and
// no LIMIT tables; loading converts it into the normal-mode tables.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "records/bytes.h"
#include "records/day_clock.h"
#include "records/language.h"
#include "records/record_status.h"

namespace k3::records {

inline constexpr const char* kHighscoreFileName = "K3.hsc";
inline constexpr const char* kHighscoreMagic = "K3H01";

constexpr int kHighscoreBlocks = 2;  // 0 local results, 1 the worldwide list
constexpr int kLocalBlock = 0;
constexpr int kWorldBlock = 1;
constexpr int kPlayModes = 2;     // 0 normal, 1 LIMIT
constexpr int kVariants = 4;      // 0 CONSTRUCT, 1 CONTINUE, 2 CLEAR, 3 CLASSIC
constexpr int kDifficulties = 3;  // 0 EENVOUDIG, 1 MIDDEL, 2 MOEILIJK
constexpr int kCategories = kPlayModes * kVariants * kDifficulties;  // 24 per block
constexpr int kRanks = 10;

constexpr size_t kHighscoreEntrySize = 52;
constexpr size_t kHighscoreHeaderSize = 12;
constexpr size_t kHighscoreFileSize = 24'972;
constexpr size_t kEarlierHighscoreFileSize = 15'852;
constexpr uint64_t kEarlierLayoutBelow = 20'000;  // files smaller than this are earlier ones
constexpr size_t kEarlierEntrySize = 60;
constexpr int kEarlierRanks = 11;

// XOR key of the highscore checksum; the game and the launcher share it.
constexpr int32_t kHighscoreChecksumKey = 0x4B33;

// A LIMIT game lasts at most 2,700 seconds; a LIMIT entry above this bound is impossible.
constexpr int32_t kLimitSecondsMax = 3000;

struct THighscoreEntry {
    ShortString<25> Name;  // Windows-1252
    std::array<uint8_t, 2> Unused{};
    int32_t Score = 0;
    double Date = 0.0;
    int32_t PlayingSeconds = 0;
    int32_t LevelReached = -1;  // LevelNumber + 1 in CONSTRUCT and CLEAR, -1 otherwise
    int32_t SaveCount = 0;
};

using THighscoreTable = std::array<THighscoreEntry, kRanks>;

// Category number 0..23 in file order from zero-based codes.
constexpr int CategoryIndex(int mode, int variant, int difficulty) {
    return (mode * kVariants + variant) * kDifficulties + difficulty;
}

// Category number from the game's codes: PlayMode 1..2, Variant 1..4, Difficulty 1..3.
constexpr int CategoryFromGameCodes(int playMode, int variant, int difficulty) {
    return CategoryIndex(playMode - 1, variant - 1, difficulty - 1);
}

constexpr int CategoryMode(int category) {
    return category / (kVariants * kDifficulties);
}
constexpr int CategoryVariant(int category) {
    return category / kDifficulties % kVariants;
}
constexpr int CategoryDifficulty(int category) {
    return category % kDifficulties;
}

// "CONSTRUCT EENVOUDIG" ... "CLASSIC MOEILIJK LIMIT": the names the records and the
// exchange use. The English form names the difficulty in English ("CLASSIC HARD LIMIT");
// the variant names are the same in both languages.
std::string CategoryName(int category);
std::string CategoryName(int category, Language language);

struct THighscores {
    RecordMagic Magic = MakeMagic(kHighscoreMagic);
    std::array<uint8_t, 2> Unused{};
    int32_t Checksum = 0;  // as stored by the last load or save
    std::array<std::array<THighscoreTable, kCategories>, kHighscoreBlocks> Blocks{};

    THighscoreTable& Table(int block, int category) { return Blocks[block][category]; }
    const THighscoreTable& Table(int block, int category) const { return Blocks[block][category]; }
};

// The entry of an emptied place: "NOBODY", score 0, the given date, 0 seconds, level -1,
// saved 0.
THighscoreEntry EmptyHighscoreEntry(double now);

void DecodeHighscoreEntry(const uint8_t* p, THighscoreEntry& entry);
void EncodeHighscoreEntry(const THighscoreEntry& entry, uint8_t* p);

// The checksum over all 480 entries: the wrapping sum of score, DateTerm(date) and the
// byte after the name's length byte, XOR kHighscoreChecksumKey.
int32_t HighscoreChecksum(const THighscores& scores);

// True while the tables still match the checksum stored when they were loaded; the
// exchange accepts a central list only then.
inline bool HighscoresUnchangedSinceLoad(const THighscores& scores) {
    return HighscoreChecksum(scores) == scores.Checksum;
}

void EmptyAllHighscores(THighscores& scores, double now);

// Empties entries that no game of their category can produce, then repairs the order
// of every table (see the .cpp for the exact rules).
void SanitiseHighscores(THighscores& scores, double now);

// The whole 24,972-byte record as stored.
std::vector<uint8_t> EncodeHighscores(const THighscores& scores);

enum class HighscoreLayout { Current, Earlier };
constexpr HighscoreLayout LayoutForFileSize(uint64_t fileSize) {
    return fileSize >= kEarlierLayoutBelow ? HighscoreLayout::Current : HighscoreLayout::Earlier;
}

// The load algorithm on the content of a highscore file: `bytes` are the first bytes of
// the file (at most 24,972 are needed), `fileSize` its size, which selects the layout.
// Returns Ok or ReadFailed; the tables are empty after ReadFailed. In every case the
// stored checksum matches the tables afterwards.
RecordStatus LoadHighscoresFromBytes(const std::vector<uint8_t>& bytes, uint64_t fileSize,
                                     THighscores& scores, double now);

// Loads `dir`/K3.hsc. With no such file the tables are empty and `status` is left as
// it was; otherwise it becomes Ok or ReadFailed.
void LoadHighscores(const std::filesystem::path& dir, THighscores& scores, RecordStatus& status,
                    const DayClock& clock);

// Stores checksum and magic and writes `dir`/K3.hsc whole. `status` becomes Ok, or
// WriteFailed (the file on disk is then unchanged).
void SaveHighscores(const std::filesystem::path& dir, THighscores& scores, RecordStatus& status);

}  // namespace k3::records
