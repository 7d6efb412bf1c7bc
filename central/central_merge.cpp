/*
 * Merges a batch of accepted uploads into the central tables and reports whether any place
 * changed. Later uploads under the same player name are folded into that name's first record,
 * keeping per category the result Better picks. Only first records then go through
 * MergeOwnResults, in batch order. A copy of the tables taken beforehand is compared place by
 * place afterwards.
 */
#include "central/central_merge.h"

#include <string>
#include <unordered_map>

#include "records/exchange_records.h"

namespace k3::central {

using namespace k3::records;

namespace {

// Higher score wins; on equal scores an earlier date wins unless the held score is 0, so two zero
// results never replace each other: 500 on day 8 beats 500 on day 10.
bool Better(const TUploadEntry& candidate, const TUploadEntry& held) {
    if (candidate.Score != held.Score) return candidate.Score > held.Score;
    return held.Score != 0 && candidate.Date < held.Date;
}

}  // namespace

bool MergeUploads(TCentralList& list, std::vector<TUploadRecord> accepted, double now) {
    // Fold each player's later uploads into the first one, best result per category.
    std::vector<bool> folded(accepted.size(), false);
    std::unordered_map<std::string, size_t> first;
    first.reserve(accepted.size());
    for (size_t i = 0; i < accepted.size(); ++i) {
        const auto [it, fresh] = first.emplace(accepted[i].PlayerName.Text(), i);
        if (fresh) continue;
        TUploadRecord& held = accepted[it->second];
        for (int c = 0; c < kCategories; ++c)
            if (Better(accepted[i].Entries[c], held.Entries[c])) held.Entries[c] = accepted[i].Entries[c];
        folded[i] = true;
    }
    const auto before = list.Tables;
    for (size_t i = 0; i < accepted.size(); ++i)
        if (!folded[i]) MergeOwnResults(list, accepted[i], now);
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
