// Moderation of the central list: banning and unbanning a player, removing an upload's
// results, rebuilding the list from the store, showing the tables with their upload ids,
// and filling the store once from archive/ for a root that ran before the store existed.
// Every act is kept in the store and written to the upload log with its reason. With
// `publish` (the caller holds the roots' lock) the list is published again at once;
// without it (a running `watch` holds the lock) the act is only stored, and the watch
// publishes it at its next run. The store's transactions make the act safe beside a
// running merge.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "central/merge_run.h"

namespace k3::central {

struct ModerationOutcome {
    bool Ok = false;
    std::string Message;  // what was done, or what is wrong
    MergeResult Publication;
};

// `name` and `reason` are UTF-8 as typed; the name is matched in upper case, as the
// launcher sends it.
ModerationOutcome Ban(const MergeOptions& options, const std::string& name, const std::string& reason,
                      double now, bool publish = true);
ModerationOutcome Unban(const MergeOptions& options, const std::string& name,
                        const std::string& reason, double now, bool publish = true);
ModerationOutcome RemoveUpload(const MergeOptions& options, int64_t uploadId,
                               const std::string& reason, double now, bool publish = true);
ModerationOutcome Rebuild(const MergeOptions& options, const std::string& reason, double now, bool publish = true);
// Reads every upload below archive/ of each root, checks it again and stores it; an
// upload stored before is not stored twice.
ModerationOutcome ImportArchive(const MergeOptions& options, double now, bool publish = true);

// The tables as text (UTF-8): per category its places with score, date, upload id and
// "verified" for a result its replay verified;
// only `category` when given. Empty tables are left out; then the banned names.
std::optional<std::string> ShowTables(const MergeOptions& options, std::optional<int> category,
                                      std::string& error);

// The Windows-1252 form of a typed name, in upper case.
std::string NameFromCommandLine(const std::string& utf8);

}  // namespace k3::central
