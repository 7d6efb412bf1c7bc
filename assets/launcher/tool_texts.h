// The launcher's Dutch text file "K3TOOL.NL": every caption and message of the
// launcher by number, in the plain form (header with "ERSTE ZEILE"), Windows-1252,
// CR LF line ends.
#pragma once

#include <string>

namespace k3::assets::launcher_art {

// The whole file as it is written.
std::string ToolTextFileDutch();

}  // namespace k3::assets::launcher_art
