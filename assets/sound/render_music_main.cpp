// Renders MIDI tracks of a folder to their Ogg Vorbis files beside them, as the game's
// sound folder gets them (for the other programs' music):
//   k3_render_music --folder <folder> [--sound-font <.sf2>] <track.mid>...
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "assets/sound/music_rendering.h"

int main(int argc, char** argv) {
    std::string folder;
    std::string soundFont = k3::assets::kGameSoundFont;
    std::vector<std::string> tracks;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if ((argument == "--folder" || argument == "--sound-font") && i + 1 < argc) {
            (argument == "--folder" ? folder : soundFont) = argv[++i];
        } else if (argument.rfind("--", 0) == 0) {
            tracks.clear();
            break;
        } else {
            tracks.push_back(argument);
        }
    }
    if (folder.empty() || tracks.empty()) {
        std::cerr
            << "usage: k3_render_music --folder <folder> [--sound-font <file>] <track.mid>...\n";
        return 2;
    }
    std::ostringstream log;
    std::string error;
    if (!k3::assets::RenderMusicFolder(folder, tracks, soundFont, log, &error)) {
        std::cerr << "k3_render_music: " << error << '\n';
        return 1;
    }
    return 0;
}
