// Writes every sound file of the game into one folder: the effects and voice lines
// "sound01.wav" to "sound22.wav", the game tracks "game01.mid" to "game10.mid" and the
// Christmas tracks "xmas01.mid" to "xmas10.mid". The same inputs always give the same
// bytes.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace k3::assets {

// Names of all files the folder receives.
std::vector<std::string> SoundFolderFileNames();

// Generates all files into `folder` (created when missing), using the speech synthesiser
// at `espeakProgram` for the voice lines. A line per file goes to `log`. False, with the
// reason in `error`, when a file cannot be made or written.
bool GenerateSoundFolder(const std::filesystem::path& folder, const std::string& espeakProgram,
                         std::ostream& log, std::string* error);

}  // namespace k3::assets
