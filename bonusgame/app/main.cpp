// bonusgame: the side-scrolling shooter. Runs from its own folder (data/, font.des,
// high.dat, log.txt live beside the program) and reads no arguments.
#include <chrono>
#include <filesystem>
#include <iostream>
#include <string>

#include "bonusgame/app/bonus_program.h"
#include "bonusgame/app/player_language.h"
#include "platform/platform.h"
#include "platform/process.h"

int main(int /*argc*/, char** /*argv*/) {
    namespace kp = k3::platform;
    std::error_code ec;
    const std::string folder = kp::ProgramDir();
    if (!folder.empty()) std::filesystem::current_path(folder, ec);

    std::string error;
    auto platform = kp::CreateSdlPlatform(&error);
    if (!platform) {
        std::cerr << "bonusgame: " << error << '\n';
        return 1;
    }
    bonus::BonusOptions options;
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
    program.Run();
    return 0;
}
