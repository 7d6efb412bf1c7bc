// K3.hsc: any bytes and any file size load without harm; tables that load are written
// and read back unchanged.
#include <cstdint>
#include <vector>

#include "fuzz/targets/fuzz_check.h"
#include "records/highscores.h"

using namespace k3::records;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> bytes(data, data + size);
    constexpr double kNow = 45000.5;
    THighscores scores;
    if (LoadHighscoresFromBytes(bytes, size, scores, kNow) != RecordStatus::Ok) return 0;
    const std::vector<uint8_t> written = EncodeHighscores(scores);
    THighscores again;
    K3_FUZZ_CHECK(LoadHighscoresFromBytes(written, written.size(), again, kNow) == RecordStatus::Ok);
    K3_FUZZ_CHECK(EncodeHighscores(again) == written);
    return 0;
}
