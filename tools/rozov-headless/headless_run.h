// Runs the real game program on the null back end: virtual time, scripted input,
// message boxes, cues and the end written to `out`, frames dumped as PNG, and the state
// written as JSON after the run.
#pragma once

#include <ostream>
#include <string>

#include "tools/rozov-headless/headless_options.h"

namespace k3::program::headless {

// The dist folder above the folder of the running tool (build/dist for build/dist/tools).
std::string DefaultProgramDir();

// Returns the exit status: 0 when the run went as asked (whatever the game did), 2 for a
// bad script, an unwritable dump or state file.
int RunHeadless(const HeadlessOptions& options, std::ostream& out, std::ostream& err);

}  // namespace k3::program::headless
