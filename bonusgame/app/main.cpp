// bonusgame: the side-scrolling shooter. Runs from its own folder (data/, font.des,
// high.dat, log.txt live beside the program) or from an installed share folder (records
// in the user's folder, see location/data_location.h) and reads no arguments.
#include <chrono>
#include <filesystem>
#include <iostream>
#include <string>

#include "bonusgame/app/bonus_program.h"
#include "bonusgame/app/player_language.h"
#include "location/data_location.h"
#include "platform/platform.h"
#include "platform/process.h"
#include "platform/stop_signals.h"

int main(int /*argc*/, char** /*argv*/) {
    namespace kp = k3::platform;
    kp::CatchStopSignals();
    std::error_code ec;
    // Pictures and sounds beside the program or in the installed share folder; high.dat
    // and log.txt beside the program or, when that cannot be written, in the user's folder.
    const auto folders =
        k3::location::LocateFolders(kp::ProgramDir(), k3::location::ShooterLayout());
    std::filesystem::current_path(folders.ReadOnlyDir, ec);
    if (folders.Mode == k3::location::RecordMode::NotStored)
        std::cerr << "bonusgame: " << folders.NotStoredReason << '\n';

    std::string error;
    auto platform = kp::CreateSdlPlatform(&error);
    if (!platform) {
        std::cerr << "bonusgame: " << error << '\n';
        return 1;
    }
    bonus::BonusOptions options;
    options.record_folder = folders.BesideProgramDir;
    options.records_stored = folders.Mode != k3::location::RecordMode::NotStored;
    options.seed =
        static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                       std::chrono::system_clock::now().time_since_epoch())
                                       .count());
    options.language = bonus::PlayerTextLanguage();
    bonus::BonusProgram program(*platform, options);
    if (!program.Start(&error)) {
        platform->ShowMessageBox(bonus::kWindowTitle, error, kp::MessageBoxButtons::kOk);
        return 1;
    }
    // A stop signal ends the frame loop as the window's close does: the table was written
    // when its last result was entered, and nothing is left half written.
    program.Run();
    if (const int signo = kp::CaughtStopSignal()) return kp::ExitStatusForSignal(signo);
    return 0;
}
