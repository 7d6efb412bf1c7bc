// Replays verified per second: a typical game (a CONSTRUCT game played to the end of
// its credits, a move every 20 ticks) and the longest LIMIT game (2,700 s of clock, the
// player stops after a few moves and the time runs out: the most ticks a LIMIT game can
// have besides held time). Each iteration decodes the file and plays it with the rules.
#include <benchmark/benchmark.h>

#include "game/replay/replay_runner.h"
#include "game/replay/tests/recorded_games.h"

namespace {

using k3::replay::testing::RecordedGameOptions;

void Verify(benchmark::State& state, const k3::records::Replay& game) {
    const std::vector<uint8_t> file = k3::records::EncodeReplay(game);
    uint32_t ticks = 0;
    for (auto _ : state) {
        const k3::records::ReplayReadResult read = k3::records::DecodeReplay(file.data(), file.size());
        const k3::replay::ReplayOutcome outcome = k3::replay::RunReplay(*read.Game);
        if (!outcome.Agrees(game.Claimed)) state.SkipWithError("the replay does not agree");
        ticks = outcome.Ticks;
        benchmark::DoNotOptimize(outcome);
    }
    state.counters["ticks"] = ticks;
    state.counters["inputs"] = static_cast<double>(game.Inputs.size());
    state.counters["replays/s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                     benchmark::Counter::kIsRate);
}

void BM_VerifyTypicalGame(benchmark::State& state) {
    static const k3::records::Replay game = k3::replay::testing::RecordGame(
        RecordedGameOptions{1, 2, 1, 7});
    Verify(state, game);
}
BENCHMARK(BM_VerifyTypicalGame)->Unit(benchmark::kMillisecond);

void BM_VerifyLongestLimitGame(benchmark::State& state) {
    static const k3::records::Replay game = [] {
        RecordedGameOptions options{3, 2, 2, 7};
        options.Moves = 3;
        return k3::replay::testing::RecordGame(options);
    }();
    Verify(state, game);
}
BENCHMARK(BM_VerifyLongestLimitGame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
