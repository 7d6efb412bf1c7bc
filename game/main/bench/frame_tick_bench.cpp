// Cost of one frame tick (FrameTick) of the game program on the null back end: in the
// menu branch (the main menu at rest and sliding) and in the play branch (a game with
// stones being laid, so that flights, labels and crossings run). Reports the median and
// the 99th percentile in microseconds per tick as counters.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "game/rules/test_state.h"
#include "game/main/tests/harness.h"

namespace k3::program::testing {
namespace {

using Clock = std::chrono::steady_clock;

void ReportPercentiles(benchmark::State& state, std::vector<double>& micros) {
    if (micros.empty()) return;
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
}

template <typename BeforeTick>
void MeasureTicks(benchmark::State& state, GameProgram& program, BeforeTick&& beforeTick) {
    std::vector<double> micros;
    micros.reserve(100000);
    for (auto _ : state) {
        beforeTick();
        const Clock::time_point start = Clock::now();
        program.FrameTick();
        micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    ReportPercentiles(state, micros);
}

void MenuBranch(benchmark::State& state) {
    Harness h;
    if (!h.Start()) {
        state.SkipWithError("start-up failed");
        return;
    }
    h.Ticks(30);
    int n = 0;
    MeasureTicks(state, h.program(), [&h, &n] {
        // The pointer wanders over the menu buttons; every 200 ticks the menu slides out
        // to the options and back, so that panels move as well.
        platform::InputEvent move;
        move.type = platform::InputEventType::kMouseMove;
        move.x = 150 + (n * 7) % 300;
        move.y = 130 + (n * 3) % 300;
        h.program().OnInput(move);
        if (++n % 200 == 0 && h.program().ScreenState() == ScreenId::MainMenu && h.program().Parts().View.Buttons.Active()) {
            h.program().Parts().Screens.Stage.Open(shell::PanelId::MainMenu, false);
            h.program().Parts().Screens.Stage.Open(shell::PanelId::MainMenu, true);
        }
    });
}
BENCHMARK(MenuBranch)->Unit(benchmark::kMicrosecond);

void PlayBranch(benchmark::State& state) {
    Harness h;
    if (!h.Start()) {
        state.SkipWithError("start-up failed");
        return;
    }
    h.Ticks(30);
    h.program().RequestNewGame(rules::CONTINUE, rules::MIDDEL, rules::NORMAL);
    h.Ticks(60);
    int n = 0;
    MeasureTicks(state, h.program(), [&h, &n] {
        rules::GameRules& rules = h.program().Rules();
        if (rules.Phase() != rules::GamePhase::Playing) {
            h.program().RequestNewGame(rules::CONTINUE, rules::MIDDEL, rules::NORMAL);
            return;
        }
        if (rules.InputBlocked()) return;
        k3::rules::RulesTestState::Of(rules).Credits = 30;  // keep the game going
        // Lay the offered stone on the first field where it fits.
        ++n;
        for (int x = 0; x < rules::kColumns; ++x) {
            for (int y = 0; y < rules::kRows; ++y) {
                if (rules.FitTest(x, y, rules.State().OfferedStone())) {
                    rules.BoardClick(x, y);
                    return;
                }
            }
        }
        rules.GiveBack();
    });
}
BENCHMARK(PlayBranch)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace k3::program::testing

BENCHMARK_MAIN();
