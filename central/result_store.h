// The store of every processed upload and every accepted result, from which the central
// list is computed. The merge and the moderation commands see only this interface; the
// embedded SQLite database (sqlite_store.h) is the one back end today, and a server
// database can be another (see tools/k3central/README.md).
//
// What the list is, computed from the store: per category, each player's best result
// (the higher score; on equal scores the earlier date) among the results not removed,
// players not banned, ordered by score and, on equal scores, by the order in which the
// results arrived, so equal scores keep the earlier place as in every launcher's merge;
// a result listed once (same score and date) is not listed again under another name. A
// result (category, name, score, date) is stored once however often it is sent.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "records/highscores.h"
#include "records/upload_record.h"

namespace k3::central {

// A result sent in an upload. `Name` is empty for the upload's own player; the list
// published before the store existed goes in as one upload with a name per result.
struct SentResult {
    int Category = 0;
    std::string Name;
    k3::records::TUploadEntry Entry;
    // Played again from one of the upload's replays, which reproduced exactly this result.
    bool Verified = false;
    // That replay file (kept with the result).
    std::vector<uint8_t> Replay{};
};

// One processed upload as it goes into the store.
struct StoredUpload {
    std::string Received;  // "YYYY-MM-DD HH:MM:SS", the server's time
    std::string Root;
    std::string File;
    uint64_t Digest = 0;  // of the bytes: the same upload merged again is not stored twice
    bool Accepted = false;
    std::string Reason;   // why it was refused
    bool Decoded = false;
    std::string Name;     // Windows-1252; empty when not decoded
    std::string EMail;
    // The results sent; only those of accepted uploads are kept.
    std::vector<SentResult> Results;
};

// A place of a computed table.
struct ListedResult {
    int64_t UploadId = 0;
    int64_t ResultId = 0;
    bool Verified = false;  // its replay is kept: Replay(ResultId)
    k3::records::THighscoreEntry Entry;
};

using ComputedTables = std::array<std::vector<ListedResult>, k3::records::kCategories>;

struct ModerationAct {
    std::string Time;
    std::string Act;      // "ban", "unban", "remove", "rebuild", "import-archive"
    std::string Subject;  // the name (UTF-8) or the upload id
    std::string Reason;
};

// A batch stored upload by upload in one transaction, so that a merge can store while
// it still reads: Put each upload as it is checked, Commit at the end. A batch destroyed
// before its Commit leaves the store as it was.
class StoreBatch {
  public:
    virtual ~StoreBatch() = default;
    // A stored player, or one Put earlier in this batch, whose name looks like `name`
    // (same LookalikeKey, other bytes).
    virtual std::optional<std::string> Lookalike(const std::string& name) = 0;
    // "" or what failed; after a failure only the destructor may follow.
    virtual std::string Put(const StoredUpload& upload) = 0;
    // Puts the batch on the disk. "" or what failed.
    virtual std::string Commit() = 0;
};

class ResultStore {
  public:
    virtual ~ResultStore() = default;

    // True while nothing was ever stored (a store just created).
    virtual bool IsEmpty() = 0;
    // Stores a batch at once (all or nothing) and puts it on the disk. "" or what failed.
    virtual std::string Add(const std::vector<StoredUpload>& uploads) = 0;
    // Opens a batch; nullptr with `error` set when the store is busy or broken.
    virtual std::unique_ptr<StoreBatch> BeginBatch(std::string& error) = 0;
    // The first `ranks` places of every category; with `verifiedOnly` each player's best
    // verified result, unverified ones left out.
    virtual ComputedTables Tables(int ranks, bool verifiedOnly = false) = 0;
    // The replay kept with a verified result.
    virtual std::optional<std::vector<uint8_t>> Replay(int64_t resultId) = 0;

    // Moderation; each act is kept with its reason. "" or what is wrong (an unknown
    // upload id, a name not banned).
    virtual std::string Ban(const std::string& name, const ModerationAct& act) = 0;
    virtual std::string Unban(const std::string& name, const ModerationAct& act) = 0;
    virtual std::string RemoveUpload(int64_t uploadId, const ModerationAct& act) = 0;
    // Computes every player's best result anew from all stored results.
    virtual std::string Rebuild(const ModerationAct& act) = 0;
    virtual std::vector<std::string> BannedNames() = 0;

    // True the first time `key` is given: a file the service cannot use is reported once.
    virtual bool FirstReport(const std::string& key) = 0;
};

// Opens (creating it when missing, mode 0600) the SQLite store at `file`.
std::unique_ptr<ResultStore> OpenSqliteStore(const std::string& file, std::string& error);

}  // namespace k3::central
