// The uploads waiting in the incoming/ folders, taken oldest first in bounded batches,
// and the files there that the service cannot use.
//
// One pass over each folder looks at every entry once (name and status, without opening
// it) and keeps only the `MaxUploads` oldest settled uploads in a bounded heap, so the
// memory a run needs follows its batch, never the backlog. An entry that can never be a
// usable upload is reported separately and never takes a place in the batch: a symbolic
// link, a named pipe, a folder, a device or socket, a file with more than one name (a hard
// link, possibly to a file outside the root), a file the service may not read, a file
// larger than an upload record. A replay (".k3r", see replay_check.h) is never an upload:
// it goes with its upload ("<stem>.k3u" for "<stem>.k3r" and "<stem>-c<NN>.k3r"), and
// one whose upload did not arrive within the stale time is unusable.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_set>
#include <vector>

namespace k3::central {

struct WaitingUpload {
    size_t Root = 0;
    std::string Name;
    int64_t ChangedNs = 0;  // last change, nanoseconds of the file system's clock
};

struct UnusableFile {
    size_t Root = 0;
    std::string Name;
    std::string Reason;
    std::string Key;  // tells the same file from another of the same name
};

struct IncomingScan {
    std::vector<WaitingUpload> Batch;  // oldest first
    // Includes replays (".k3r") whose upload did not follow within the stale time.
    std::vector<UnusableFile> Unusable;
    size_t Waiting = 0;  // settling, or beyond the batch
    std::string Error;   // an incoming/ folder could not be read
    // The "<stem>-c<NN>.k3r" replays seen, as NamedReplayKey gives them, so that the
    // merge looks for an upload's further replays without a look-up per category. Not
    // complete when there were more than `MaxUploads` times the categories: then every
    // name has to be looked up.
    std::unordered_set<std::string> NamedReplays;
    bool NamedReplaysComplete = true;
};

std::string NamedReplayKey(size_t root, const std::string& name);

struct ScanLimits {
    double SettleSeconds = 5.0;
    double StaleSeconds = 600.0;
    size_t MaxUploads = 10'000;
    size_t MaxUnusable = 10'000;
};

IncomingScan ScanIncoming(const std::vector<std::filesystem::path>& roots, const ScanLimits& limits);

// Reading one upload: at most one byte more than an upload record (or `maxBytes`).
struct UploadBytes {
    enum class Kind { Read, Vanished, Unusable } Result = Kind::Vanished;
    std::vector<uint8_t> Bytes;
    std::string Reason;  // for Unusable
    std::string Key;
};

// Opens without following a link and without blocking on a pipe, then checks what was
// opened (a file swapped in after the scan is caught here).
UploadBytes ReadUpload(const std::filesystem::path& incoming, const std::string& name,
                       size_t maxBytes = 1'024);

// The replay beside an upload: absent, still being written (changed less than
// `settleSeconds` ago), unusable, or read (at most a replay's largest size).
struct ReplayBytes {
    enum class Kind { Absent, Settling, Unusable, Read } Result = Kind::Absent;
    std::vector<uint8_t> Bytes;
    std::string Reason;
};
ReplayBytes ReadReplay(const std::filesystem::path& incoming, const std::string& name,
                       double settleSeconds);

// Moves `name` from `from` into the folder `to` without replacing anything there: a
// taken name gets "-1", "-2", ... before its extension. False when it could not be moved.
bool MoveWithoutReplacing(const std::filesystem::path& from, const std::string& name,
                          const std::filesystem::path& to);

}  // namespace k3::central
