// The launcher's text files: "K3TOOL.NL" (Dutch) and "K3TOOL.EN" (English), every
// caption and message of the launcher by number. Both carry the same numbers, are
// written in the plain form (header with "ERSTE ZEILE"), Windows-1252, CR LF line
// ends; placeholders "###" and line breaks "|" stand at the same places in both.
#pragma once

#include <string>

namespace k3::assets::launcher_art {

// The whole file as it is written.
std::string ToolTextFileDutch();
std::string ToolTextFileEnglish();

}  // namespace k3::assets::launcher_art
