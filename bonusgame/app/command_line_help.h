// The shooter's answer to --help. It reads no other arguments.
#pragma once

#include <string>

namespace bonus {

std::string BonusHelpText();

}  // namespace bonus
