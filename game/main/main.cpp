// Entry point of the game program (rozov, and k3e with its introduction).
#include <cstdio>
#include <optional>
#include <iostream>
#include <string>
#include <vector>

#include "game/main/command_line_help.h"
#include "game/main/game_program.h"
#include "game/main/watch_request.h"
#include "game/shell/command_line.h"
#include "platform/platform.h"
#include "platform/process.h"
#include "platform/stop_signals.h"
#include "shared/app_identity.h"
#include "shared/program_info.h"

#ifndef K3_INTRODUCTION
// When the build does not define K3_INTRODUCTION it counts as 0. Any nonzero value names the
// program "k3e" instead of "rozov" and turns on the introduction.
#define K3_INTRODUCTION 0
#endif

int main(int argc, char** argv) {
    // The words are the command-line arguments without the program's own name. An empty command
    // line gives an empty vector.
    std::vector<std::string> words(argv + 1, argv + argc);
    const std::string name = K3_INTRODUCTION != 0 ? "k3e" : "rozov";
    // A true answer ends the program with status 0 before any signal handling or window is set up.
    if (k3::AnswerInfoRequest(name, k3::program::GameHelpText(name), words, std::cout)) return 0;
    const k3::shell::TWatchRequest watch = k3::shell::ParseWatchRequest(words);
    std::optional<k3::records::Replay> replay;
    // A replay that cannot be read ends the program with status 2, and the refusal text is written
    // to standard error.
    if (watch.Asked) {
        std::string refusal;
        replay = k3::program::ReadReplayToWatch(watch, &refusal);
        if (!replay) {
            std::cerr << name << ": " << refusal << "\n";
            return 2;
        }
        // While watching, the user's words are replaced by WatchLaunchWords, so the game starts
        // from those words.
        words = k3::shell::WatchLaunchWords();
    } else if (!k3::shell::ParseLaunchWords(words).Accepted) {
        std::cerr << k3::program::GameStartHint(name) << std::endl;
    }

    // The window carries the class of the game's menu entry and the suite's icon.
    const k3::identity::IconPixels icon = k3::identity::SuiteIconPixels();
    const k3::platform::WindowIdentity identity{k3::identity::kGameId, icon.size, icon.rgba};
    k3::platform::CatchStopSignals();
    std::string error;
    std::unique_ptr<k3::platform::Platform> platform =
        k3::platform::CreateSdlPlatform(&error, identity);
    if (!platform) {
        std::fprintf(stderr, "rozov: %s\n", error.c_str());
        return 1;
    }
    k3::program::GameProgramOptions options;
    options.ProgramDir = k3::platform::ProgramDir();
    // The test of `replay` must come before the move on the next line. A moved-from optional still
    // holds a value, so testing it afterwards would tell nothing.
    options.Introduction = K3_INTRODUCTION != 0 && !replay;
    options.Watch = std::move(replay);
    k3::program::GameProgram program(*platform, std::move(words), options);
    // Run is entered only after a successful Start, but Ending is asked either way.
    if (program.Start()) program.Run();
    const k3::program::EndReason reason = program.Ending();
    // Exit status: a signal gives the platform's status for that signal. Closed, BossKey and
    // Running give 0, and every other end reason gives 1.
    if (reason == k3::program::EndReason::Signalled)
        return k3::platform::ExitStatusForSignal(program.StopSignal());
    return reason == k3::program::EndReason::Closed || reason == k3::program::EndReason::BossKey ||
                   reason == k3::program::EndReason::Running
               ? 0
               : 1;
}
