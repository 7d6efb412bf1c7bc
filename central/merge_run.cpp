/*
 * Takes one batch of uploads from the incoming/ folders of one or more FTP roots, checks each
 * upload and its replays, stores the results, publishes the recomputed central list with its web
 * page, JSON and replays to every root's pub/, then logs each verdict and moves the files into
 * dated archive/ or rejected/ folders. RunMerge keeps a strict order: roots checked, incoming
 * scanned, current list read (any damaged copy stops the run), store opened and seeded, batch
 * stored, list published, and only then files moved, so a failed store or publication leaves every
 * upload in incoming/ for the next run. Republish runs only the read and publish steps, without a
 * batch. The helpers share one MergeResult, setting Status and joining messages through
 * AddMessage.
 */
#include "central/merge_run.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <memory>
#include <system_error>
#include <unordered_map>

#include "central/incoming.h"
#include "central/list_check.h"
#include "central/list_page.h"
#include "central/replay_check.h"
#include "central/publish.h"
#include "central/upload_check.h"
#include "central/upload_log.h"
#include "records/atomic_file.h"
#include "records/day_clock.h"
#include "shared/windows1252.h"

namespace k3::central {

namespace fs = std::filesystem;
using namespace k3::records;

namespace {

// Given only to archive/ and rejected/ folders, and only when EnsurePrivateFolder creates them.
const fs::perms kOwnerOnly = fs::perms::owner_all;

// Gives a 10-character year-month-day name, the shape PruneDayFolders parses back; "undated" has 7
// characters, so pruning never removes that folder.
std::string DayFolderName(double now) {
    const auto t = DecodeDayCount(now);
    if (!t) return "undated";
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", t->Year, t->Month, t->Day);
    return text;
}

// create_directory is true only when it made the folder, so an existing folder keeps its
// permissions; errors stay in ec and are ignored.
void EnsurePrivateFolder(const fs::path& folder) {
    std::error_code ec;
    if (fs::create_directory(folder, ec)) fs::permissions(folder, kOwnerOnly, ec);
}

// Removes day folders older than keepDays: with keepDays 30, a folder whose day count is D goes
// once D + 30 < now. keepDays of zero or less keeps everything, and names that are not 10
// characters or do not parse as three numbers are left alone.
void PruneDayFolders(const fs::path& folder, double now, int keepDays) {
    std::error_code ec;
    if (keepDays <= 0 || !fs::is_directory(folder, ec)) return;
    std::vector<fs::path> old;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        CalendarTime t;
        const std::string name = entry.path().filename().string();
        if (name.size() != 10 ||
            std::sscanf(name.c_str(), "%4d-%2d-%2d", &t.Year, &t.Month, &t.Day) != 3)
            continue;
        if (EncodeDayCount(t) + keepDays < now) old.push_back(entry.path());
    }
    // Paths are collected first and removed afterwards, so removal does not happen while
    // directory_iterator walks the folder.
    for (const fs::path& p : old) fs::remove_all(p, ec);
}

// A 64-bit hash folded over the bytes one at a time; the same bytes always give the same digest,
// which is stored with each upload.
uint64_t Digest(const std::vector<uint8_t>& bytes) {
    uint64_t h = 14695981039346656037ull;
    for (uint8_t b : bytes) h = (h ^ b) * 1099511628211ull;
    return h;
}

// Joins messages with "; ": "a" then "b" gives "a; b"; the first message gets no separator.
void AddMessage(MergeResult& result, const std::string& message) {
    result.Message += (result.Message.empty() ? "" : "; ") + message;
}

// Names are kept in Windows-1252; this turns one into UTF-8 for a message, undefined bytes mapped
// as the option names.
std::string Utf8(const std::string& name1252) {
    return k3::text::Windows1252ToUtf8(name1252, k3::text::UndefinedBytes::kAsControlCharacters);
}

// The newest readable list across the roots: its decoded form, the root it came from, its raw
// bytes (hashed when seeding) and each root's Unknown8, or -1 where that root has no list, so
// PublishIfDue can find roots that are behind.
struct CurrentList {
    TCentralList List;
    bool Found = false;
    size_t FromRoot = 0;
    std::vector<uint8_t> Bytes;
    std::vector<int32_t> CountOnRoot;  // -1: no list there
};

// Every root needs both pub/ and incoming/ directories; the first root lacking either stops the
// run as RootUnusable.
bool CheckRoots(const MergeOptions& options, MergeResult& result) {
    std::error_code ec;
    if (options.Roots.empty()) {
        result.Status = MergeStatus::RootUnusable;
        result.Message = "no FTP root given";
        return false;
    }
    for (const fs::path& root : options.Roots) {
        if (!fs::is_directory(root / "pub", ec) || !fs::is_directory(root / "incoming", ec)) {
            result.Status = MergeStatus::RootUnusable;
            result.Message = root.string() + ": no pub/ and incoming/ folders in it";
            return false;
        }
    }
    return true;
}

// Starts from an empty list, so with no list on any root current.Found stays false. A root without
// the file is skipped; symlink_status counts a dangling link as present, and it then fails to read
// and is treated as damaged.
bool ReadCurrentList(const MergeOptions& options, double now, CurrentList& current,
                     MergeResult& result) {
    std::error_code ec;
    current.List = EmptyCentralList(now);
    current.CountOnRoot.assign(options.Roots.size(), -1);
    for (size_t r = 0; r < options.Roots.size(); ++r) {
        const fs::path file = options.Roots[r] / "pub" / kCentralListName;
        if (!fs::exists(fs::symlink_status(file, ec))) continue;
        // Reads at most one byte more than a list's size, so a longer file is not cut to exactly
        // the size.
        auto bytes = ReadFileBytes(file, kCentralListSize + 1);
        const std::string damage = bytes ? CentralListDamage(bytes->data(), bytes->size())
                                         : std::string("cannot be read");
        // One damaged copy on any root stops the whole run before any upload is touched, so a
        // damaged list is never overwritten.
        if (!damage.empty()) {
            result.Status = MergeStatus::ListDamaged;
            result.Message = file.string() + " is damaged (" + damage +
                             "); refusing to replace it. No upload was processed. Repair "
                             "or remove the file, then merge again.";
            return false;
        }
        // The dereference depends on the empty damage string above meaning the bytes decode.
        const TCentralList found = *DecodeCentralList(bytes->data(), bytes->size());
        current.CountOnRoot[r] = found.Unknown8;
        // Keeps the copy with the highest Unknown8; on a tie the earlier root wins, so counts 5,
        // 7, 7 pick root 1.
        if (!current.Found || found.Unknown8 > current.List.Unknown8) {
            current.List = found;
            current.FromRoot = r;
            current.Bytes = std::move(*bytes);
        }
        current.Found = true;
    }
    return true;
}

// A new store takes in what the list published so far holds, in rank order, so its
// places and their order survive.
std::string SeedFromList(ResultStore& store, const MergeOptions& options, const CurrentList& current,
                         double now) {
    // Only a store that is still empty is seeded, and only from a list that exists; "" means
    // nothing to do or success, anything else is the store's error.
    if (!current.Found || !store.IsEmpty()) return "";
    StoredUpload seed;
    seed.Received = FormatDayCount(now);
    seed.Root = options.Roots[current.FromRoot].string();
    seed.File = kCentralListName;
    seed.Digest = Digest(current.Bytes);
    seed.Accepted = true;
    seed.Reason = "the list published before the store existed";
    for (int c = 0; c < kCategories; ++c)
        for (int r = 0; r < kRanks; ++r) {
            const THighscoreEntry& e = current.List.Tables[c][r].Entry;
            // A place with score zero or less is empty and is not seeded.
            if (e.Score <= 0) continue;
            TUploadEntry entry;
            entry.Score = e.Score;
            entry.Date = e.Date;
            entry.PlayingSeconds = e.PlayingSeconds;
            entry.LevelReached = e.LevelReached;
            entry.SaveCount = e.SaveCount;
            // Unlike an upload, the seed carries a name for each result, since its places belong
            // to many players.
            seed.Results.push_back({c, e.Name.Text(), entry});
        }
    if (seed.Results.empty()) return "";
    return store.Add({seed});
}

// A store that cannot be opened is reported as RootUnusable with the store's own message, and null
// is returned.
std::unique_ptr<ResultStore> OpenStore(const MergeOptions& options, MergeResult& result) {
    std::string error;
    auto store = OpenSqliteStore(StoreFileFor(options).string(), error);
    if (!store) {
        result.Status = MergeStatus::RootUnusable;
        result.Message = error;
    }
    return store;
}

constexpr const char* kReplayFolder = "replays";

// The marks of the page for the places of `computed` (as ListFromTables puts them).
PlaceMarks MarksOf(const ComputedTables& computed) {
    PlaceMarks marks;
    for (int c = 0; c < kCategories; ++c)
        for (size_t r = 0; r < computed[c].size() && r < static_cast<size_t>(kRanks); ++r) {
            const ListedResult& place = computed[c][r];
            if (!place.Verified) continue;
            marks[c][r].Verified = true;
            marks[c][r].Replay = std::string(kReplayFolder) + "/" + std::to_string(place.ResultId) + ".k3r";
        }
    return marks;
}

// Publishes the replays the page links that `pub` lacks (each durably, as the list).
// A replay the store lacks loses its link.
void PublishReplays(const fs::path& pub, ResultStore& store, PlaceMarks& marks, MergeResult& result) {
    std::error_code ec;
    const fs::path folder = pub / kReplayFolder;
    if (fs::create_directory(folder, ec))
        fs::permissions(folder, fs::perms(0755), ec);
    RemoveStaleTemporaries(folder);
    for (auto& table : marks)
        for (PlaceMark& mark : table) {
            // A replay already in pub/ is not written again.
            if (mark.Replay.empty() || fs::exists(pub / mark.Replay, ec)) continue;
            const std::string id = fs::path(mark.Replay).stem().string();
            const auto bytes = store.Replay(std::stoll(id));
            std::string error = bytes ? PublishFile(pub / mark.Replay, *bytes) : "no replay kept for result " + id;
            if (!error.empty()) {
                AddMessage(result, error);
                mark.Replay.clear();
            }
        }
}

// Removes the published replays no place links any more.
void RemoveUnlinkedReplays(const fs::path& pub, const PlaceMarks& marks) {
    std::error_code ec;
    std::vector<fs::path> unlinked;
    for (const auto& entry : fs::directory_iterator(pub / kReplayFolder, ec)) {
        const std::string name = std::string(kReplayFolder) + "/" + entry.path().filename().string();
        bool linked = false;
        for (const auto& table : marks)
            for (const PlaceMark& mark : table) linked = linked || mark.Replay == name;
        if (!linked && IsReplayName(name)) unlinked.push_back(entry.path());
    }
    for (const fs::path& file : unlinked) fs::remove(file, ec);
}

// Publishes `list` with its web page (and the list itself unless `pageOnly`) to every
// root; false when it reached none.
bool PublishEverywhere(const MergeOptions& options, ResultStore& store, const TCentralList& list,
                       const ComputedTables& computed, bool pageOnly, MergeResult& result) {
    const std::vector<uint8_t> bytes = EncodeCentralList(list);
    size_t published = 0;
    for (const fs::path& root : options.Roots) {
        const fs::path pub = root / "pub";
        RemoveStaleTemporaries(pub);
        // Built anew for each root because PublishReplays may clear links on one root only.
        PlaceMarks marks = MarksOf(computed);
        PublishReplays(pub, store, marks, result);
        std::string error = pageOnly ? "" : PublishFile(pub / kCentralListName, bytes);
        if (error.empty()) {
            ++published;
            // The page follows the list; a page that cannot be written does not hold
            // the list back.
            const std::vector<uint8_t> page = WebPage(list, marks);
            const std::vector<uint8_t> json = WebListJson(list, marks);
            bool pageOk = true;
            // The JSON is written before the page; a failure of either is reported but does not
            // undo the list.
            for (const auto& [name, content] : {std::pair{kWebListName, &json}, std::pair{kWebPageName, &page}}) {
                std::string pageError = PublishFile(pub / name, *content);
                if (!pageError.empty()) AddMessage(result, pageError);
                pageOk = pageOk && pageError.empty();
            }
            // Unlinked replays are removed only after both page files were written, so a page
            // still on disk never links a replay that was removed.
            if (pageOk) RemoveUnlinkedReplays(pub, marks);
        } else {
            result.Status = MergeStatus::WriteFailed;
            AddMessage(result, error);
        }
    }
    // A page-only publication leaves ListPublished as it was.
    if (!pageOnly) result.ListPublished = published > 0;
    return published > 0;
}

// Compares every shown field of the entry; the place's Extra is not part of the comparison.
bool SameEntry(const THighscoreEntry& a, const THighscoreEntry& b) {
    return a.Name == b.Name && a.Score == b.Score && a.Date == b.Date &&
           a.PlayingSeconds == b.PlayingSeconds && a.LevelReached == b.LevelReached &&
           a.SaveCount == b.SaveCount;
}

// True when a root's page data differs from `json` (a mark changed, or a page is missing).
bool PageBehind(const MergeOptions& options, const std::vector<uint8_t>& json) {
    for (const fs::path& root : options.Roots) {
        const auto published = ReadFileBytes(root / "pub" / kWebListName, json.size() + 1);
        if (!published || *published != json) return true;
    }
    return false;
}

// Publishes when the tables changed, the release was set anew, or a root lacks the list;
// only the page when no more than its marks changed.
void PublishIfDue(const MergeOptions& options, ResultStore& store, const CurrentList& current,
                  double now, bool always, MergeResult& result) {
    bool changed = !current.Found;
    const ComputedTables computed = store.Tables(kRanks, options.RequireVerified);
    TCentralList list = ListFromTables(current.List, computed, now, changed);
    if (options.SoftwareRelease && *options.SoftwareRelease != list.ServerRelease) {
        list.ServerRelease = *options.SoftwareRelease;
        changed = true;
    }
    if (changed) {
        list.Unknown8 += 1;
        list.ListStamp = now;
    }
    // Reported even when nothing gets published.
    result.ListCount = list.Unknown8;
    const bool behind = std::any_of(current.CountOnRoot.begin(), current.CountOnRoot.end(),
                                    [&](int32_t c) { return c != list.Unknown8; });
    if (changed || behind || always)
        PublishEverywhere(options, store, list, computed, false, result);
    else if (PageBehind(options, WebListJson(list, MarksOf(computed))))
        PublishEverywhere(options, store, list, computed, true, result);
}

}  // namespace

// An explicit log file wins; otherwise the first root's folder, or the working folder when there
// are no roots.
fs::path LogFileFor(const MergeOptions& options) {
    if (!options.LogFile.empty()) return options.LogFile;
    return options.Roots.empty() ? fs::path("k3central.log") : options.Roots[0] / "k3central.log";
}

// Chosen like the log file: the option first, then the first root, then the working folder.
fs::path StoreFileFor(const MergeOptions& options) {
    if (!options.StoreFile.empty()) return options.StoreFile;
    return options.Roots.empty() ? fs::path("k3central.sqlite") : options.Roots[0] / "k3central.sqlite";
}

// Fills each category's places from the computed results, up to kRanks; places past the results
// are emptied with an entry dated now. With 3 results in a category, places 0–2 take them and the
// rest are emptied. A place that already has score 0 and the name NOBODY is left as is and counts
// as no change. Extra is reset whenever the entry is replaced. changed is only ever set, never
// cleared.
TCentralList ListFromTables(const TCentralList& current, const ComputedTables& computed, double now,
                            bool& changed) {
    TCentralList list = current;
    for (int c = 0; c < kCategories; ++c) {
        for (int r = 0; r < kRanks; ++r) {
            TCentralEntry& place = list.Tables[c][r];
            if (r < static_cast<int>(computed[c].size())) {
                const THighscoreEntry& e = computed[c][static_cast<size_t>(r)].Entry;
                if (SameEntry(place.Entry, e)) continue;
                place.Entry = e;
                place.Extra = {};
                changed = true;
            } else if (place.Entry.Score != 0 || place.Entry.Name.Text() != "NOBODY") {
                place.Entry = EmptyHighscoreEntry(now);
                place.Extra = {};
                changed = true;
            }
        }
    }
    return list;
}

// Republishes from the store alone, with the same root checks and damage refusal; always forces a
// full publication even when nothing changed.
MergeResult Republish(const MergeOptions& options, ResultStore& store, double now, bool always) {
    MergeResult result;
    CurrentList current;
    if (!CheckRoots(options, result) || !ReadCurrentList(options, now, current, result)) return result;
    PublishIfDue(options, store, current, now, always, result);
    return result;
}

MergeResult RunMerge(const MergeOptions& options, double now) {
    MergeResult result;
    if (!CheckRoots(options, result)) return result;

    // 1. The batch.
    ScanLimits limits;
    limits.SettleSeconds = options.SettleSeconds;
    limits.StaleSeconds = options.StaleSeconds;
    limits.MaxUploads = options.MaxUploads;
    // At least 10,000 unusable files, or MaxUploads if that is larger.
    limits.MaxUnusable = std::max<size_t>(options.MaxUploads, 10'000);
    IncomingScan scan = ScanIncoming(options.Roots, limits);
    // Left starts from what the scan held back; uploads put off later in the run are added to it.
    result.Left = scan.Waiting;
    if (!scan.Error.empty()) AddMessage(result, scan.Error);

    // 2. The current list and the store.
    CurrentList current;
    // On a damaged list the run ends here, and the scanned uploads stay in incoming/.
    if (!ReadCurrentList(options, now, current, result)) return result;
    const auto store = OpenStore(options, result);
    if (!store) return result;
    // A seed that cannot be stored ends the run before any file moves.
    if (std::string error = SeedFromList(*store, options, current, now); !error.empty()) {
        result.Status = MergeStatus::WriteFailed;
        AddMessage(result, error + "; nothing was changed");
        return result;
    }

    const std::string day = DayFolderName(now);
    const std::string time = FormatDayCount(now);
    std::error_code ec;
    // archive/ and rejected/ are made private when new; today's day folder is created in both on
    // every root.
    for (const fs::path& root : options.Roots) {
        for (const char* kind : {"archive", "rejected"}) {
            EnsurePrivateFolder(root / kind);
            fs::create_directories(root / kind / day, ec);
        }
    }
    UploadLog log(LogFileFor(options), options.LogMaxBytes);
    bool logOk = true;
    // Every unusable file is counted and moved to rejected/, but it is logged and reported only
    // when the store has not yet seen that root, name and key together.
    auto putAside = [&](const UnusableFile& file) {
        ++result.Unusable;
        const fs::path& root = options.Roots[file.Root];
        if (store->FirstReport(root.string() + "\n" + file.Name + "\n" + file.Key)) {
            UploadLogLine line;
            line.Time = time;
            line.Root = root.string();
            line.File = file.Name;
            line.Unusable = true;
            line.Reason = file.Reason;
            // Append comes first so the log is still written after an earlier failure.
            logOk = log.Append(FormatLogLine(line)) && logOk;
            result.UnusableReports.push_back(file.Name + ": " + file.Reason);
        }
        MoveWithoutReplacing(root / "incoming", file.Name, root / "rejected" / day);
    };
    // These are put aside now, before the batch opens; files found unusable during the batch wait
    // in unusableLater.
    for (const UnusableFile& file : scan.Unusable) putAside(file);

    // 3. Check each upload of the batch and store it as it goes.
    struct Processed {
        size_t Root = 0;
        std::string File;
        bool Accepted = false;
        bool Decoded = false;
        std::string Name;
        uint32_t Sent = 0;  // bit c: category c was sent
        std::string Reason;
        std::vector<std::string> Replays;  // the replays that go with it
        uint32_t Verified = 0;             // bit c: a replay verified category c
    };
    // Sized for the whole batch; count marks the slots filled, and the vector is cut to it
    // afterwards.
    std::vector<Processed> processed(scan.Batch.size());
    size_t count = 0;
    std::vector<UnusableFile> unusableLater;  // reported after the batch: the store is busy
    std::string storeError;
    {
        // The batch's statements are prepared once; the uploads go in one transaction.
        // Playing replays can take long: the transaction is committed and a new one begun
        // after kMaxTransaction, so that a moderation command never waits long for the
        // store. Nothing moves before the last commit, and an upload stored twice
        // changes nothing, so a run broken off between commits loses nothing.
        constexpr auto kMaxTransaction = std::chrono::seconds(2);
        auto batch = store->BeginBatch(storeError);
        auto begun = std::chrono::steady_clock::now();
        for (const WaitingUpload& upload : scan.Batch) {
            // batch is null when a BeginBatch failed, including one after a commit; storeError
            // then holds the reason.
            if (!batch) break;
            const fs::path& root = options.Roots[upload.Root];
            const fs::path incoming = root / "incoming";
            UploadBytes bytes = ReadUpload(incoming, upload.Name);
            // A file gone since the scan is skipped and counted nowhere.
            if (bytes.Result == UploadBytes::Kind::Vanished) continue;
            if (bytes.Result == UploadBytes::Kind::Unusable) {
                unusableLater.push_back({upload.Root, upload.Name, bytes.Reason, bytes.Key});
                continue;
            }
            UploadVerdict verdict = CheckUpload(bytes.Bytes.data(), bytes.Bytes.size(), now);
            StoredUpload s;
            Processed p;
            // The upload's replays: read only for an upload accepted so far; otherwise
            // they just go along.
            std::array<std::vector<uint8_t>, kCategories> replayOf;
            bool settling = false;
            // Index 0 may hold a replay of any sent category, so namedCategory is -1; index i
            // names category i - 1.
            const std::vector<std::string> replayNames = ReplayNamesFor(upload.Name);
            for (size_t i = 0; i < replayNames.size(); ++i) {
                const std::string& replayName = replayNames[i];
                if (replayName == upload.Name) continue;
                // The first name is of any sent category, the others of the one they name.
                const int namedCategory = static_cast<int>(i) - 1;
                // When the scan's list of named replays is complete, a named replay that was not
                // in it is ignored even if present now, because it arrived after its upload.
                if (namedCategory >= 0 && scan.NamedReplaysComplete &&
                    !scan.NamedReplays.count(NamedReplayKey(upload.Root, replayName)))
                    continue;  // not there when the folder was read: an upload follows its replays
                struct stat st;
                // lstat does not follow links, so a symlink counts as present.
                if (::lstat((incoming / replayName).c_str(), &st) != 0) continue;
                // For an upload already refused, the replay is only recorded so it moves with the
                // upload; it is not read.
                if (!verdict.Accepted) {
                    p.Replays.push_back(replayName);
                    continue;
                }
                ReplayBytes replay = ReadReplay(incoming, replayName, options.SettleSeconds);
                // A replay still arriving stops the replay loop, and the whole upload waits for
                // the next run.
                if (replay.Result == ReplayBytes::Kind::Settling) {
                    settling = true;
                    break;
                }
                if (replay.Result == ReplayBytes::Kind::Absent) continue;
                p.Replays.push_back(replayName);
                if (replay.Result == ReplayBytes::Kind::Unusable) {
                    verdict.Accepted = false;
                    verdict.Reason = "replay refused: " + replay.Reason;
                } else if (options.Player) {
                    const ReplayVerdict checked = CheckReplay(*options.Player, replay.Bytes, verdict.Record,
                                                              namedCategory);
                    if (!checked.Verified) {
                        verdict.Accepted = false;
                        verdict.Reason = checked.Refusal;
                    } else if (p.Verified & (1u << checked.Category)) {
                        verdict.Accepted = false;
                        verdict.Reason = "two replays of " + CategoryName(checked.Category);
                    } else {
                        p.Verified |= 1u << checked.Category;
                        replayOf[static_cast<size_t>(checked.Category)] = std::move(replay.Bytes);
                    }
                }
                // The first refusal decides; the upload's other replays just go along.
                if (!verdict.Accepted) p.Verified = 0;
            }
            if (settling) {
                ++result.Left;  // a replay is still arriving: the upload and its replays wait
                continue;
            }
            p.Root = upload.Root;
            p.File = upload.Name;
            p.Accepted = verdict.Accepted;
            p.Decoded = verdict.Decoded;
            p.Reason = verdict.Reason;
            s.Received = time;
            s.Root = root.string();
            s.File = upload.Name;
            s.Digest = Digest(bytes.Bytes);
            s.Accepted = verdict.Accepted;
            s.Reason = verdict.Reason;
            s.Decoded = verdict.Decoded;
            if (verdict.Decoded) {
                p.Name = s.Name = verdict.Record.PlayerName.Text();
                s.EMail = verdict.Record.PlayerEMail.Text();
                for (int c = 0; c < kCategories; ++c) {
                    // A score of zero means the category was not sent.
                    if (verdict.Record.Entries[c].Score == 0) continue;
                    p.Sent |= 1u << c;
                    if (!verdict.Accepted) continue;
                    const bool verified = (p.Verified & (1u << c)) != 0;
                    // A verified result takes its replay bytes out of replayOf; an unverified one
                    // carries none.
                    s.Results.push_back({c, "", verdict.Record.Entries[c], verified,
                                         verified ? std::move(replayOf[static_cast<size_t>(c)])
                                                  : std::vector<uint8_t>{}});
                }
            }
            // The slot is filled before the lookalike check so that a refusal updates both the
            // slot and the stored upload.
            Processed& slot = processed[count++];
            slot = std::move(p);
            // An accepted name that looks like another (a stored player's or one accepted
            // earlier in this batch) is refused.
            if (s.Accepted) {
                if (const auto like = batch->Lookalike(s.Name)) {
                    s.Accepted = slot.Accepted = false;
                    s.Reason = slot.Reason = "player name looks like the listed player \"" + Utf8(*like) + "\"";
                    // Cleared so that a refused upload stores no results.
                    s.Results.clear();
                    slot.Verified = 0;
                }
            }
            // A failed Put ends the batch; the check below then returns before any file moves.
            if (storeError = batch->Put(s); !storeError.empty()) break;
            // Checked after each Put: past two seconds the transaction is committed and a new one
            // begun; a failed BeginBatch ends the loop at the next upload.
            if (std::chrono::steady_clock::now() - begun > kMaxTransaction) {
                if (storeError = batch->Commit(); !storeError.empty()) break;
                batch = store->BeginBatch(storeError);
                begun = std::chrono::steady_clock::now();
            }
        }
        if (batch && storeError.empty()) storeError = batch->Commit();
    }
    // Uploads skipped as vanished, unusable or settling have no slot.
    processed.resize(count);
    for (const UnusableFile& file : unusableLater) putAside(file);
    for (const Processed& p : processed) (p.Accepted ? result.Accepted : result.Refused) += 1;
    // After a store error every processed upload counts as left and none as accepted or refused,
    // since none is moved.
    if (!storeError.empty()) {
        result.Status = MergeStatus::WriteFailed;
        AddMessage(result, storeError + "; no upload was moved, they are merged again next run");
        result.Left += processed.size();
        result.Accepted = result.Refused = 0;
        return result;
    }

    // 4. Publish.
    PublishIfDue(options, *store, current, now, false, result);
    // Publishing sets WriteFailed only when a list write fails; the run stops only when the list
    // reached no root at all.
    if (result.Status == MergeStatus::WriteFailed && !result.ListPublished) {
        AddMessage(result, "no upload was moved, they are merged again next run");
        result.Accepted = result.Refused = 0;
        result.Left += processed.size();
        return result;
    }

    // 5. Verdict first, then the move.
    for (const Processed& p : processed) {
        const fs::path& root = options.Roots[p.Root];
        UploadLogLine line;
        line.Time = time;
        line.Root = root.string();
        line.File = p.File;
        line.HasName = p.Decoded;
        line.Name = p.Name;
        for (int c = 0; c < kCategories; ++c)
            if (p.Sent & (1u << c)) line.Categories.push_back(CategoryName(c));
        line.Accepted = p.Accepted;
        line.Reason = p.Reason;
        for (int c = 0; c < kCategories; ++c)
            if (p.Verified & (1u << c)) line.Verified += (line.Verified.empty() ? "" : ", ") + CategoryName(c);
        logOk = log.Append(FormatLogLine(line)) && logOk;
        const fs::path folder = root / (p.Accepted ? "archive" : "rejected") / day;
        // Replays move only after their upload has moved, into the same day folder.
        if (!MoveWithoutReplacing(root / "incoming", p.File, folder)) {
            result.Status = MergeStatus::WriteFailed;
            AddMessage(result, "cannot move " + (root / "incoming" / p.File).string());
        } else {
            for (const std::string& replay : p.Replays) {
                if (MoveWithoutReplacing(root / "incoming", replay, folder)) continue;
                result.Status = MergeStatus::WriteFailed;
                AddMessage(result, "cannot move " + (root / "incoming" / replay).string());
            }
        }
    }
    // Log write failures are reported once, at the end of the run.
    if (!logOk) AddMessage(result, "cannot write the log " + LogFileFor(options).string());

    // 6. Old archive days.
    for (const fs::path& root : options.Roots) {
        PruneDayFolders(root / "archive", now, options.KeepDays);
        PruneDayFolders(root / "rejected", now, options.KeepDays);
    }
    return result;
}

}  // namespace k3::central
