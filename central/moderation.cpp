/*
 * Carries out the moderation commands against the store that StoreFileFor names, opening it once
 * per call. Each act goes through Moderate: the store keeps the act first, then one line goes to
 * the upload log, and only then, when asked, Republish computes and publishes the list. A failed
 * publication therefore still leaves the act stored and logged. ImportArchive feeds the files
 * found below each root's archive/ into the store in batches before a rebuild, and ShowTables
 * reads the computed tables back as UTF-8 text.
 */
#include "central/moderation.h"

#include <memory>
#include <sstream>
#include <system_error>

#include "central/incoming.h"
#include "central/upload_check.h"
#include "central/upload_log.h"
#include "records/day_clock.h"
#include "records/highscores.h"
#include "shared/windows1252.h"

namespace k3::central {

namespace fs = std::filesystem;
using namespace k3::records;

namespace {

std::string Utf8(const std::string& name1252) {
    return k3::text::Windows1252ToUtf8(name1252, k3::text::UndefinedBytes::kAsControlCharacters);
}

// On failure returns nullptr and leaves the reason in `error`, which Moderate and ShowTables hand
// back to the operator.
std::unique_ptr<ResultStore> Open(const MergeOptions& options, std::string& error) {
    return OpenSqliteStore(StoreFileFor(options).string(), error);
}

// Keeps the act in the store (through `act`), writes it to the log and publishes.
template <typename Act>
ModerationOutcome Moderate(const MergeOptions& options, ModerationAct act, double now, bool always,
                           bool publish, Act perform) {
    // Ok stays false on every early return, so a store that cannot be opened, or an act the store
    // refuses, reports only its message and writes no log line.
    ModerationOutcome outcome;
    std::string error;
    auto store = Open(options, error);
    if (!store) {
        outcome.Message = error;
        return outcome;
    }
    error = perform(*store, act);
    if (!error.empty()) {
        outcome.Message = error;
        return outcome;
    }
    // The log line is written only after `perform` returned "", so only acts the store accepted
    // reach the log.
    UploadLog log(LogFileFor(options), options.LogMaxBytes);
    log.Append(FormatLogLine(ModerationLogLine{act.Time, act.Act, act.Subject, act.Reason}));
    outcome.Message = act.Act + " " + act.Subject + " done";
    // Without `publish`, success means only that the act is stored; the files in pub/ are left as
    // they are.
    if (!publish) {
        outcome.Ok = true;
        outcome.Message += "; the running k3central publishes the list at its next run";
        return outcome;
    }
    // `always` is true only for Rebuild, so after a ban, an unban or a removal Republish may find
    // the tables unchanged and publish nothing.
    outcome.Publication = Republish(options, *store, now, always);
    // From here Ok follows the publication: an act that was stored but whose list could not be
    // written reports false.
    outcome.Ok = outcome.Publication.Status == MergeStatus::Done;
    if (outcome.Publication.ListPublished)
        outcome.Message += "; list " + std::to_string(outcome.Publication.ListCount) + " published";
    else if (outcome.Ok)
        outcome.Message += "; the list did not change";
    if (!outcome.Publication.Message.empty()) outcome.Message += "; " + outcome.Publication.Message;
    return outcome;
}

ModerationAct MakeAct(const char* act, std::string subject, std::string reason, double now) {
    return ModerationAct{FormatDayCount(now), act, std::move(subject), std::move(reason)};
}

}  // namespace

// Converts the name to Windows-1252 and upper-cases it, so "smith" typed at the command line
// matches "SMITH". Ban and Unban store and log this converted form, not the text as typed.
std::string NameFromCommandLine(const std::string& utf8) {
    return k3::text::UpperCase1252(
        k3::text::Utf8ToWindows1252(utf8, k3::text::UndefinedBytes::kAsControlCharacters));
}

ModerationOutcome Ban(const MergeOptions& options, const std::string& name, const std::string& reason,
                      double now, bool publish) {
    const std::string stored = NameFromCommandLine(name);
    return Moderate(options, MakeAct("ban", Utf8(stored), reason, now), now, false, publish,
                    [&](ResultStore& store, const ModerationAct& act) { return store.Ban(stored, act); });
}

ModerationOutcome Unban(const MergeOptions& options, const std::string& name,
                        const std::string& reason, double now, bool publish) {
    const std::string stored = NameFromCommandLine(name);
    return Moderate(options, MakeAct("unban", Utf8(stored), reason, now), now, false, publish,
                    [&](ResultStore& store, const ModerationAct& act) { return store.Unban(stored, act); });
}

ModerationOutcome RemoveUpload(const MergeOptions& options, int64_t uploadId,
                               const std::string& reason, double now, bool publish) {
    return Moderate(options, MakeAct("remove", "upload " + std::to_string(uploadId), reason, now), now,
                    false, publish, [&](ResultStore& store, const ModerationAct& act) {
                        return store.RemoveUpload(uploadId, act);
                    });
}

ModerationOutcome Rebuild(const MergeOptions& options, const std::string& reason, double now,
                          bool publish) {
    return Moderate(options, MakeAct("rebuild", "the list", reason, now), now, true, publish,
                    [&](ResultStore& store, const ModerationAct& act) { return store.Rebuild(act); });
}

ModerationOutcome ImportArchive(const MergeOptions& options, double now, bool publish) {
    size_t read = 0;
    size_t accepted = 0;
    auto perform = [&](ResultStore& store, const ModerationAct& act) -> std::string {
        const std::string time = FormatDayCount(now);
        std::vector<StoredUpload> batch;
        // Add stores the collected uploads as one all-or-nothing transaction, and the batch is
        // emptied whether or not it succeeded.
        auto flush = [&]() -> std::string {
            std::string error = store.Add(batch);
            batch.clear();
            return error;
        };
        for (const fs::path& root : options.Roots) {
            std::error_code ec;
            const fs::path archive = root / "archive";
            // A root without archive/ is skipped. A walk that hits an error ends early for that
            // root only, and the loop goes on with the next root.
            if (!fs::is_directory(archive, ec)) continue;
            for (fs::recursive_directory_iterator it(archive, ec), end; !ec && it != end; it.increment(ec)) {
                std::error_code typeError;
                // Directories, other non-regular entries and symbolic links are passed over, so
                // only files that actually lie below archive/ are read.
                if (!it->is_regular_file(typeError) || it->is_symlink(typeError)) continue;
                const UploadBytes bytes = ReadUpload(it->path().parent_path(), it->path().filename().string());
                if (bytes.Result != UploadBytes::Kind::Read) continue;
                ++read;
                const UploadVerdict verdict = CheckUpload(bytes.Bytes.data(), bytes.Bytes.size(), now);
                StoredUpload s;
                s.Received = time;
                s.Root = root.string();
                s.File = fs::relative(it->path(), root, typeError).string();
                // Each byte is XORed into the value, which is then multiplied, so byte-identical
                // files give the same digest; the store relies on this digest to keep an upload
                // once.
                uint64_t h = 14695981039346656037ull;
                for (uint8_t b : bytes.Bytes) h = (h ^ b) * 1099511628211ull;
                s.Digest = h;
                s.Accepted = verdict.Accepted;
                s.Reason = verdict.Reason;
                s.Decoded = verdict.Decoded;
                if (verdict.Decoded) {
                    s.Name = verdict.Record.PlayerName.Text();
                    s.EMail = verdict.Record.PlayerEMail.Text();
                    // Only results of accepted uploads with a nonzero score are kept. They go in
                    // under an empty name (the upload's own player) and as unverified, since no
                    // replay is read here.
                    for (int c = 0; c < kCategories; ++c)
                        if (verdict.Accepted && verdict.Record.Entries[c].Score != 0)
                            s.Results.push_back({c, "", verdict.Record.Entries[c]});
                }
                accepted += verdict.Accepted ? 1 : 0;
                batch.push_back(std::move(s));
                // MaxUploads also sets the transaction size: with 10'000, each Add receives 10'000
                // uploads, and with 0 the batch is flushed after every upload.
                if (batch.size() >= options.MaxUploads) {
                    if (std::string error = flush(); !error.empty()) return error;
                }
            }
        }
        // The last partial batch is stored before Rebuild recomputes every player's best result
        // from all results, old and imported.
        if (std::string error = flush(); !error.empty()) return error;
        return store.Rebuild(act);
    };
    ModerationOutcome outcome = Moderate(options, MakeAct("import-archive", "archive/", "", now), now,
                                         false, publish, perform);
    // A MergeResult that was never filled has Status Done, so the counts lead the message whenever
    // no publication failed.
    if (outcome.Ok || outcome.Publication.Status == MergeStatus::Done)
        outcome.Message = std::to_string(read) + " archived uploads read, " + std::to_string(accepted) +
                          " accepted; " + outcome.Message;
    return outcome;
}

std::optional<std::string> ShowTables(const MergeOptions& options, std::optional<int> category,
                                      std::string& error) {
    auto store = Open(options, error);
    if (!store) return std::nullopt;
    const ComputedTables tables = store->Tables(kRanks, options.RequireVerified);
    std::ostringstream out;
    for (int c = 0; c < kCategories; ++c) {
        if (category && *category != c) continue;
        // Without a category, empty tables are skipped. A requested category is always printed,
        // with "(empty)" when it has no places.
        if (tables[c].empty() && !category) continue;
        out << CategoryName(c) << '\n';
        // Ranks are counted from 1 in table order, e.g. "  1. <name>  1200  <date>  upload 42
        // verified".
        int rank = 0;
        for (const ListedResult& place : tables[c]) {
            const THighscoreEntry& e = place.Entry;
            out << "  " << ++rank << ". " << Utf8(e.Name.Text()) << "  " << e.Score << "  "
                << FormatDayCount(e.Date) << "  upload " << place.UploadId
                << (place.Verified ? "  verified" : "") << '\n';
        }
        if (tables[c].empty()) out << "  (empty)\n";
    }
    const auto banned = store->BannedNames();
    if (!banned.empty()) {
        out << "banned:";
        for (const std::string& name : banned) out << " \"" << Utf8(name) << '"';
        out << '\n';
    }
    return out.str();
}

}  // namespace k3::central
