// Entry point of the game program (rozov, and k3e with its introduction).
#include <cstdio>
#include <string>
#include <vector>

#include "game/main/game_program.h"
#include "platform/platform.h"
#include "platform/process.h"
#include "platform/stop_signals.h"

#ifndef K3_INTRODUCTION
#define K3_INTRODUCTION 0
#endif

int main(int argc, char** argv) {
    k3::platform::CatchStopSignals();
    std::string error;
    std::unique_ptr<k3::platform::Platform> platform = k3::platform::CreateSdlPlatform(&error);
    if (!platform) {
        std::fprintf(stderr, "rozov: %s\n", error.c_str());
        return 1;
    }
    std::vector<std::string> words(argv + 1, argv + argc);
    k3::shell::GameProgramOptions options;
    options.ProgramDir = k3::platform::ProgramDir();
    options.Introduction = K3_INTRODUCTION != 0;
    k3::shell::GameProgram program(*platform, std::move(words), options);
    if (program.FormCreate()) program.Run();
    const k3::shell::EndReason reason = program.Ending();
    if (reason == k3::shell::EndReason::Signalled)
        return k3::platform::ExitStatusForSignal(program.StopSignal());
    return reason == k3::shell::EndReason::Closed || reason == k3::shell::EndReason::BossKey ||
                   reason == k3::shell::EndReason::Running
               ? 0
               : 1;
}
