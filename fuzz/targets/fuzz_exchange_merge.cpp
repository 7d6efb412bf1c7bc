// The exchange's merge: a central list (14,424 bytes), an upload record (1,024 bytes)
// and the time (8 bytes) as the input. The merged list is written and read back to the
// same bytes, a table in order stays in order, and the merged tables stored as the
// worldwide block of the highscore record are written as the exchange saves them and
// load again (the load repairs what no game can produce).
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "fuzz/targets/fuzz_check.h"
#include "records/exchange_records.h"

using namespace k3::records;

namespace {

bool InOrder(const TCentralTable& table) {
    for (int r = 0; r < kRanks; ++r) {
        if (table[r].Entry.Score < 0) return false;
        if (r > 0 && table[r].Entry.Score > table[r - 1].Entry.Score) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < kCentralListSize + kUploadRecordSize + sizeof(double)) return 0;
    auto list = DecodeCentralList(data, kCentralListSize);
    const auto upload = DecodeUploadRecord(data + kCentralListSize, kUploadRecordSize);
    if (!list || !upload) return 0;
    double now = 0.0;
    std::memcpy(&now, data + kCentralListSize + kUploadRecordSize, sizeof now);

    std::array<bool, kCategories> wasInOrder{};
    for (int c = 0; c < kCategories; ++c) wasInOrder[c] = InOrder(list->Tables[c]);
    MergeOwnResults(*list, *upload, now);
    for (int c = 0; c < kCategories; ++c) {
        if (wasInOrder[c]) K3_FUZZ_CHECK(InOrder(list->Tables[c]));
    }

    const std::vector<uint8_t> written = EncodeCentralList(*list);
    const auto readBack = DecodeCentralList(written.data(), written.size());
    K3_FUZZ_CHECK(readBack.has_value());
    K3_FUZZ_CHECK(EncodeCentralList(*readBack) == written);

    THighscores scores;
    StoreCentralTables(*list, scores);
    scores.Checksum = HighscoreChecksum(scores);
    const std::vector<uint8_t> stored = EncodeHighscores(scores);
    THighscores loaded;
    K3_FUZZ_CHECK(LoadHighscoresFromBytes(stored, stored.size(), loaded, now) == RecordStatus::Ok);
    // What a load repaired stays as it is: saving and loading it again changes nothing.
    const std::vector<uint8_t> resaved = EncodeHighscores(loaded);
    THighscores again;
    K3_FUZZ_CHECK(LoadHighscoresFromBytes(resaved, resaved.size(), again, now) == RecordStatus::Ok);
    K3_FUZZ_CHECK(EncodeHighscores(again) == resaved);
    return 0;
}
