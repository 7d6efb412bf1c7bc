// The central list (master2.k3h, downloaded as down.tmp): what the exchange does with the
// bytes of a list it did not write.
//  - Only a whole list decodes, from its first 14,424 bytes; what follows is ignored.
//  - What decodes is encoded, decoded again and encoded to the same bytes.
//  - Stored as the worldwide block of the player's highscore record, the list changes
//    nothing of the local block; the record keeps the checksum the exchange gives it
//    and loads again with its local results untouched (the load may repair the
//    worldwide entries no game can produce, and repairs nothing twice).
//  - The texts shown of every entry stay within their room.
#include <cstdint>
#include <cstring>
#include <vector>

#include "fuzz/targets/fuzz_check.h"
#include "records/central_list.h"
#include "records/exchange_records.h"

using namespace k3::records;

namespace {

// A local block as a game leaves it: a few results in a category, the rest empty.
THighscores LocalRecord(double now) {
    THighscores scores;
    EmptyAllHighscores(scores, now);
    THighscoreTable& table = scores.Table(kLocalBlock, CategoryIndex(0, 0, 0));
    for (int r = 0; r < 3; ++r) {
        table[r].Name.Assign("SPELER");
        table[r].Score = 3000 - 1000 * r;
        table[r].PlayingSeconds = 600;
        table[r].LevelReached = 3;
    }
    scores.Checksum = HighscoreChecksum(scores);
    return scores;
}

std::vector<uint8_t> EntryBytes(const THighscoreEntry& entry) {
    std::vector<uint8_t> bytes(kHighscoreEntrySize);
    EncodeHighscoreEntry(entry, bytes.data());
    return bytes;
}

bool SameLocalBlock(const THighscores& a, const THighscores& b) {
    for (int c = 0; c < kCategories; ++c) {
        for (int r = 0; r < kRanks; ++r) {
            if (EntryBytes(a.Table(kLocalBlock, c)[r]) != EntryBytes(b.Table(kLocalBlock, c)[r]))
                return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto decoded = DecodeCentralList(data, size);
    K3_FUZZ_CHECK(decoded.has_value() == (size >= kCentralListSize));
    if (!decoded) return 0;
    K3_FUZZ_CHECK(!DecodeCentralList(data, kCentralListSize - 1));

    const std::vector<uint8_t> written = EncodeCentralList(*decoded);
    K3_FUZZ_CHECK(written.size() == kCentralListSize);
    const auto again = DecodeCentralList(written.data(), written.size());
    K3_FUZZ_CHECK(again.has_value());
    K3_FUZZ_CHECK(EncodeCentralList(*again) == written);

    for (const TCentralTable& table : decoded->Tables) {
        for (const TCentralEntry& entry : table) {
            K3_FUZZ_CHECK(entry.Entry.Name.Text().size() <= entry.Entry.Name.kRoom);
        }
    }

    const double now = 45000.0;
    const THighscores local = LocalRecord(now);
    THighscores scores = local;
    StoreCentralTables(*decoded, scores);
    K3_FUZZ_CHECK(SameLocalBlock(scores, local));
    scores.Checksum = HighscoreChecksum(scores);
    K3_FUZZ_CHECK(HighscoresUnchangedSinceLoad(scores));

    const std::vector<uint8_t> stored = EncodeHighscores(scores);
    K3_FUZZ_CHECK(stored.size() == kHighscoreFileSize);
    THighscores loaded;
    K3_FUZZ_CHECK(LoadHighscoresFromBytes(stored, stored.size(), loaded, now) == RecordStatus::Ok);
    K3_FUZZ_CHECK(SameLocalBlock(loaded, local));
    const std::vector<uint8_t> resaved = EncodeHighscores(loaded);
    THighscores reloaded;
    K3_FUZZ_CHECK(LoadHighscoresFromBytes(resaved, resaved.size(), reloaded, now) ==
                  RecordStatus::Ok);
    K3_FUZZ_CHECK(EncodeHighscores(reloaded) == resaved);
    return 0;
}
