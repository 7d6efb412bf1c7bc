// K3.sav: any bytes load without harm; a file that loads is written and read back
// unchanged.
#include <cstdint>
#include <vector>

#include "fuzz/targets/fuzz_check.h"
#include "records/saved_games.h"

using namespace k3::records;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> bytes(data, data + size);
    TSavedGames games;
    if (LoadSavedGamesFromBytes(bytes, games, 45000.5) != RecordStatus::Ok) return 0;
    K3_FUZZ_CHECK(games.ProgramRuns >= 1 && games.ProgramRuns <= kMaxProgramRuns);
    const std::vector<uint8_t> written = EncodeSavedGames(games);
    TSavedGames again;
    K3_FUZZ_CHECK(LoadSavedGamesFromBytes(written, again, 1.0) == RecordStatus::Ok);
    K3_FUZZ_CHECK(EncodeSavedGames(again) == written);
    CountProgramRun(again);
    return 0;
}
