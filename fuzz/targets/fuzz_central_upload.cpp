// the list service's check of an upload: any bytes give a verdict without a crash, and
// what is accepted holds everything the check promises (a sendable name without blanks
// at its ends or invisible characters, every sent result reachable in its playing time).
#include <cstdint>
#include <string>

#include "central/upload_check.h"
#include "fuzz/targets/fuzz_check.h"
#include "records/upload_record.h"

using namespace k3::records;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr double kNow = 45000.5;
    const k3::central::UploadVerdict verdict = k3::central::CheckUpload(data, size, kNow);
    K3_FUZZ_CHECK(verdict.Accepted == verdict.Reason.empty());
    if (!verdict.Accepted) return 0;
    K3_FUZZ_CHECK(size == kUploadRecordSize);
    const std::string name = verdict.Record.PlayerName.Text();
    K3_FUZZ_CHECK(k3::central::IsSendableName(name));
    K3_FUZZ_CHECK(k3::central::InvisibleCharacterFault(name).empty());
    K3_FUZZ_CHECK(k3::central::LookalikeKey(k3::central::LookalikeKey(name)) ==
                  k3::central::LookalikeKey(name));
    for (int c = 0; c < kCategories; ++c) {
        const TUploadEntry& e = verdict.Record.Entries[c];
        if (e.Score == 0) continue;
        K3_FUZZ_CHECK(e.Score > 0 && e.Score <= k3::central::kMaxScore);
        K3_FUZZ_CHECK(e.Date >= k3::central::kFirstGameDay);
        K3_FUZZ_CHECK(k3::central::ImplausibleForTime(e, c).empty());
    }
    return 0;
}
