#include "central/central_merge.h"

#include <string>
#include <unordered_map>

#include "records/exchange_records.h"

namespace k3::central {

using namespace k3::records;

namespace {

bool Better(const TUploadEntry& candidate, const TUploadEntry& held) {
    if (candidate.Score != held.Score) return candidate.Score > held.Score;
    return held.Score != 0 && candidate.Date < held.Date;
}

}  // namespace

std::vector<TUploadRecord> BestPerPlayer(const std::vector<TUploadRecord>& accepted) {
    std::vector<TUploadRecord> best;
    std::unordered_map<std::string, size_t> index;
    for (const TUploadRecord& upload : accepted) {
        const auto [it, fresh] = index.emplace(upload.PlayerName.Text(), best.size());
        if (fresh) {
            best.push_back(upload);
            continue;
        }
        TUploadRecord& held = best[it->second];
        for (int c = 0; c < kCategories; ++c)
            if (Better(upload.Entries[c], held.Entries[c])) held.Entries[c] = upload.Entries[c];
    }
    return best;
}

bool MergeUploads(TCentralList& list, const std::vector<TUploadRecord>& accepted, double now) {
    const auto before = list.Tables;
    for (const TUploadRecord& player : BestPerPlayer(accepted)) MergeOwnResults(list, player, now);
    for (int c = 0; c < kCategories; ++c)
        for (int r = 0; r < kRanks; ++r) {
            const THighscoreEntry& a = before[c][r].Entry;
            const THighscoreEntry& b = list.Tables[c][r].Entry;
            if (a.Name != b.Name || a.Score != b.Score || a.Date != b.Date ||
                a.PlayingSeconds != b.PlayingSeconds || a.LevelReached != b.LevelReached ||
                a.SaveCount != b.SaveCount)
                return true;
        }
    return false;
}

}  // namespace k3::central
