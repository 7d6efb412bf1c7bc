/*
 * Reads, checks, repairs and writes the highscore record. Tables are addressed by block, category
 * and rank at fixed offsets after the header. The checksum adds one term per entry (score, date
 * term and first name byte), wraps modulo 2^32 and is XORed with a key. Loading accepts the
 * current layout or the earlier one, which is converted into the normal-mode categories; a file
 * that fails its checksum or magic gives empty tables. After every load the checksum in memory is
 * recomputed, and saving recomputes it again before the atomic write.
 */
#include "records/highscores.h"

#include <cstring>

#include "records/atomic_file.h"

namespace k3::records {

namespace {

const char* const kVariantNames[kVariants] = {"CONSTRUCT", "CONTINUE", "CLEAR", "CLASSIC"};
const char* const kDifficultyNames[kDifficulties] = {"EENVOUDIG", "MIDDEL", "MOEILIJK"};
const char* const kEnglishDifficultyNames[kDifficulties] = {"EASY", "MEDIUM", "HARD"};

constexpr size_t kTableBytes = kRanks * kHighscoreEntrySize;              // 520
constexpr size_t kEarlierTableBytes = kEarlierRanks * kEarlierEntrySize;  // 660

size_t EntryOffset(int block, int category, int rank) {
    // Example: block 1, category 3, rank 2 lies at the header size + (1 × 24 + 3) × 520 + 2 × 52,
    // which is the header size + 14,144.
    return kHighscoreHeaderSize +
           (static_cast<size_t>(block) * kCategories + static_cast<size_t>(category)) *
               kTableBytes +
           static_cast<size_t>(rank) * kHighscoreEntrySize;
}

size_t EarlierEntryOffset(int block, int variant, int difficulty, int rank) {
    // The earlier layout groups its tables by block, variant and difficulty and has no mode.
    return kHighscoreHeaderSize +
           static_cast<size_t>((block * kVariants + variant) * kDifficulties + difficulty) *
               kEarlierTableBytes +
           static_cast<size_t>(rank) * kEarlierEntrySize;
}

// One term of the checksum over an entry at `p` in either layout.
uint32_t EntryChecksumTerm(const uint8_t* p) {
    // p[1] is the first name character, read even when the stored length is 0; the unsigned casts
    // make the sum wrap instead of overflowing a signed int.
    return static_cast<uint32_t>(GetI32(p + 28)) + static_cast<uint32_t>(DateTerm(GetF64(p + 32))) +
           p[1];
}

uint32_t EntryChecksumTerm(const THighscoreEntry& e) {
    // This must match the byte form for a decoded entry; Name keeps its raw bytes, so raw[1] is
    // the stored byte.
    return static_cast<uint32_t>(e.Score) + static_cast<uint32_t>(DateTerm(e.Date)) + e.Name.raw[1];
}

int32_t FinishChecksum(uint32_t sum) {
    return static_cast<int32_t>(sum ^ static_cast<uint32_t>(kHighscoreChecksumKey));
}

int32_t EarlierLayoutChecksum(const std::vector<uint8_t>& bytes) {
    uint32_t sum = 0;
    // This covers every rank of the earlier tables, including those that ConvertEarlierLayout
    // drops.
    for (int b = 0; b < kHighscoreBlocks; ++b)
        for (int v = 0; v < kVariants; ++v)
            for (int d = 0; d < kDifficulties; ++d)
                for (int r = 0; r < kEarlierRanks; ++r)
                    sum += EntryChecksumTerm(bytes.data() + EarlierEntryOffset(b, v, d, r));
    return FinishChecksum(sum);
}

// The earlier layout's first ten entries go to the same block, normal mode, same
// variant and difficulty: the name cut to 25 characters, then the 24 bytes from offset 28.
void ConvertEarlierLayout(const std::vector<uint8_t>& bytes, THighscores& scores) {
    // The LIMIT categories are not written here; they keep the empty entries that
    // LoadHighscoresFromBytes put there first.
    for (int b = 0; b < kHighscoreBlocks; ++b)
        for (int v = 0; v < kVariants; ++v)
            for (int d = 0; d < kDifficulties; ++d)
                for (int r = 0; r < kRanks; ++r) {
                    const uint8_t* p = bytes.data() + EarlierEntryOffset(b, v, d, r);
                    THighscoreEntry& entry = scores.Table(b, CategoryIndex(0, v, d))[r];
                    // The name passes through a 25-character ShortString, so a damaged length is
                    // capped and bytes past the length are not carried over.
                    ShortString<25> name;
                    name.Load(p);
                    entry.Name.Assign(name.Text());
                    entry.Score = GetI32(p + 28);
                    entry.Date = GetF64(p + 32);
                    entry.PlayingSeconds = GetI32(p + 40);
                    entry.LevelReached = GetI32(p + 44);
                    entry.SaveCount = GetI32(p + 48);
                }
}

bool ImpossibleInCategory(const THighscoreEntry& e, int category) {
    // No game ends with a negative score; keeping one would also leave the table out of
    // order below the empty place that the repair of the order appends.
    if (e.Score < 0) return true;
    // LIMIT games (mode 1) allow no saves and at most kLimitSecondsMax seconds of play.
    if (CategoryMode(category) == 1 && (e.SaveCount > 0 || e.PlayingSeconds > kLimitSecondsMax))
        return true;
    const int variant = CategoryVariant(category);
    const bool hasLevels = variant == 0 || variant == 2;  // CONSTRUCT, CLEAR
    // CONSTRUCT and CLEAR games reach level 1 or higher; the other variants record no level.
    return hasLevels ? e.LevelReached < 1 : e.LevelReached > 0;
}

// Walks the pairs from (rank 10, rank 9) up to (rank 2, rank 1); where the lower rank
// has the higher score the upper entry is deleted: the entries below move up one place
// and rank 10 becomes empty.
void RepairOrder(THighscoreTable& table, double now) {
    // Example: for 90, 80, 100, 70, the pair (100, 80) deletes 80 and gives 90, 100, 70; then the
    // pair (100, 90) deletes 90 and gives 100, 70, with two empty places at the end.
    for (int lower = kRanks - 1; lower >= 1; --lower) {
        if (table[lower].Score > table[lower - 1].Score) {
            for (int r = lower - 1; r < kRanks - 1; ++r) table[r] = table[r + 1];
            table[kRanks - 1] = EmptyHighscoreEntry(now);
        }
    }
}

}  // namespace

std::string CategoryName(int category) {
    // Dutch is the default language of the names.
    return CategoryName(category, Language::Dutch);
}

std::string CategoryName(int category, Language language) {
    const char* const* difficulties =
        language == Language::English ? kEnglishDifficultyNames : kDifficultyNames;
    std::string name = std::string(kVariantNames[CategoryVariant(category)]) + " " +
                       difficulties[CategoryDifficulty(category)];
    // Example: variant 1, difficulty 2 and mode 1 give "CONTINUE MOEILIJK LIMIT".
    if (CategoryMode(category) == 1) name += " LIMIT";
    return name;
}

THighscoreEntry EmptyHighscoreEntry(double now) {
    THighscoreEntry entry;
    // The score and the other numbers keep their defaults; only the name and the date are set.
    entry.Name.Assign("NOBODY");
    entry.Date = now;
    return entry;
}

void DecodeHighscoreEntry(const uint8_t* p, THighscoreEntry& entry) {
    entry.Name.Load(p);
    // Entry layout: name at 0, 2 unused bytes at 26, score at 28, date at 32, playing seconds at
    // 40, level at 44 and save count at 48, making 52 bytes in all.
    std::memcpy(entry.Unused.data(), p + 26, entry.Unused.size());
    entry.Score = GetI32(p + 28);
    entry.Date = GetF64(p + 32);
    entry.PlayingSeconds = GetI32(p + 40);
    entry.LevelReached = GetI32(p + 44);
    entry.SaveCount = GetI32(p + 48);
}

void EncodeHighscoreEntry(const THighscoreEntry& entry, uint8_t* p) {
    entry.Name.Store(p);
    std::memcpy(p + 26, entry.Unused.data(), entry.Unused.size());
    PutI32(p + 28, entry.Score);
    PutF64(p + 32, entry.Date);
    PutI32(p + 40, entry.PlayingSeconds);
    PutI32(p + 44, entry.LevelReached);
    PutI32(p + 48, entry.SaveCount);
}

int32_t HighscoreChecksum(const THighscores& scores) {
    uint32_t sum = 0;
    for (const auto& block : scores.Blocks)
        for (const auto& table : block)
            for (const auto& entry : table) sum += EntryChecksumTerm(entry);
    return FinishChecksum(sum);
}

void EmptyAllHighscores(THighscores& scores, double now) {
    for (auto& block : scores.Blocks)
        for (auto& table : block) table.fill(EmptyHighscoreEntry(now));
}

void SanitiseHighscores(THighscores& scores, double now) {
    for (auto& block : scores.Blocks) {
        for (int category = 0; category < kCategories; ++category) {
            for (auto& entry : block[category]) {
                if (ImpossibleInCategory(entry, category)) entry = EmptyHighscoreEntry(now);
            }
        }
    }
    for (auto& block : scores.Blocks)
        for (auto& table : block) RepairOrder(table, now);
}

std::vector<uint8_t> EncodeHighscores(const THighscores& scores) {
    std::vector<uint8_t> bytes(kHighscoreFileSize, 0);
    std::memcpy(bytes.data(), scores.Magic.data(), kMagicSize);
    std::memcpy(bytes.data() + 6, scores.Unused.data(), scores.Unused.size());
    // The Checksum field is written as it stands; SaveHighscores recomputes it before encoding.
    PutI32(bytes.data() + 8, scores.Checksum);
    for (int b = 0; b < kHighscoreBlocks; ++b)
        for (int c = 0; c < kCategories; ++c)
            for (int r = 0; r < kRanks; ++r)
                EncodeHighscoreEntry(scores.Table(b, c)[r], bytes.data() + EntryOffset(b, c, r));
    return bytes;
}

RecordStatus LoadHighscoresFromBytes(const std::vector<uint8_t>& bytes, uint64_t fileSize,
                                     THighscores& scores, double now) {
    // Emptied first, so every path that fails leaves empty tables.
    EmptyAllHighscores(scores, now);
    bool valid = false;
    // The layout is chosen by the file's size on disk, not by the number of bytes read.
    if (LayoutForFileSize(fileSize) == HighscoreLayout::Current) {
        if (bytes.size() >= kHighscoreFileSize) {
            const int32_t stored = GetI32(bytes.data() + 8);
            // Decoded into a separate record, so the tables change only when both the checksum and
            // the magic match.
            THighscores read;
            for (int b = 0; b < kHighscoreBlocks; ++b)
                for (int c = 0; c < kCategories; ++c)
                    for (int r = 0; r < kRanks; ++r)
                        DecodeHighscoreEntry(bytes.data() + EntryOffset(b, c, r),
                                             read.Table(b, c)[r]);
            if (HighscoreChecksum(read) == stored && HasMagic(bytes.data(), kHighscoreMagic)) {
                // The header's two unused bytes are carried over; the magic and the checksum are
                // set below.
                std::memcpy(read.Unused.data(), bytes.data() + 6, read.Unused.size());
                scores = read;
                valid = true;
            }
        }
    } else if (bytes.size() >= kEarlierHighscoreFileSize) {
        if (EarlierLayoutChecksum(bytes) == GetI32(bytes.data() + 8) &&
            HasMagic(bytes.data(), kHighscoreMagic)) {
            ConvertEarlierLayout(bytes, scores);
            valid = true;
        }
    }
    if (!valid)
        EmptyAllHighscores(scores, now);
    else
        SanitiseHighscores(scores, now);
    // The record in memory always carries its own checksum, so the exchange can tell
    // unchanged tables from changed ones even after a missing or broken file.
    scores.Magic = MakeMagic(kHighscoreMagic);
    scores.Checksum = HighscoreChecksum(scores);
    return valid ? RecordStatus::Ok : RecordStatus::ReadFailed;
}

void LoadHighscores(const std::filesystem::path& dir, THighscores& scores, RecordStatus& status,
                    const DayClock& clock) {
    const double now = clock.Now();
    const std::filesystem::path file = RecordFilePath(dir, kHighscoreFileName);
    std::error_code ec;
    // An error during the check counts as a missing file, and so does the empty path of a run
    // without a record folder; in that case `status` keeps the value the caller gave it.
    if (!std::filesystem::exists(file, ec)) {
        EmptyAllHighscores(scores, now);
        scores.Magic = MakeMagic(kHighscoreMagic);
        scores.Checksum = HighscoreChecksum(scores);
        return;
    }
    const auto size = RegularFileSize(file);
    const auto bytes = ReadFileBytes(file, kHighscoreFileSize);
    // A path that is not a regular file has no size, so it is loaded from no bytes and fails as
    // ReadFailed.
    status = LoadHighscoresFromBytes(bytes && size ? *bytes : std::vector<uint8_t>{},
                                     size ? *size : 0, scores, now);
}

void SaveHighscores(const std::filesystem::path& dir, THighscores& scores, RecordStatus& status) {
    // The checksum is made from the tables as they are now, so the written file passes the
    // checksum check on the next load.
    scores.Checksum = HighscoreChecksum(scores);
    scores.Magic = MakeMagic(kHighscoreMagic);
    // On failure the previous file stays in place and `status` becomes WriteFailed.
    status = WriteFileAtomically(RecordFilePath(dir, kHighscoreFileName), EncodeHighscores(scores))
                 ? RecordStatus::Ok
                 : RecordStatus::WriteFailed;
}

}  // namespace k3::records
