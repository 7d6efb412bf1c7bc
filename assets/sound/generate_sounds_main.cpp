// Build-time generator of the game's sound folder (DATA/SOUND):
//   k3_generate_sounds --out <folder> [--espeak <path of espeak-ng>] [--log <file>]
// The log lists every file with its playing time and purpose.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "assets/sound/sound_folder.h"

namespace {

int Usage() {
    std::cerr << "usage: k3_generate_sounds --out <folder> [--espeak <espeak-ng program>]"
                 " [--log <file>]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string folder;
    std::string espeak = "espeak-ng";
    std::string logFile;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (i + 1 >= argc) return Usage();
        if (option == "--out")
            folder = argv[++i];
        else if (option == "--espeak")
            espeak = argv[++i];
        else if (option == "--log")
            logFile = argv[++i];
        else
            return Usage();
    }
    if (folder.empty()) return Usage();

    std::ostringstream log;
    std::string error;
    const bool done = k3::assets::GenerateSoundFolder(folder, espeak, log, &error);
    if (!logFile.empty()) std::ofstream(logFile, std::ios::trunc) << log.str();
    if (!done) {
        std::cerr << "k3_generate_sounds: " << error << '\n';
        return 1;
    }
    return 0;
}
