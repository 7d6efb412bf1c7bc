#include "central/merge_run.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <system_error>

#include "central/central_merge.h"
#include "central/list_check.h"
#include "central/publish.h"
#include "central/upload_check.h"
#include "central/upload_log.h"
#include "records/atomic_file.h"
#include "records/central_list.h"
#include "records/day_clock.h"

namespace k3::central {

namespace fs = std::filesystem;
using namespace k3::records;

namespace {

struct Candidate {
    size_t Root = 0;
    fs::path Path;
    fs::file_time_type Changed;
};

// What the log needs of a processed upload; the record itself goes to the merge.
struct Processed {
    const Candidate* Upload = nullptr;
    bool Accepted = false;
    bool Decoded = false;
    std::string Name;
    uint32_t Sent = 0;  // bit c: category c was sent
    std::string Reason;
};

const fs::perms kOwnerOnly = fs::perms::owner_all;

std::string DayFolderName(double now) {
    const auto t = DecodeDayCount(now);
    if (!t) return "undated";
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", t->Year, t->Month, t->Day);
    return text;
}

// Moves `from` into the existing `folder`, keeping its name unless that is taken
// (upload names are random numbers and repeat over time).
bool MoveInto(const fs::path& from, const fs::path& folder) {
    std::error_code ec;
    const std::string stem = from.stem().string();
    const std::string ext = from.extension().string();
    fs::path to = folder / from.filename();
    for (int n = 1; fs::exists(to, ec) && n < 10'000; ++n)
        to = folder / (stem + "-" + std::to_string(n) + ext);
    fs::rename(from, to, ec);
    return !ec;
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

uint32_t SentCategories(const TUploadRecord& record) {
    uint32_t sent = 0;
    for (int c = 0; c < kCategories; ++c)
        if (record.Entries[c].Score != 0) sent |= 1u << c;
    return sent;
}

}  // namespace

fs::path LogFileFor(const MergeOptions& options) {
    if (!options.LogFile.empty()) return options.LogFile;
    return options.Roots.empty() ? fs::path("k3central.log") : options.Roots[0] / "k3central.log";
}

MergeResult RunMerge(const MergeOptions& options, double now) {
    MergeResult result;
    std::error_code ec;
    if (options.Roots.empty()) {
        result.Status = MergeStatus::RootUnusable;
        result.Message = "no FTP root given";
        return result;
    }
    for (const fs::path& root : options.Roots) {
        if (!fs::is_directory(root / "pub", ec) || !fs::is_directory(root / "incoming", ec)) {
            result.Status = MergeStatus::RootUnusable;
            result.Message = root.string() + ": no pub/ and incoming/ folders in it";
            return result;
        }
    }

    // 1. Uploads that are complete.
    const auto fileNow = fs::file_time_type::clock::now();
    std::vector<Candidate> candidates;
    for (size_t r = 0; r < options.Roots.size(); ++r) {
        for (const auto& entry : fs::directory_iterator(options.Roots[r] / "incoming", ec)) {
            std::error_code entryError;
            if (!entry.is_regular_file(entryError) || entry.is_symlink(entryError)) continue;
            const auto size = entry.file_size(entryError);
            const auto changed = entry.last_write_time(entryError);
            if (entryError) continue;
            const double age = std::chrono::duration<double>(fileNow - changed).count();
            const bool young = age > -options.SettleSeconds && age < options.SettleSeconds;
            const bool cutShort = size < kUploadRecordSize && age > -options.SettleSeconds &&
                                  age < options.StaleSeconds;
            if (young || cutShort || candidates.size() >= options.MaxUploads) {
                ++result.Left;
                continue;
            }
            candidates.push_back({r, entry.path(), changed});
        }
    }
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        if (a.Changed != b.Changed) return a.Changed < b.Changed;
        if (a.Root != b.Root) return a.Root < b.Root;
        return a.Path.filename() < b.Path.filename();
    });

    // 2. The current list.
    TCentralList list = EmptyCentralList(now);
    bool haveList = false;
    std::vector<int32_t> countOnRoot(options.Roots.size(), -1);  // -1: no list there
    for (size_t r = 0; r < options.Roots.size(); ++r) {
        const fs::path file = options.Roots[r] / "pub" / kCentralListName;
        if (!fs::exists(fs::symlink_status(file, ec))) continue;
        const auto bytes = ReadFileBytes(file, kCentralListSize + 1);
        std::string damage = bytes ? CentralListDamage(bytes->data(), bytes->size())
                                   : std::string("cannot be read");
        if (!damage.empty()) {
            result.Status = MergeStatus::ListDamaged;
            result.Message = file.string() + " is damaged (" + damage +
                             "); refusing to replace it. No upload was processed. Repair "
                             "or remove the file, then merge again.";
            return result;
        }
        const TCentralList found = *DecodeCentralList(bytes->data(), bytes->size());
        countOnRoot[r] = found.Unknown8;
        if (!haveList || found.Unknown8 > list.Unknown8) list = found;
        haveList = true;
    }

    // 3. Check and merge.
    std::vector<Processed> processed;
    std::vector<TUploadRecord> accepted;
    processed.reserve(candidates.size());
    accepted.reserve(candidates.size());
    for (const Candidate& candidate : candidates) {
        const auto bytes = ReadFileBytes(candidate.Path, kUploadRecordSize + 1);
        if (!bytes) {
            ++result.Left;  // vanished or unreadable now; looked at again next run
            continue;
        }
        UploadVerdict verdict = CheckUpload(bytes->data(), bytes->size(), now);
        Processed p;
        p.Upload = &candidate;
        p.Accepted = verdict.Accepted;
        p.Decoded = verdict.Decoded;
        p.Reason = std::move(verdict.Reason);
        if (verdict.Decoded) {
            p.Name = verdict.Record.PlayerName.Text();
            p.Sent = SentCategories(verdict.Record);
        }
        if (verdict.Accepted) {
            accepted.push_back(verdict.Record);
            ++result.Accepted;
        } else {
            ++result.Refused;
        }
        processed.push_back(std::move(p));
    }
    bool changed = !haveList;
    changed = MergeUploads(list, std::move(accepted), now) || changed;
    if (options.SoftwareRelease && *options.SoftwareRelease != list.ServerRelease) {
        list.ServerRelease = *options.SoftwareRelease;
        changed = true;
    }
    if (changed) {
        list.Unknown8 += 1;
        list.ListStamp = now;
    }
    result.ListCount = list.Unknown8;

    // 4. Publish.
    const bool behind = std::any_of(countOnRoot.begin(), countOnRoot.end(),
                                    [&](int32_t c) { return c != list.Unknown8; });
    if (changed || behind) {
        const std::vector<uint8_t> bytes = EncodeCentralList(list);
        size_t published = 0;
        for (const fs::path& root : options.Roots) {
            std::string error = PublishFile(root / "pub" / kCentralListName, bytes);
            if (error.empty()) {
                ++published;
            } else {
                result.Status = MergeStatus::WriteFailed;
                result.Message += (result.Message.empty() ? "" : "; ") + error;
            }
        }
        if (published == 0) {
            result.Message += "; no upload was moved, they are merged again next run";
            result.Accepted = result.Refused = 0;
            result.Left += processed.size();
            return result;
        }
        result.ListPublished = true;
    }

    // 5. Move and log.
    const std::string day = DayFolderName(now);
    const std::string time = FormatDayCount(now);
    std::vector<std::string> lines;
    lines.reserve(processed.size());
    for (size_t r = 0; r < options.Roots.size() && !processed.empty(); ++r) {
        for (const char* kind : {"archive", "rejected"}) {
            EnsurePrivateFolder(options.Roots[r] / kind);
            fs::create_directories(options.Roots[r] / kind / day, ec);
        }
    }
    for (const Processed& p : processed) {
        const fs::path& root = options.Roots[p.Upload->Root];
        const fs::path folder = root / (p.Accepted ? "archive" : "rejected") / day;
        if (!MoveInto(p.Upload->Path, folder)) {
            result.Status = MergeStatus::WriteFailed;
            result.Message += (result.Message.empty() ? "" : "; ") + std::string("cannot move ") +
                              p.Upload->Path.string();
        }
        UploadLogLine line;
        line.Time = time;
        line.Root = root.string();
        line.File = p.Upload->Path.filename().string();
        line.HasName = p.Decoded;
        line.Name = p.Name;
        for (int c = 0; c < kCategories; ++c)
            if (p.Sent & (1u << c)) line.Categories.push_back(CategoryName(c));
        line.Accepted = p.Accepted;
        line.Reason = p.Reason;
        lines.push_back(FormatLogLine(line));
    }
    UploadLog log(LogFileFor(options), options.LogMaxBytes);
    if (!log.Append(lines)) {
        result.Message += (result.Message.empty() ? "" : "; ") + std::string("cannot write the log ") +
                          LogFileFor(options).string();
    }

    // 6. Old archive days.
    for (const fs::path& root : options.Roots) {
        PruneDayFolders(root / "archive", now, options.KeepDays);
        PruneDayFolders(root / "rejected", now, options.KeepDays);
    }
    return result;
}

}  // namespace k3::central
