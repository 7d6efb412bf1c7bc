// Completed moves per second of the simulator's strategy, driving the rules with all
// their tick-driven animations on the virtual clock.
#include <benchmark/benchmark.h>

#include "game/rules/autoplay/autoplay.h"

namespace k3::rules {
namespace {

void BM_FirstFitMoves(benchmark::State& state) {
    const auto variant = static_cast<int32_t>(state.range(0));
    uint32_t seed = 1;
    int64_t moves = 0;
    for (auto _ : state) {
        AutoplayOptions options;
        options.Variant = variant;
        options.Difficulty = MIDDEL;
        options.Seed = seed++;
        options.BlunderPercent = 5;
        HeadlessSession session(options);
        session.Start();
        session.PlayToEnd(400);
        moves += session.MovesPlayed();
        benchmark::DoNotOptimize(session.Rules().State().Score);
    }
    state.counters["moves/s"] =
        benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FirstFitMoves)
    ->Arg(CONSTRUCT)
    ->Arg(CONTINUE)
    ->Arg(CLEAR)
    ->Arg(CLASSIC)
    ->Unit(benchmark::kMillisecond);

// The rules alone, without settling animations: fit test over the whole board.
void BM_CountFittingFields(benchmark::State& state) {
    AutoplayOptions options;
    options.Variant = CONTINUE;
    HeadlessSession session(options);
    session.Start();
    session.PlayToEnd(40);
    for (auto _ : state) benchmark::DoNotOptimize(session.Rules().CountFittingFields(false));
}
BENCHMARK(BM_CountFittingFields);

}  // namespace
}  // namespace k3::rules

BENCHMARK_MAIN();
