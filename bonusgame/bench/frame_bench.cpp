// Cost of one frame of each screen with the generated pictures, drawn into the
// RGB565 back buffer (the null back end presents nothing).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bonusgame/app/bonus_program.h"
#include "platform/null_platform.h"

namespace {

namespace kp = k3::platform;

void FrameOf(benchmark::State& state, bonus::GameState screen) {
    // A copy of the program folder: start-up creates "log.txt" where it runs.
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / "bonusgame_frame_bench";
    fs::remove_all(folder);
    fs::copy(BONUS_DATA_DIR, folder, fs::copy_options::recursive);
    fs::current_path(folder);
    auto platform = kp::CreateNullPlatform();
    bonus::BonusProgram program(*platform, bonus::BonusOptions{});
    if (!program.Start(nullptr)) {
        state.SkipWithError("the generated data could not be loaded");
        return;
    }
    // Frames are run through the loop, so play advances as in the program.
    program.game().state = screen;
    program.game().ResetPlay();
    platform->loop().SetFrameTimerEnabled(true);
    for (auto _ : state) {
        platform->loop().RunFrames(1);
        if (program.game().state != screen) program.game().state = screen;
    }
}

void BM_PlayFrame(benchmark::State& state) {
    FrameOf(state, bonus::GameState::PLAYING);
}
void BM_MenuFrame(benchmark::State& state) {
    FrameOf(state, bonus::GameState::MENU);
}
void BM_HighscoreFrame(benchmark::State& state) {
    FrameOf(state, bonus::GameState::HIGHSCORES);
}
void BM_CreditsFrame(benchmark::State& state) {
    FrameOf(state, bonus::GameState::CREDITS_2);
}

BENCHMARK(BM_PlayFrame);
BENCHMARK(BM_MenuFrame);
BENCHMARK(BM_HighscoreFrame);
BENCHMARK(BM_CreditsFrame);

}  // namespace

BENCHMARK_MAIN();
