// Build-time generator of the game's sound folder (DATA/SOUND):
//   k3_generate_sounds --out <folder> [--espeak <path of espeak-ng>] [--log <file>]
//                      [--sound-font <.sf2 the music is rendered with>]
// The log lists every file with its playing time and purpose. After the MIDI tracks
// are written, each is rendered to its Ogg Vorbis file.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "assets/sound/music_rendering.h"
#include "assets/sound/sound_folder.h"

namespace {

int Usage() {
    std::cerr << "usage: k3_generate_sounds --out <folder> [--espeak <espeak-ng program>]"
                 " [--log <file>] [--sound-font <file>]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string folder;
    std::string espeak = "espeak-ng";
    std::string logFile;
    std::string soundFont = k3::assets::kGameSoundFont;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (i + 1 >= argc) return Usage();
        if (option == "--out")
            folder = argv[++i];
        else if (option == "--espeak")
            espeak = argv[++i];
        else if (option == "--log")
            logFile = argv[++i];
        else if (option == "--sound-font")
            soundFont = argv[++i];
        else
            return Usage();
    }
    if (folder.empty()) return Usage();

    std::ostringstream log;
    std::string error;
    std::vector<std::string> tracks;
    for (const std::string& name : k3::assets::SoundFolderFileNames())
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".mid") == 0)
            tracks.push_back(name);
    const bool done = k3::assets::GenerateSoundFolder(folder, espeak, log, &error) &&
                      k3::assets::RenderMusicFolder(folder, tracks, soundFont, log, &error);
    if (!logFile.empty()) std::ofstream(logFile, std::ios::trunc) << log.str();
    if (!done) {
        std::cerr << "k3_generate_sounds: " << error << '\n';
        return 1;
    }
    return 0;
}
