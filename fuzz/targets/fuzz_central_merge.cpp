// the list service's merge: the input is cut into upload records (each given the marker
// and the check value a launcher computes, so that many pass the check), the accepted
// ones go into an in-memory store, and the list computed from it must be a sound central
// list (ordered tables, one place per player and category) that storing the same batch
// again does not change.
#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "central/list_check.h"
#include "central/merge_run.h"
#include "central/result_store.h"
#include "central/upload_check.h"
#include "fuzz/targets/fuzz_check.h"
#include "records/central_list.h"
#include "records/upload_record.h"

using namespace k3::records;
using namespace k3::central;

namespace {

constexpr double kNow = 45000.5;

std::vector<StoredUpload> Batch(const uint8_t* data, size_t size) {
    std::vector<StoredUpload> batch;
    for (size_t at = 0; at + kUploadRecordSize <= size && batch.size() < 16; at += kUploadRecordSize) {
        auto record = DecodeUploadRecord(data + at, kUploadRecordSize);
        if (!record) continue;
        record->Entries[1].Extra = kUploadMarkerValue;
        record->Entries[2].Extra = UploadCheckValue(*record);
        const std::vector<uint8_t> bytes = EncodeUploadRecord(*record);
        const UploadVerdict verdict = CheckUpload(bytes.data(), bytes.size(), kNow);
        StoredUpload s;
        s.Received = "2023-03-15 12:00:00";
        s.Root = "/fuzz";
        s.File = std::to_string(at);
        s.Digest = at;
        s.Accepted = verdict.Accepted;
        s.Reason = verdict.Reason;
        s.Decoded = verdict.Decoded;
        if (verdict.Decoded) s.Name = verdict.Record.PlayerName.Text();
        for (int c = 0; c < kCategories && verdict.Accepted; ++c)
            if (verdict.Record.Entries[c].Score != 0) s.Results.push_back({c, "", verdict.Record.Entries[c]});
        batch.push_back(std::move(s));
    }
    return batch;
}

TCentralList ListOf(ResultStore& store) {
    bool changed = false;
    return ListFromTables(EmptyCentralList(kNow), store.Tables(kRanks), kNow, changed);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<StoredUpload> batch = Batch(data, size);
    if (batch.empty()) return 0;
    std::string error;
    auto store = OpenSqliteStore(":memory:", error);
    K3_FUZZ_CHECK(store != nullptr);
    K3_FUZZ_CHECK(store->Add(batch).empty());
    const TCentralList list = ListOf(*store);
    const std::vector<uint8_t> bytes = EncodeCentralList(list);
    K3_FUZZ_CHECK(CentralListDamage(bytes.data(), bytes.size()).empty());
    for (int c = 0; c < kCategories; ++c) {
        std::set<std::string> names;
        for (const TCentralEntry& place : list.Tables[c]) {
            if (place.Entry.Score == 0) continue;
            K3_FUZZ_CHECK(names.insert(place.Entry.Name.Text()).second);
        }
    }
    K3_FUZZ_CHECK(store->Add(batch).empty());
    K3_FUZZ_CHECK(EncodeCentralList(ListOf(*store)) == bytes);
    return 0;
}
