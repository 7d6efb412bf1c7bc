// The game's answers on the command line that come before the launcher's words: the
// text of --help, and the line on standard error for a start without the launcher's
// marker word (the refusal box of the start-up follows all the same).
#pragma once

#include <string>

namespace k3::program {

// `program` is "rozov" or "k3e" (the build with the introduction).
std::string GameHelpText(const std::string& program);
std::string GameStartHint(const std::string& program);

}  // namespace k3::program
