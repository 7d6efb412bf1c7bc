#include "central/merge_run.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <system_error>
#include <unordered_map>

#include "central/incoming.h"
#include "central/list_check.h"
#include "central/list_page.h"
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

const fs::perms kOwnerOnly = fs::perms::owner_all;

std::string DayFolderName(double now) {
    const auto t = DecodeDayCount(now);
    if (!t) return "undated";
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", t->Year, t->Month, t->Day);
    return text;
}

void EnsurePrivateFolder(const fs::path& folder) {
    std::error_code ec;
    if (fs::create_directory(folder, ec)) fs::permissions(folder, kOwnerOnly, ec);
}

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
    for (const fs::path& p : old) fs::remove_all(p, ec);
}

uint64_t Digest(const std::vector<uint8_t>& bytes) {
    uint64_t h = 14695981039346656037ull;
    for (uint8_t b : bytes) h = (h ^ b) * 1099511628211ull;
    return h;
}

void AddMessage(MergeResult& result, const std::string& message) {
    result.Message += (result.Message.empty() ? "" : "; ") + message;
}

std::string Utf8(const std::string& name1252) {
    return k3::text::Windows1252ToUtf8(name1252, k3::text::UndefinedBytes::kAsControlCharacters);
}

struct CurrentList {
    TCentralList List;
    bool Found = false;
    size_t FromRoot = 0;
    std::vector<uint8_t> Bytes;
    std::vector<int32_t> CountOnRoot;  // -1: no list there
};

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

bool ReadCurrentList(const MergeOptions& options, double now, CurrentList& current,
                     MergeResult& result) {
    std::error_code ec;
    current.List = EmptyCentralList(now);
    current.CountOnRoot.assign(options.Roots.size(), -1);
    for (size_t r = 0; r < options.Roots.size(); ++r) {
        const fs::path file = options.Roots[r] / "pub" / kCentralListName;
        if (!fs::exists(fs::symlink_status(file, ec))) continue;
        auto bytes = ReadFileBytes(file, kCentralListSize + 1);
        const std::string damage = bytes ? CentralListDamage(bytes->data(), bytes->size())
                                         : std::string("cannot be read");
        if (!damage.empty()) {
            result.Status = MergeStatus::ListDamaged;
            result.Message = file.string() + " is damaged (" + damage +
                             "); refusing to replace it. No upload was processed. Repair "
                             "or remove the file, then merge again.";
            return false;
        }
        const TCentralList found = *DecodeCentralList(bytes->data(), bytes->size());
        current.CountOnRoot[r] = found.Unknown8;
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
            if (e.Score <= 0) continue;
            TUploadEntry entry;
            entry.Score = e.Score;
            entry.Date = e.Date;
            entry.PlayingSeconds = e.PlayingSeconds;
            entry.LevelReached = e.LevelReached;
            entry.SaveCount = e.SaveCount;
            seed.Results.push_back({c, e.Name.Text(), entry});
        }
    if (seed.Results.empty()) return "";
    return store.Add({seed});
}

std::unique_ptr<ResultStore> OpenStore(const MergeOptions& options, MergeResult& result) {
    std::string error;
    auto store = OpenSqliteStore(StoreFileFor(options).string(), error);
    if (!store) {
        result.Status = MergeStatus::RootUnusable;
        result.Message = error;
    }
    return store;
}

// Publishes `list` with its web page to every root; false when it reached none.
bool PublishEverywhere(const MergeOptions& options, const TCentralList& list, MergeResult& result) {
    const std::vector<uint8_t> bytes = EncodeCentralList(list);
    const std::vector<uint8_t> page = WebPage(list);
    const std::vector<uint8_t> json = WebListJson(list);
    size_t published = 0;
    for (const fs::path& root : options.Roots) {
        const fs::path pub = root / "pub";
        RemoveStaleTemporaries(pub);
        std::string error = PublishFile(pub / kCentralListName, bytes);
        if (error.empty()) {
            ++published;
            // The page follows the list; a page that cannot be written does not hold
            // the list back.
            for (const auto& [name, content] : {std::pair{kWebListName, &json}, std::pair{kWebPageName, &page}}) {
                std::string pageError = PublishFile(pub / name, *content);
                if (!pageError.empty()) AddMessage(result, pageError);
            }
        } else {
            result.Status = MergeStatus::WriteFailed;
            AddMessage(result, error);
        }
    }
    result.ListPublished = published > 0;
    return published > 0;
}

bool SameEntry(const THighscoreEntry& a, const THighscoreEntry& b) {
    return a.Name == b.Name && a.Score == b.Score && a.Date == b.Date &&
           a.PlayingSeconds == b.PlayingSeconds && a.LevelReached == b.LevelReached &&
           a.SaveCount == b.SaveCount;
}

// Publishes when the tables changed, the release was set anew, or a root lacks the list.
void PublishIfDue(const MergeOptions& options, ResultStore& store, const CurrentList& current,
                  double now, bool always, MergeResult& result) {
    bool changed = !current.Found;
    TCentralList list = ListFromTables(current.List, store.Tables(kRanks), now, changed);
    if (options.SoftwareRelease && *options.SoftwareRelease != list.ServerRelease) {
        list.ServerRelease = *options.SoftwareRelease;
        changed = true;
    }
    if (changed) {
        list.Unknown8 += 1;
        list.ListStamp = now;
    }
    result.ListCount = list.Unknown8;
    const bool behind = std::any_of(current.CountOnRoot.begin(), current.CountOnRoot.end(),
                                    [&](int32_t c) { return c != list.Unknown8; });
    if (changed || behind || always) PublishEverywhere(options, list, result);
}

}  // namespace

fs::path LogFileFor(const MergeOptions& options) {
    if (!options.LogFile.empty()) return options.LogFile;
    return options.Roots.empty() ? fs::path("k3central.log") : options.Roots[0] / "k3central.log";
}

fs::path StoreFileFor(const MergeOptions& options) {
    if (!options.StoreFile.empty()) return options.StoreFile;
    return options.Roots.empty() ? fs::path("k3central.sqlite") : options.Roots[0] / "k3central.sqlite";
}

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
    limits.MaxUnusable = std::max<size_t>(options.MaxUploads, 10'000);
    IncomingScan scan = ScanIncoming(options.Roots, limits);
    result.Left = scan.Waiting;
    if (!scan.Error.empty()) AddMessage(result, scan.Error);

    // 2. The current list and the store.
    CurrentList current;
    if (!ReadCurrentList(options, now, current, result)) return result;
    const auto store = OpenStore(options, result);
    if (!store) return result;
    if (std::string error = SeedFromList(*store, options, current, now); !error.empty()) {
        result.Status = MergeStatus::WriteFailed;
        AddMessage(result, error + "; nothing was changed");
        return result;
    }

    const std::string day = DayFolderName(now);
    const std::string time = FormatDayCount(now);
    std::error_code ec;
    for (const fs::path& root : options.Roots) {
        for (const char* kind : {"archive", "rejected"}) {
            EnsurePrivateFolder(root / kind);
            fs::create_directories(root / kind / day, ec);
        }
    }
    UploadLog log(LogFileFor(options), options.LogMaxBytes);
    bool logOk = true;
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
            logOk = log.Append(FormatLogLine(line)) && logOk;
            result.UnusableReports.push_back(file.Name + ": " + file.Reason);
        }
        MoveWithoutReplacing(root / "incoming", file.Name, root / "rejected" / day);
    };
    for (const UnusableFile& file : scan.Unusable) putAside(file);

    // 3. Check each upload of the batch.
    struct Processed {
        size_t Root = 0;
        std::string File;
        bool Accepted = false;
        bool Decoded = false;
        std::string Name;
        uint32_t Sent = 0;  // bit c: category c was sent
        std::string Reason;
    };
    std::vector<Processed> processed;
    std::vector<StoredUpload> stored;
    processed.reserve(scan.Batch.size());
    stored.reserve(scan.Batch.size());
    for (const WaitingUpload& upload : scan.Batch) {
        const fs::path& root = options.Roots[upload.Root];
        UploadBytes bytes = ReadUpload(root / "incoming", upload.Name);
        if (bytes.Result == UploadBytes::Kind::Vanished) continue;
        if (bytes.Result == UploadBytes::Kind::Unusable) {
            putAside({upload.Root, upload.Name, bytes.Reason, bytes.Key});
            continue;
        }
        const UploadVerdict verdict = CheckUpload(bytes.Bytes.data(), bytes.Bytes.size(), now);
        Processed p;
        p.Root = upload.Root;
        p.File = upload.Name;
        p.Accepted = verdict.Accepted;
        p.Decoded = verdict.Decoded;
        p.Reason = verdict.Reason;
        StoredUpload s;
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
                if (verdict.Record.Entries[c].Score == 0) continue;
                p.Sent |= 1u << c;
                if (verdict.Accepted) s.Results.push_back({c, "", verdict.Record.Entries[c]});
            }
        }
        processed.push_back(std::move(p));
        stored.push_back(std::move(s));
    }

    // An accepted name that differs only in blanks from a stored player's, or from one
    // accepted earlier in this batch, is refused.
    std::vector<std::string> acceptedNames;
    for (const StoredUpload& s : stored)
        if (s.Accepted) acceptedNames.push_back(s.Name);
    const auto storedLookalikes = store->Lookalikes(acceptedNames);
    std::unordered_map<std::string, std::string> batchNames;  // look-alike key -> name
    size_t nextAccepted = 0;
    for (size_t i = 0; i < stored.size(); ++i) {
        StoredUpload& s = stored[i];
        if (s.Accepted) {
            std::optional<std::string> like = storedLookalikes[nextAccepted++];
            const auto held = batchNames.find(LookalikeKey(s.Name));
            if (!like && held != batchNames.end() && held->second != s.Name) like = held->second;
            if (like) {
                s.Accepted = processed[i].Accepted = false;
                s.Reason = processed[i].Reason =
                    "player name looks like the listed player \"" + Utf8(*like) + "\"";
                s.Results.clear();
            } else {
                batchNames.emplace(LookalikeKey(s.Name), s.Name);
            }
        }
        (s.Accepted ? result.Accepted : result.Refused) += 1;
    }
    if (std::string error = store->Add(stored); !error.empty()) {
        result.Status = MergeStatus::WriteFailed;
        AddMessage(result, error + "; no upload was moved, they are merged again next run");
        result.Left += processed.size();
        result.Accepted = result.Refused = 0;
        return result;
    }
    stored.clear();
    stored.shrink_to_fit();

    // 4. Publish.
    PublishIfDue(options, *store, current, now, false, result);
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
        logOk = log.Append(FormatLogLine(line)) && logOk;
        const fs::path folder = root / (p.Accepted ? "archive" : "rejected") / day;
        if (!MoveWithoutReplacing(root / "incoming", p.File, folder)) {
            result.Status = MergeStatus::WriteFailed;
            AddMessage(result, "cannot move " + (root / "incoming" / p.File).string());
        }
    }
    if (!logOk) AddMessage(result, "cannot write the log " + LogFileFor(options).string());

    // 6. Old archive days.
    for (const fs::path& root : options.Roots) {
        PruneDayFolders(root / "archive", now, options.KeepDays);
        PruneDayFolders(root / "rejected", now, options.KeepDays);
    }
    return result;
}

}  // namespace k3::central
