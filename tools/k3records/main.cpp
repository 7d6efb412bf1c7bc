// k3records: shows the record files of the suite as JSON and runs the game's start-up and
// close cycle on a folder of them.
//
//   k3records show [--as KIND] [--now DAYS] FILE
//   k3records cycle [--now DAYS] DIR
//
// Exit status: 0 done, 1 wrong command line, 2 the file or folder cannot be used,
// 3 a record file could not be written.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "records/atomic_file.h"
#include "records/day_clock.h"
#include "tools/k3records/record_json.h"
#include "tools/k3records/record_kind.h"

namespace fs = std::filesystem;
using namespace k3::records;
using namespace k3::tools;

namespace {

// Exit codes; 0 means done.
constexpr int kExitUsage = 1;
constexpr int kExitUnusable = 2;
constexpr int kExitWriteFailed = 3;

const char* const kUsage =
    "usage: k3records show [--as KIND] [--now DAYS] FILE\n"
    "       k3records cycle [--now DAYS] DIR\n"
    "\n"
    "show   recognises a record file by its size and magic, loads it as the programs do\n"
    "       (checks, conversion, sanitising) and prints the result as JSON.\n"
    "       KIND forces the kind: highscores, saved-games, settings, tool-config,\n"
    "       central-list, upload.\n"
    "cycle  loads K3.hsc and K3.sav in DIR as the game does at start-up, counts one\n"
    "       program run and writes K3.sav, then K3.hsc, as the game does at close.\n"
    "--now  the current date and time as a day count since 1899-12-30 (default: the\n"
    "       system clock); used for emptied entries and fresh records.\n";

int Fail(int code, const std::string& message) {
    std::cerr << "k3records: " << message << '\n';
    return code;
}

struct Options {
    std::string command;
    std::optional<RecordKind> forcedKind;
    std::optional<double> now;
    std::vector<std::string> operands;
};

// Options may stand anywhere. The first word that is not an option is the command and later words
// are operands. For example, "show --now 45000.5 a.hsc" gives command show, now 45000.5 and
// operands {a.hsc}.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the next word as the option's value and moves i past it; at the end of the
        // arguments it sets error instead.
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return std::nullopt;
            }
            return std::string(argv[++i]);
        };
        // A later word is still taken as the command if none came before, but "help" set here
        // blocks that, so a later word becomes an operand.
        if (arg == "--help" || arg == "-h") {
            options.command = "help";
        } else if (arg == "--as") {
            auto v = value();
            if (!v) return std::nullopt;
            options.forcedKind = KindFromName(*v);
            if (!options.forcedKind) {
                error = "unknown kind '" + *v + "'";
                return std::nullopt;
            }
        } else if (arg == "--now") {
            auto v = value();
            if (!v) return std::nullopt;
            char* end = nullptr;
            const double days = std::strtod(v->c_str(), &end);
            // Refuses an empty value, trailing characters after the number, and any number
            // DecodeDayCount does not accept.
            if (v->empty() || *end != '\0' || !DecodeDayCount(days)) {
                error = "--now wants a day count such as 45000.5, not '" + *v + "'";
                return std::nullopt;
            }
            options.now = days;
        } else if (arg == "--") {
            // After "--" every word, even one that starts with '-', is an operand.
            for (++i; i < argc; ++i) options.operands.push_back(argv[i]);
        } else if (arg.size() > 1 && arg[0] == '-') {
            error = "unknown option '" + arg + "'";
            return std::nullopt;
        } else if (options.command.empty()) {
            options.command = arg;
        } else {
            options.operands.push_back(arg);
        }
    }
    return options;
}

std::unique_ptr<DayClock> MakeClock(const Options& options) {
    if (options.now) return std::make_unique<FixedDayClock>(*options.now);
    return std::make_unique<SystemDayClock>();
}

void Print(const Json& json) {
    std::cout << json.dump(2) << '\n';
}

// Checks that there is exactly one operand, that the file exists and is regular, and that its
// first kMagicSize bytes can be read; then it picks the kind, loads the record with the loader for
// that kind and prints the result.
int Show(const Options& options) {
    if (options.operands.size() != 1)
        return Fail(kExitUsage, "show wants one FILE\n" + std::string(kUsage));
    const fs::path file = options.operands[0];
    std::error_code ec;
    if (!fs::exists(file, ec)) return Fail(kExitUnusable, file.string() + ": no such file");
    const auto size = RegularFileSize(file);
    if (!size) return Fail(kExitUnusable, file.string() + ": not a regular file");
    const auto head = ReadFileBytes(file, kMagicSize);
    if (!head) return Fail(kExitUnusable, file.string() + ": cannot be read");

    // A forced kind skips recognition entirely, so a file of the wrong size or magic is still
    // decoded as that kind.
    std::optional<RecordKind> kind = options.forcedKind;
    if (!kind) {
        const Recognition recognition = Recognise(*size, *head);
        if (!recognition.kind)
            return Fail(kExitUnusable, file.string() + ": " + recognition.reason);
        kind = recognition.kind;
    }
    // The programs never read more than a record's size; neither does this.
    const auto bytes = ReadFileBytes(file, kHighscoreFileSize + kSavedGamesFileSize);
    if (!bytes) return Fail(kExitUnusable, file.string() + ": cannot be read");
    const double now = MakeClock(options)->Now();

    Json out;
    out["file"] = file.string();
    out["kind"] = KindName(*kind);
    Json record;
    int status = 0;
    switch (*kind) {
        case RecordKind::Highscores: {
            auto scores = std::make_unique<THighscores>();
            // The real file size goes along with the bytes because the highscore loader and
            // LayoutForFileSize tell the layouts apart by it.
            status = StatusNumber(LoadHighscoresFromBytes(*bytes, *size, *scores, now));
            out["layout"] =
                LayoutForFileSize(*size) == HighscoreLayout::Current ? "current" : "earlier";
            record = HighscoresJson(*scores);
            break;
        }
        case RecordKind::SavedGames: {
            auto games = std::make_unique<TSavedGames>();
            status = StatusNumber(LoadSavedGamesFromBytes(*bytes, *games, now));
            record = SavedGamesJson(*games);
            break;
        }
        case RecordKind::Settings: {
            TSettings settings;
            // Settings, tool config, central list and upload have no status enumeration, so 0 and
            // 1 only say whether decoding, or the magic check, succeeded.
            status = ReadSettingsFromBytes(*bytes, settings) ? 0 : 1;
            record = SettingsJson(settings);
            break;
        }
        case RecordKind::ToolConfig: {
            auto config = DecodeToolConfig(bytes->data(), bytes->size());
            status = config ? 0 : 1;
            record = ToolConfigJson(config ? *config : TToolConfig{});
            break;
        }
        case RecordKind::CentralList: {
            auto list = DecodeCentralList(bytes->data(), bytes->size());
            // A central list without the expected magic is still printed, but with status 1.
            status = list && HasMagic(bytes->data(), kHighscoreMagic) ? 0 : 1;
            if (!list) return Fail(kExitUnusable, file.string() + ": too short for a central list");
            record = CentralListJson(*list);
            break;
        }
        case RecordKind::Upload: {
            auto upload = DecodeUploadRecord(bytes->data(), bytes->size());
            if (!upload)
                return Fail(kExitUnusable, file.string() + ": too short for an upload record");
            status = HasMagic(bytes->data(), kUploadMagic) ? 0 : 1;
            record = UploadJson(*upload);
            break;
        }
    }
    out["status"] = status;
    // The record's keys are merged in after file, kind, status and layout, so they sit at the top
    // level of the printed object.
    for (auto& [key, value] : record.items()) out[key] = value;
    Print(out);
    return 0;
}

// Runs one start-up and close cycle on DIR. The load statuses are only reported; only a failed
// save changes the exit code, to 3.
int Cycle(const Options& options) {
    if (options.operands.size() != 1)
        return Fail(kExitUsage, "cycle wants one DIR\n" + std::string(kUsage));
    const fs::path dir = options.operands[0];
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return Fail(kExitUnusable, dir.string() + ": not a folder");
    const auto clock = MakeClock(options);

    // Start-up: highscores, then saved games; the status byte starts at 0.
    auto scores = std::make_unique<THighscores>();
    RecordStatus highscoresLoad = RecordStatus::Ok;
    // A missing or bad file still leaves a usable record in scores; the outcome goes to
    // highscoresLoad.
    LoadHighscores(dir, *scores, highscoresLoad, *clock);
    auto games = std::make_unique<TSavedGames>();
    RecordStatus savedGamesLoad = RecordStatus::Ok;
    LoadSavedGames(dir, *games, savedGamesLoad, *clock);

    // Close: one more program run, then saved games before highscores.
    CountProgramRun(*games);
    RecordStatus savedGamesSave = RecordStatus::Ok;
    SaveSavedGames(dir, *games, savedGamesSave);
    RecordStatus highscoresSave = RecordStatus::Ok;
    SaveHighscores(dir, *scores, highscoresSave);

    Json out;
    out["folder"] = dir.string();
    out["highscores_load_status"] = StatusNumber(highscoresLoad);
    out["saved_games_load_status"] = StatusNumber(savedGamesLoad);
    out["saved_games_save_status"] = StatusNumber(savedGamesSave);
    out["highscores_save_status"] = StatusNumber(highscoresSave);
    out["program_runs"] = games->ProgramRuns;
    Print(out);
    if (savedGamesSave != RecordStatus::Ok || highscoresSave != RecordStatus::Ok)
        return Fail(kExitWriteFailed, dir.string() + ": a record file could not be written");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto options = ParseOptions(argc, argv, error);
    if (!options) return Fail(kExitUsage, error + "\n" + kUsage);
    // With no command the usage text still goes to stdout, but the exit code is 1; an explicit
    // help exits 0.
    if (options->command == "help" || options->command.empty()) {
        std::cout << kUsage;
        return options->command.empty() ? kExitUsage : 0;
    }
    // An exception from loading or printing is reported as an unusable file (exit 2) instead of
    // ending the program.
    try {
        if (options->command == "show") return Show(*options);
        if (options->command == "cycle") return Cycle(*options);
    } catch (const std::exception& e) {
        return Fail(kExitUnusable, e.what());
    }
    return Fail(kExitUsage, "unknown command '" + options->command + "'\n" + kUsage);
}
