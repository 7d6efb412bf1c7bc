// The launcher's answer to --help. It reads no other arguments (Qt's own, such as
// -platform, are Qt's).
#pragma once

#include <string>

namespace k3::launcher {

std::string LauncherHelpText();

}  // namespace k3::launcher
