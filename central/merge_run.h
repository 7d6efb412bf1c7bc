// One merge run of the central list service over one or more FTP roots, each holding
// pub/ (what the anonymous user downloads) and incoming/ (where uploads arrive).
//
// 1. Every regular file in each incoming/ is looked at. An upload still being written
//    is left for a later run: one changed less than `SettleSeconds` ago, or one shorter
//    than an upload record and changed less than `StaleSeconds` ago. At most
//    `MaxUploads` files are taken per run (memory stays bounded); the rest wait.
// 2. The central list is read from each root's pub/master2.k3h; the one counted highest
//    (offset 8) is the current list. A damaged list stops the run before anything is
//    touched. With no list anywhere the run starts from an empty list.
// 3. Each upload is checked (upload_check.h); the accepted ones are merged
//    (central_merge.h).
// 4. When the tables changed, the software release was set anew, or a root lacks the
//    current list, the list (with the next count and the time of the run as its stamp)
//    is published to every root's pub/ through temp + rename.
// 5. Only then is each processed upload moved out of incoming/: accepted ones to
//    archive/<date>/, refused ones to rejected/<date>/ (both readable by the owner only:
//    uploads carry e-mail addresses), and one log line is written per upload. A crash
//    before this step leaves the uploads in place; merging them again changes nothing,
//    as a result already listed is never listed twice.
// 6. Day folders of archive/ and rejected/ older than `KeepDays` are removed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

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
};

enum class MergeStatus {
    Done,
    RootUnusable,  // a root lacks pub/ or incoming/
    ListDamaged,   // an existing central list is damaged; nothing was changed
    WriteFailed,   // the list could not be published to some root (see Message)
};

struct MergeResult {
    MergeStatus Status = MergeStatus::Done;
    std::string Message;  // what went wrong, for the operator
    size_t Accepted = 0;
    size_t Refused = 0;
    size_t Left = 0;          // still being written, or beyond MaxUploads
    bool ListPublished = false;
    int32_t ListCount = 0;    // offset 8 of the current list after the run
};

// `now`: the server's date and time as a day count (validation, list stamp, archive
// dates). File ages are measured against the file system's clock.
MergeResult RunMerge(const MergeOptions& options, double now);

// The log file used for `options`.
std::filesystem::path LogFileFor(const MergeOptions& options);

}  // namespace k3::central
