/*
 * Reads and writes the saved-game record as one fixed 33,772-byte image: a 24-byte header followed
 * by the 32-bit words of each slot in order. Loading decodes the whole image first. It accepts the
 * result only when the checksum recomputed over the slots matches the stored one and the magic is
 * right. Otherwise it replaces the caller's record with a fresh one stamped with the clock's time.
 * Saving recomputes checksum and magic before encoding, so a written image passes those load
 * checks, and then replaces the file whole.
 */
#include "records/saved_games.h"

#include <algorithm>
#include <cstring>

#include "records/atomic_file.h"

namespace k3::records {

int32_t SavedGamesChecksum(const TSavedGames& games) {
    uint32_t sum = 0;
    for (const SaveSlotWords& slot : games.Slots) {
        namespace w = slot_word;
        // Each slot adds the DateTerm of its saving date plus six of its words; all its other
        // words lie outside the sum, so changing them leaves the checksum unchanged.
        sum += static_cast<uint32_t>(DateTerm(SlotSavedAt(slot)));
        for (int word :
             {w::Variant, w::Difficulty, w::TimeLeft, w::Score, w::Credits, w::LevelNumber})
            sum += static_cast<uint32_t>(slot[static_cast<size_t>(word)]);
    }
    // The sum wraps in unsigned arithmetic, which avoids signed overflow, and is cast back to
    // int32_t only after the XOR with the key.
    return static_cast<int32_t>(sum ^ static_cast<uint32_t>(kSavedGamesChecksumKey));
}

std::vector<uint8_t> EncodeSavedGames(const TSavedGames& games) {
    std::vector<uint8_t> bytes(kSavedGamesFileSize, 0);
    std::memcpy(bytes.data(), games.Magic.data(), kMagicSize);
    std::memcpy(bytes.data() + 6, games.Unused.data(), games.Unused.size());
    PutI32(bytes.data() + 8, games.Checksum);
    PutF64(bytes.data() + 12, games.CreatedAt);
    PutI32(bytes.data() + kProgramRunsOffset, games.ProgramRuns);
    uint8_t* p = bytes.data() + kSavedGamesHeaderSize;
    for (const SaveSlotWords& slot : games.Slots)
        for (int32_t word : slot) {
            PutI32(p, word);
            p += 4;
        }
    return bytes;
}

RecordStatus LoadSavedGamesFromBytes(const std::vector<uint8_t>& bytes, TSavedGames& games,
                                     double now) {
    // Shorter input, including the empty vector passed for a missing file, skips decoding and
    // falls straight to the fresh record.
    if (bytes.size() >= kSavedGamesFileSize) {
        TSavedGames read;
        std::memcpy(read.Magic.data(), bytes.data(), kMagicSize);
        std::memcpy(read.Unused.data(), bytes.data() + 6, read.Unused.size());
        read.Checksum = GetI32(bytes.data() + 8);
        read.CreatedAt = GetF64(bytes.data() + 12);
        read.ProgramRuns = GetI32(bytes.data() + kProgramRunsOffset);
        const uint8_t* p = bytes.data() + kSavedGamesHeaderSize;
        for (SaveSlotWords& slot : read.Slots)
            for (int32_t& word : slot) {
                word = GetI32(p);
                p += 4;
            }
        // Every field is decoded into a local copy before the checks, and games is assigned only
        // after both pass, so a rejected file changes nothing in it.
        if (SavedGamesChecksum(read) == read.Checksum && HasMagic(bytes.data(), kSavedGamesMagic)) {
            // ProgramRuns lies outside the checksum, so it is brought into range here; e.g. a
            // stored 0 or -5 becomes 1, and 2,000,000,000 becomes kMaxProgramRuns.
            read.ProgramRuns = std::clamp(read.ProgramRuns, int32_t{1}, kMaxProgramRuns);
            games = read;
            return RecordStatus::Ok;
        }
    }
    // A fresh record: nothing of a file that failed its checks reaches a game.
    games = TSavedGames{};
    games.CreatedAt = now;
    games.ProgramRuns = 1;
    // The fresh record carries its own correct checksum, so saving it unchanged produces a file
    // that loads as Ok.
    games.Checksum = SavedGamesChecksum(games);
    return RecordStatus::ReadFailed;
}

void LoadSavedGames(const std::filesystem::path& dir, TSavedGames& games, RecordStatus& status,
                    const DayClock& clock) {
    const auto bytes = ReadFileBytes(RecordFilePath(dir, kSavedGamesFileName), kSavedGamesFileSize);
    // A failed read becomes an empty vector, which fails the length check and so yields ReadFailed
    // with a fresh record.
    status = LoadSavedGamesFromBytes(bytes ? *bytes : std::vector<uint8_t>{}, games, clock.Now());
}

void SaveSavedGames(const std::filesystem::path& dir, TSavedGames& games, RecordStatus& status) {
    games.Checksum = SavedGamesChecksum(games);
    games.Magic = MakeMagic(kSavedGamesMagic);
    status = WriteFileAtomically(RecordFilePath(dir, kSavedGamesFileName), EncodeSavedGames(games))
                 ? RecordStatus::Ok
                 : RecordStatus::WriteFailed;
}

int32_t ReadProgramRuns(const std::filesystem::path& dir) {
    TSavedGames games;
    RecordStatus status = RecordStatus::Ok;
    LoadSavedGames(dir, games, status, SystemClock());
    // The status is ignored: a file that fails its checks leaves the fresh record, whose
    // ProgramRuns is 1.
    return games.ProgramRuns;
}

}  // namespace k3::records
