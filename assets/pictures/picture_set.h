// The complete set of picture files of the game and where each is written.
#pragma once

#include <string>
#include <vector>

namespace k3::assets::pictures {

// Every file the generator writes, relative to the DATA folder, with its exact case.
std::vector<std::string> PictureFileNames();
// The English forms of the pictures that carry words, under the English folder ("en/...")
// with the names of their Dutch files. The generator writes them beside the Dutch files,
// which stay exactly as they are.
std::vector<std::string> EnglishPictureFileNames();
// Logos get an English form only where the design's name is another word in English.
bool LogoNameDiffersInEnglish(int logo);

// Draws and writes all picture files below dataFolder, the English forms included. False (with a
// reason) when a font cannot be opened or a file cannot be written.
bool WriteAllPictures(const std::string& dataFolder, std::string* error);

}  // namespace k3::assets::pictures
