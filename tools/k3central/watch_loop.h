// The watching service: merges whenever an upload arrives in one of the incoming/
// folders (inotify), once the upload has settled, and at least every rescan interval
// (so nothing is missed when the kernel's event queue overflows). With a news file, the
// news is published again whenever that file is replaced or rewritten. Ends cleanly on
// SIGTERM or SIGINT; SIGHUP merges at once (and so publishes what a moderation command
// stored while the watch held the lock). Nothing accumulates between runs: each run is bounded by the merge
// options, and a repeated error is reported once until it changes.
#pragma once

#include <ostream>

#include "records/day_clock.h"
#include "tools/k3central/command_line.h"

namespace k3::tools {

// Returns the exit status: 0 after a signal, 2 or 3 when watching cannot start.
int RunWatch(const CentralCommand& command, const k3::records::DayClock& clock,
             std::ostream& out, std::ostream& err);

// One merge with its report on `out` / `err`; returns the exit status of a merge.
int MergeOnce(const CentralCommand& command, const k3::records::DayClock& clock,
              std::ostream& out, std::ostream& err, std::string* lastError = nullptr,
              bool* uploadsLeft = nullptr);

}  // namespace k3::tools
