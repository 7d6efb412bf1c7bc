// bonusgame-headless: runs the shooter's own program code on the null back end (no
// window, no sound card, virtual clock) with scripted input, and writes frame dumps
// and the final values.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "bonusgame/app/bonus_program.h"
#include "bonusgame/app/player_language.h"
#include "location/data_location.h"
#include "platform/image_files.h"
#include "platform/input_script.h"
#include "platform/null_platform.h"
#include "tools/bonusgame-headless/headless_options.h"
#include "tools/bonusgame-headless/state_json.h"

namespace {

namespace fs = std::filesystem;
namespace kp = k3::platform;

// Resolves against the current folder as it is at the moment of the call; an empty path stays
// empty, so an unset --state stays unset, and if resolving fails the path is returned as given.
std::string Absolute(const std::string& path) {
    if (path.empty()) return path;
    std::error_code ec;
    const fs::path absolute = fs::absolute(path, ec);
    return ec ? path : absolute.string();
}

}  // namespace

int main(int argc, char** argv) {
    using namespace bonus::headless;
    Options options;
    std::string error;
    // argv[0], the program name, is skipped; a bad command line exits with status 2, the reason
    // first and the usage after it.
    if (!ParseOptions(std::vector<std::string>(argv + 1, argv + argc), options, &error)) {
        std::cerr << "bonusgame-headless: " << error << '\n' << kUsage;
        return 2;
    }
    if (options.help) {
        std::cout << kUsage;
        return 0;
    }
    // The game reads its files relative to its folder; the tool's own files stay
    // relative to where it was started.
    for (auto& [tick, files] : options.dumps) {
        // Done before current_path changes below, because fs::absolute resolves against whatever
        // folder is current when it runs.
        for (std::string& file : files) file = Absolute(file);
    }
    options.state = Absolute(options.state);

    kp::NullPlatformOptions null_options;
    // The null platform ends the run after this many frames.
    null_options.max_frames = options.ticks;
    if (!options.script.empty()) {
        const kp::ScriptParseResult parsed = kp::LoadInputScript(options.script);
        if (!parsed.ok) {
            std::cerr << "bonusgame-headless: " << options.script << ": "
                      << (parsed.error.empty() ? "cannot read the script" : parsed.error) << '\n';
            return 2;
        }
        null_options.script = parsed.script;
    }

    // The program folder is read as the shooter reads its own (data/ there or in the
    // installed share folder; records there or in the user's folder).
    const auto folders =
        k3::location::LocateFolders(Absolute(options.dir), k3::location::ShooterLayout());
    std::error_code ec;
    // The folder is entered before the platform and the program exist, so every relative read of
    // the game resolves there; a failure is reported only after the note about records not being
    // stored.
    fs::current_path(folders.ReadOnlyDir, ec);
    if (folders.Mode == k3::location::RecordMode::NotStored)
        std::cerr << "bonusgame-headless: " << folders.NotStoredReason << '\n';
    if (ec) {
        std::cerr << "bonusgame-headless: cannot enter " << options.dir << ": " << ec.message()
                  << '\n';
        return 2;
    }

    auto platform = kp::CreateNullPlatform(null_options);
    bool dumps_ok = true;
    // Stays null until the program is constructed; after_frame dereferences it, so frames must not
    // run before it is set.
    bonus::BonusProgram* running = nullptr;
    bonus::BonusOptions program_options;
    program_options.seed = options.seed;
    program_options.record_folder = folders.BesideProgramDir;
    program_options.records_stored = folders.Mode != k3::location::RecordMode::NotStored;
    program_options.language = bonus::PlayerTextLanguage();
    // Called with each frame's tick; saves the back buffer to every file asked for at that tick,
    // and a failed save only clears dumps_ok, so the run goes on and the other files are still
    // written.
    program_options.after_frame = [&](std::uint64_t tick) {
        const auto it = options.dumps.find(tick);
        if (it == options.dumps.end()) return;
        for (const std::string& file : it->second) {
            std::string reason;
            if (!kp::SavePng(running->backBuffer(), file, &reason)) {
                std::cerr << "bonusgame-headless: " << reason << '\n';
                dumps_ok = false;
            }
        }
    };
    // Gives the first tick at or after `tick` that has a dump, or UINT64_MAX when none is left:
    // with dumps at 3 and 7, asking at 4 gives 7 and asking at 8 gives UINT64_MAX.
    program_options.next_watched_frame = [&](std::uint64_t tick) -> std::uint64_t {
        const auto it = options.dumps.lower_bound(tick);
        return it == options.dumps.end() ? UINT64_MAX : it->first;
    };
    bonus::BonusProgram program(*platform, program_options);
    running = &program;
    if (!program.Start(&error)) {
        std::cerr << "bonusgame-headless: " << error << '\n';
        return 1;
    }
    program.Run();

    for (const auto& [tick, files] : options.dumps) {
        // A tick at or beyond the frame count counts as not reached: if the run ends after 40
        // frames, a dump asked for tick 40 is reported here.
        if (tick >= platform->loop().FrameCount()) {
            std::cerr << "bonusgame-headless: tick " << tick
                      << " was not reached (the run ended after " << platform->loop().FrameCount()
                      << " ticks)\n";
            dumps_ok = false;
        }
    }
    if (!options.state.empty()) {
        // The stream state is sticky, so the single check after writing catches a failed open as
        // well as a failed write.
        std::ofstream out(options.state, std::ios::trunc);
        out << StateJson(program.game()).dump(2) << '\n';
        if (!out) {
            std::cerr << "bonusgame-headless: cannot write " << options.state << '\n';
            return 1;
        }
    }
    // Exit status 1 when any dump failed or was never reached, though the state file has still
    // been written.
    return dumps_ok ? 0 : 1;
}
