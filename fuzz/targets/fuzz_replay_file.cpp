// The replay file: any bytes give a game or a refusal with its reason; an accepted
// replay has its inputs in tick order, and is written to bytes that read back as the
// same replay and are written again unchanged.
#include <cstdint>
#include <vector>

#include "fuzz/targets/fuzz_check.h"
#include "records/replay_file.h"

using namespace k3::records;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const ReplayReadResult read = DecodeReplay(data, size);
    K3_FUZZ_CHECK(read.Game.has_value() == read.Refusal.empty());
    if (!read.Game) return 0;
    const Replay& game = *read.Game;
    for (size_t i = 1; i < game.Inputs.size(); ++i) {
        K3_FUZZ_CHECK(game.Inputs[i - 1].Tick <= game.Inputs[i].Tick);
    }
    K3_FUZZ_CHECK(game.Snapshot.has_value() == (game.Start == ReplayStart::FromSnapshot));
    const std::vector<uint8_t> written = EncodeReplay(game);
    const ReplayReadResult again = DecodeReplay(written.data(), written.size());
    K3_FUZZ_CHECK(again.Game.has_value());
    K3_FUZZ_CHECK(again.Game->Inputs == game.Inputs);
    K3_FUZZ_CHECK(again.Game->Claimed == game.Claimed);
    K3_FUZZ_CHECK(EncodeReplay(*again.Game) == written);
    return 0;
}
