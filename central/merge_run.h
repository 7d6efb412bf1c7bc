// One merge run of the central list service over one or more FTP roots, each holding
// pub/ (what the anonymous user downloads) and incoming/ (where uploads arrive). The
// caller holds the roots' lock (root_lock.h) for the whole run.
//
// 1. Each incoming/ is looked at once (incoming.h). The `MaxUploads` oldest settled
//    uploads form the batch; an upload changed less than `SettleSeconds` ago, or shorter
//    than an upload record and changed less than `StaleSeconds` ago, waits. Files the
//    service cannot use are reported once each (log and summary), moved to rejected/
//    when they can be moved, and never take a place in the batch.
// 2. The central list is read from each root's pub/master2.k3h; the one counted highest
//    (offset 8) is the current list. A damaged list stops the run before anything is
//    touched. The store (result_store.h) is opened; a new store first takes in the
//    results of the current list, so nothing listed is lost.
// 3. Each upload is checked (upload_check.h) and, when its replay "<stem>.k3r" is there
//    and a player is given, the replay is played (replay_check.h): a replay that
//    reproduces the result of its category exactly makes that result verified; one that
//    disagrees or is refused refuses the upload. An accepted name that differs from a
//    stored player's only in blanks is refused. The batch goes into the store in one
//    transaction, upload by upload as they are read.
// 4. The tables are computed from the store. When they changed, the software release was
//    set anew, or a root lacks the current list, the list (with the next count and the
//    time of the run as its stamp), the web page and list.json are published durably to
//    every root's pub/ (publish.h); temporary files of killed runs are removed there.
//    The replays of the verified places are published in pub/replays/ first, and those
//    of places that left the list are removed after the page.
// 5. Only then, upload by upload, its verdict is written to the log and flushed, and the
//    upload is moved: accepted ones to archive/<date>/, refused ones to rejected/<date>/
//    (both readable by the owner only: uploads carry e-mail addresses), each with its
//    replay. A run killed
//    anywhere leaves each upload either in incoming/, to be merged again without effect
//    (the store keeps a result once), or moved with its verdict in the log.
// 6. Day folders of archive/ and rejected/ older than `KeepDays` are removed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "central/replay_check.h"
#include "central/result_store.h"
#include "records/central_list.h"

namespace k3::central {

struct MergeOptions {
    std::vector<std::filesystem::path> Roots;
    double SettleSeconds = 5.0;
    double StaleSeconds = 600.0;
    size_t MaxUploads = 10'000;
    // The newest software release (offset 12 of the list); kept as it is when unset.
    std::optional<int32_t> SoftwareRelease;
    // Empty: "k3central.log" in the first root.
    std::filesystem::path LogFile;
    uint64_t LogMaxBytes = 8u << 20;
    // 0 keeps the archive for ever.
    int KeepDays = 180;
    // Empty: "k3central.sqlite" in the first root.
    std::filesystem::path StoreFile;
    // Plays the replays beside the uploads; nullptr: no replay can be played, each upload
    // is taken as if it came without one (its results unverified).
    ReplayPlayer* Player = nullptr;
    // Lists only verified results.
    bool RequireVerified = false;
};

enum class MergeStatus {
    Done,
    RootUnusable,  // a root lacks pub/ or incoming/, or the store cannot be opened
    ListDamaged,   // an existing central list is damaged; nothing was changed
    WriteFailed,   // the list could not be published to some root (see Message)
};

struct MergeResult {
    MergeStatus Status = MergeStatus::Done;
    std::string Message;  // what went wrong, for the operator
    size_t Accepted = 0;
    size_t Refused = 0;
    size_t Left = 0;          // still being written, or beyond MaxUploads
    size_t Unusable = 0;      // files the service cannot use, found in this run
    std::vector<std::string> UnusableReports;  // "<file>: <reason>", each file once ever
    bool ListPublished = false;
    int32_t ListCount = 0;    // offset 8 of the current list after the run
};

// `now`: the server's date and time as a day count (validation, list stamp, archive
// dates). File ages are measured against the file system's clock.
MergeResult RunMerge(const MergeOptions& options, double now);

// Publishes the list computed from `store` (moderation: after a ban, a removal, a
// rebuild). `always`: publish even when the tables did not change.
MergeResult Republish(const MergeOptions& options, ResultStore& store, double now, bool always);

// The log file and the store file used for `options`.
std::filesystem::path LogFileFor(const MergeOptions& options);
std::filesystem::path StoreFileFor(const MergeOptions& options);

// The central list with the tables of `computed` in place of those of `current`: places
// that stay the same keep their bytes. Sets `changed` when any place differs.
k3::records::TCentralList ListFromTables(const k3::records::TCentralList& current,
                                         const ComputedTables& computed, double now, bool& changed);

}  // namespace k3::central
