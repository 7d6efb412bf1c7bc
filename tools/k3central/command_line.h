// The command line of k3central.
//
//   k3central merge --root DIR [--root DIR ...] [options]
//   k3central watch --root DIR [--root DIR ...] [options]
#pragma once

#include <optional>
#include <string>

#include "central/merge_run.h"

namespace k3::tools {

struct CentralCommand {
    std::string Verb;  // "merge", "watch" or "help"
    k3::central::MergeOptions Merge;
    std::string NewsFile;  // empty: no news is published
    std::optional<double> Now;  // fixed date for tests; the system clock otherwise
    double RescanSeconds = 60.0;  // watch: look at incoming/ at least this often
};

extern const char* const kCentralUsage;

// nullopt with `error` set for a wrong command line.
std::optional<CentralCommand> ParseCentralCommand(int argc, const char* const* argv,
                                                  std::string& error);

}  // namespace k3::tools
