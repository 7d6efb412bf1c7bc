/*
 * Names, writes and prunes the replays kept for local highscore entries. KeptReplayName hashes an
 * entry's fixed fields with 64-bit FNV-1a into a file name. Because of this, KeepReplay,
 * KeptReplayPath and PruneKeptReplays each derive the same name from the same entry without
 * storing it anywhere. Pruning rebuilds the set of names the local tables refer to and removes the
 * other replay files.
 */
#include "records/replay_store.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <set>
#include <system_error>
#include <vector>

#include "shared/private_folder.h"

namespace k3::records {
namespace {

// FNV-1a, 64 bits, over the entry's fixed fields in little-endian order.
class IdHash {
  public:
    // Feeds the low `bytes` bytes of value, least significant first, so the hash does not depend
    // on the host's byte order.
    void Add(uint64_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            hash_ ^= (value >> (8 * i)) & 0xFF;
            hash_ *= 0x100000001B3ull;
        }
    }
    uint64_t Value() const { return hash_; }

  private:
    uint64_t hash_ = 0xCBF29CE484222325ull;
};

std::filesystem::path FolderOf(const std::filesystem::path& saveDir) {
    return saveDir / kKeptReplayFolder;
}

}  // namespace

std::string KeptReplayName(int category, const THighscoreEntry& entry) {
    IdHash id;
    id.Add(static_cast<uint32_t>(category), 4);
    id.Add(static_cast<uint32_t>(entry.Score), 4);
    uint64_t date = 0;
    static_assert(sizeof(date) == sizeof(entry.Date));
    // The date's 8 bytes are hashed as they are stored, and the assert guards the size of the
    // copy.
    std::memcpy(&date, &entry.Date, sizeof(date));
    id.Add(date, 8);
    id.Add(static_cast<uint32_t>(entry.PlayingSeconds), 4);
    id.Add(static_cast<uint32_t>(entry.LevelReached), 4);
    id.Add(static_cast<uint32_t>(entry.SaveCount), 4);
    // The letter c, two category digits, a dash, 16 hex digits and ".k3r" make 24 characters, well
    // within 40.
    char name[40];
    std::snprintf(name, sizeof name, "c%02d-%016llx%s", category,
                  static_cast<unsigned long long>(id.Value()), kReplayExtension);
    return name;
}

std::filesystem::path KeptReplayPath(const std::filesystem::path& saveDir, int category,
                                     const THighscoreEntry& entry) {
    return FolderOf(saveDir) / KeptReplayName(category, entry);
}

bool KeepReplay(const std::filesystem::path& saveDir, int category, const THighscoreEntry& entry,
                const Replay& replay) {
    // An empty saveDir writes nothing rather than creating a replays folder relative to the
    // working directory.
    if (saveDir.empty() || !shared::CreatePrivateFolders(FolderOf(saveDir))) return false;
    return WriteReplayFile(KeptReplayPath(saveDir, category, entry), replay);
}

int PruneKeptReplays(const std::filesystem::path& saveDir, const THighscores& highscores) {
    if (saveDir.empty()) return 0;
    std::set<std::string> referred;
    for (int c = 0; c < kCategories; ++c) {
        for (const THighscoreEntry& entry : highscores.Table(kLocalBlock, c)) {
            referred.insert(KeptReplayName(c, entry));
        }
    }
    std::error_code error;
    std::filesystem::directory_iterator it(FolderOf(saveDir), error);
    // A missing or unreadable folder means there is nothing to prune.
    if (error) return 0;
    // Paths are collected first and removed only after the walk ends, so the removals do not
    // disturb the directory iteration.
    std::vector<std::filesystem::path> unreferred;
    for (const std::filesystem::directory_entry& file : it) {
        const std::filesystem::path& path = file.path();
        // Files with another extension, and entries whose type cannot be read, are skipped.
        if (path.extension() != kReplayExtension || !file.is_regular_file(error)) continue;
        if (referred.count(path.filename().string()) == 0) unreferred.push_back(path);
    }
    int removed = 0;
    for (const std::filesystem::path& path : unreferred) {
        // A failed removal is not counted and does not stop the remaining removals.
        if (std::filesystem::remove(path, error)) ++removed;
    }
    return removed;
}

}  // namespace k3::records
