/*
 * Parses the k3central command line into a CentralCommand: one verb, a player name for ban and
 * unban, and options that fill the command's merge options or its own fields. Options and the verb
 * may come in any order; each value is range-checked while scanning, and the rules that need the
 * whole line (a verb, a root, a name, an upload id) are checked after the scan. All numbers go
 * through one strtod-based check, so whole-number options also take forms such as "5.0" or "1e3".
 * kCentralUsage is the help text printed for this command line.
 */
#include "tools/k3central/command_line.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <iterator>
#include <cstdlib>
#include <limits>

#include "records/day_clock.h"
#include "records/highscores.h"
#include "records/language.h"
#include "shared/windows1252.h"

namespace k3::tools {

// The 0..23 printed here and in the --category error is fixed text, while the parser itself checks
// against kCategories.
const char* const kCentralUsage =
    "usage: k3central merge --root DIR [--root DIR ...] [options]\n"
    "       k3central watch --root DIR [--root DIR ...] [options]\n"
    "       k3central ban NAME [--reason TEXT] --root DIR ...\n"
    "       k3central unban NAME [--reason TEXT] --root DIR ...\n"
    "       k3central remove --upload ID [--reason TEXT] --root DIR ...\n"
    "       k3central rebuild [--reason TEXT] --root DIR ...\n"
    "       k3central show [--category C] --root DIR ...\n"
    "       k3central import-archive --root DIR ...\n"
    "\n"
    "merge  checks the oldest complete uploads in each DIR/incoming/, stores them, and\n"
    "       publishes the list computed from the store as DIR/pub/master2.k3h (with\n"
    "       index.html and list.json) of every root; uploads go to DIR/archive/ or\n"
    "       DIR/rejected/, one log line each, written before the upload moves.\n"
    "watch  merges whenever an upload arrives, and at once on SIGHUP, until ended by\n"
    "       SIGTERM or SIGINT; removes an upload as soon as it grows beyond 1,024 bytes\n"
    "       (a replay \"<stem>.k3r\" or \"<stem>-c<NN>.k3r\" beyond 1,603,156 bytes).\n"
    "ban, unban       leave a player out of the list, or take them back in\n"
    "remove           leave the results of one upload out of the list for good\n"
    "rebuild          compute every player's best result anew and publish the list\n"
    "show             the tables with the upload id of every place\n"
    "import-archive   store the uploads below DIR/archive/ (a root that ran before the\n"
    "                 store existed)\n"
    "Every moderation act is logged with its reason and publishes the list at once; while\n"
    "a watch holds the root, the act is stored and the watch publishes it (SIGHUP: now).\n"
    "\n"
    "--root DIR               an FTP root with pub/ and incoming/ (repeat for several\n"
    "                         front ends: one merge, the same list published to each)\n"
    "--store FILE             the result store (default DIR/k3central.sqlite of the\n"
    "                         first root)\n"
    "--news FILE              publish FILE as pub/k3mn.rtf (at most 65,536 bytes);\n"
    "                         watch publishes it again whenever it changes\n"
    "--software-release N     the newest software release written into the list;\n"
    "                         launchers of an older release show the news\n"
    "--settle-seconds S       an upload changed less than S seconds ago is still being\n"
    "                         written and waits (default 5)\n"
    "--stale-seconds S        a short upload older than S seconds is refused as cut\n"
    "                         off (default 600)\n"
    "--max-uploads N          uploads taken per run, the oldest first (default 10000)\n"
    "--lock-wait S            wait up to S seconds for another k3central working on a\n"
    "                         root (default 60)\n"
    "--log FILE               the upload log (default DIR/k3central.log of the first root)\n"
    "--log-max-bytes N        the log is rotated to FILE.1 beyond N bytes (default 8 MiB)\n"
    "--keep-days N            archive/ and rejected/ keep N days (default 180; 0 = all)\n"
    "--rescan-seconds S       watch: look at incoming/ at least every S seconds (default 60)\n"
    "--reason TEXT            why a moderation act is done (kept with it)\n"
    "--upload ID              remove: the upload id that show gives\n"
    "--category C             show: one category, by number 0..23 or name\n"
    "                         (\"CLEAR MIDDEL LIMIT\")\n"
    "--require-verified       list only results verified by playing their replay\n"
    "--now DAYS               the date as a day count since 1899-12-30 (for tests)\n"
    "\n"
    "Exit status: 0 done, 1 wrong command line (or an unknown upload id, a name not\n"
    "banned), 2 a root or the store is unusable or the existing list is damaged (nothing\n"
    "changed), 3 the list, the news or a move could not be written, 4 another k3central\n"
    "kept a root locked for the whole --lock-wait (nothing was done).\n";

namespace {

// Accepts text only when strtod consumes all of it, sets no errno (such as on overflow) and gives
// a finite value within [low, high]; "5x" stops at 'x' and is refused, "inf" and "nan" fail
// isfinite, and empty text is refused up front.
std::optional<double> NumberArg(const std::string& text, double low, double high) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    // strtod only sets errno on an error, so it must be cleared first or an earlier failure would
    // be seen here.
    errno = 0;
    const double v = std::strtod(text.c_str(), &end);
    if (*end != '\0' || errno != 0 || !std::isfinite(v) || v < low || v > high)
        return std::nullopt;
    return v;
}

std::optional<int> CategoryArg(const std::string& text) {
    // A whole number from 0 to kCategories-1 picks the category by index; "3.5" is not whole and
    // falls through to the name lookup, where it fails.
    if (auto n = NumberArg(text, 0, k3::records::kCategories - 1); n && std::floor(*n) == *n)
        return static_cast<int>(*n);
    // Upper-cased in Windows-1252, then compared with each category's name in the default language
    // and in English, so "clear middel limit" matches.
    const std::string wanted = k3::text::UpperCase1252(text);
    for (int c = 0; c < k3::records::kCategories; ++c)
        if (k3::records::CategoryName(c) == wanted ||
            k3::records::CategoryName(c, k3::records::Language::English) == wanted)
            return c;
    return std::nullopt;
}

}  // namespace

std::optional<CentralCommand> ParseCentralCommand(int argc, const char* const* argv,
                                                  std::string& error) {
    CentralCommand command;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Returns at once with the verb "help", skipping the later checks, so --help needs no
        // --root; only an error in an earlier argument stops it first.
        if (arg == "--help" || arg == "-h") {
            command.Verb = "help";
            return command;
        }
        // A word not starting with "--" is a verb or, after ban or unban, the name; "-h" was
        // caught above, and any other single-dash word is treated as a verb.
        if (arg.rfind("--", 0) != 0) {
            // The first bare word after ban or unban becomes the name, even after options; a
            // second bare word is refused as unexpected.
            if (!command.Verb.empty() && (command.Verb == "ban" || command.Verb == "unban") &&
                !command.Name) {
                command.Name = arg;
                continue;
            }
            if (!command.Verb.empty()) {
                error = "unexpected '" + arg + "'";
                return std::nullopt;
            }
            static const char* const kVerbs[] = {"merge", "watch", "ban", "unban", "remove",
                                                 "rebuild", "show", "import-archive"};
            if (std::find(std::begin(kVerbs), std::end(kVerbs), arg) == std::end(kVerbs)) {
                error = "unknown command '" + arg + "'";
                return std::nullopt;
            }
            command.Verb = arg;
            continue;
        }
        // This runs before the option is recognised, so an unknown option in last place is
        // reported as needing a value.
        if (i + 1 >= argc) {
            error = arg + " needs a value";
            return std::nullopt;
        }
        const std::string value = argv[++i];
        // number records a "wants a number" error on failure; whole adds a whole-number check on
        // top, so "2.5" for --max-uploads gets the whole-number message and "abc" gets the number
        // one.
        auto number = [&](double low, double high) -> std::optional<double> {
            auto v = NumberArg(value, low, high);
            if (!v) error = arg + " wants a number, not '" + value + "'";
            return v;
        };
        auto whole = [&](double low, double high) -> std::optional<double> {
            auto v = number(low, high);
            if (v && std::floor(*v) != *v) {
                error = arg + " wants a whole number, not '" + value + "'";
                return std::nullopt;
            }
            return v;
        };
        // Upper bound for seconds and counts, well within the range a double holds exactly.
        constexpr double kHuge = 1e12;
        if (arg == "--root") {
            if (value.empty()) {
                error = "--root needs a folder";
                return std::nullopt;
            }
            // Roots are kept in the order given, and repeating --root adds another rather than
            // replacing the first.
            command.Merge.Roots.emplace_back(value);
        } else if (arg == "--require-verified") {
            command.Merge.RequireVerified = true;
        } else if (arg == "--store") {
            command.Merge.StoreFile = value;
        } else if (arg == "--reason") {
            command.Reason = value;
        } else if (arg == "--upload") {
            // Ids start at 1; 9e15 stays below 2^53, so the double holds the id exactly before the
            // cast.
            auto v = whole(1, 9e15);
            if (!v) return std::nullopt;
            command.UploadId = static_cast<int64_t>(*v);
        } else if (arg == "--category") {
            command.Category = CategoryArg(value);
            if (!command.Category) {
                error = "--category wants 0..23 or a name such as \"CLEAR MIDDEL LIMIT\", not '" + value + "'";
                return std::nullopt;
            }
        } else if (arg == "--lock-wait") {
            // At most one day of waiting, fractions of a second allowed.
            auto v = number(0, 86'400);
            if (!v) return std::nullopt;
            command.LockWaitSeconds = *v;
        } else if (arg == "--news") {
            command.NewsFile = value;
        } else if (arg == "--log") {
            command.Merge.LogFile = value;
        } else if (arg == "--software-release") {
            // Limited to the int32 range so the cast cannot overflow; negative releases are
            // accepted.
            auto v = whole(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
            if (!v) return std::nullopt;
            command.Merge.SoftwareRelease = static_cast<int32_t>(*v);
        } else if (arg == "--settle-seconds" || arg == "--stale-seconds" ||
                   arg == "--rescan-seconds") {
            auto v = number(0, kHuge);
            if (!v) return std::nullopt;
            if (arg == "--settle-seconds") command.Merge.SettleSeconds = *v;
            if (arg == "--stale-seconds") command.Merge.StaleSeconds = *v;
            // Only the rescan interval has a floor: 0 becomes 0.1 seconds, while settle and stale
            // seconds may be 0.
            if (arg == "--rescan-seconds") command.RescanSeconds = std::max(*v, 0.1);
        } else if (arg == "--max-uploads") {
            auto v = whole(1, kHuge);
            if (!v) return std::nullopt;
            command.Merge.MaxUploads = static_cast<size_t>(*v);
        } else if (arg == "--log-max-bytes") {
            // The log limit is at least 1,024 bytes.
            auto v = whole(1024, kHuge);
            if (!v) return std::nullopt;
            command.Merge.LogMaxBytes = static_cast<uint64_t>(*v);
        } else if (arg == "--keep-days") {
            // 0 is accepted and stored as is.
            auto v = whole(0, 1e6);
            if (!v) return std::nullopt;
            command.Merge.KeepDays = static_cast<int>(*v);
        } else if (arg == "--now") {
            auto v = number(-1e7, 1e7);
            // Beyond the numeric range, the value must also decode as a date; 45000.5 passes, as
            // the message shows.
            if (!v || !k3::records::DecodeDayCount(*v)) {
                error = "--now wants a day count such as 45000.5, not '" + value + "'";
                return std::nullopt;
            }
            command.Now = *v;
        } else {
            error = "unknown option '" + arg + "'";
            return std::nullopt;
        }
    }
    // Checked in order: a verb, then at least one root for every verb, including show and
    // import-archive, then the name, then the upload id.
    if (command.Verb.empty()) {
        error = "no command given";
        return std::nullopt;
    }
    if (command.Merge.Roots.empty()) {
        error = command.Verb + " needs at least one --root DIR";
        return std::nullopt;
    }
    // A name given as an empty argument is refused here as well as a missing one.
    if ((command.Verb == "ban" || command.Verb == "unban") && (!command.Name || command.Name->empty())) {
        error = command.Verb + " needs a NAME";
        return std::nullopt;
    }
    // --upload given with any other verb is accepted and kept, but only remove requires it.
    if (command.Verb == "remove" && !command.UploadId) {
        error = "remove needs --upload ID";
        return std::nullopt;
    }
    return command;
}

}  // namespace k3::tools
