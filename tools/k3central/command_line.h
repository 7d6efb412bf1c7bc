// The command line of k3central.
//
//   k3central merge|watch|ban NAME|unban NAME|remove|rebuild|show|import-archive
//             --root DIR [--root DIR ...] [options]
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "central/merge_run.h"

namespace k3::tools {

struct CentralCommand {
    // "merge", "watch", "ban", "unban", "remove", "rebuild", "show", "import-archive", "help"
    std::string Verb;
    k3::central::MergeOptions Merge;
    std::string NewsFile;  // empty: no news is published
    std::optional<double> Now;  // fixed date for tests; the system clock otherwise
    double RescanSeconds = 60.0;  // watch: look at incoming/ at least this often
    double LockWaitSeconds = 60.0;  // how long to wait for another k3central on a root
    std::optional<std::string> Name;  // ban, unban (UTF-8)
    std::string Reason;
    std::optional<int64_t> UploadId;  // remove
    std::optional<int> Category;      // show
};

extern const char* const kCentralUsage;

// nullopt with `error` set for a wrong command line.
std::optional<CentralCommand> ParseCentralCommand(int argc, const char* const* argv,
                                                  std::string& error);

}  // namespace k3::tools
