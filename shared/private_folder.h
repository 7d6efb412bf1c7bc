// Creating the folders that hold a player's record files. Every folder created here is
// readable by its owner only (0700, as the XDG base directory rules ask for the
// user's data and configuration folders): the record files hold the player's name and
// e-mail address. A folder that exists already keeps its mode (a portable folder is
// the user's to set up).
#pragma once

#include <filesystem>

namespace k3::shared {

// Creates `folder` and every missing folder above it with mode 0700. True when the
// folder exists afterwards.
bool CreatePrivateFolders(const std::filesystem::path& folder);

}  // namespace k3::shared
