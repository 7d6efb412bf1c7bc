/*
 * Implements the k3exchange command line. It parses options (with the server falling back to an
 * environment variable) and reads the local highscores, tool config, registry release and program
 * runs from the program folder's DATA/SAVE. From these it builds an ExchangeRequest with FTP and
 * proxy settings. RunExchange then runs it over a curl FTP transport while StepPrinter writes each
 * step and command outcome. Afterwards the player's name, e-mail and, on an accepted list, its
 * stamp are saved back to the tool config. Exit status is 2 for setup errors, 1 for a failed
 * exchange and 0 on success.
 */
#include "tools/k3exchange/exchange_command.h"

#include "exchange/curl_ftp_transport.h"
#include "exchange/exchange_run.h"
#include "exchange/player_name.h"
#include "exchange/proxy_ini.h"
#include "exchange/server_address.h"
#include "records/day_clock.h"
#include "records/registry.h"
#include "records/saved_games.h"
#include "records/tool_config.h"
#include "shared/windows1252.h"

#include <chrono>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <random>

namespace k3::tools {

namespace {

using exchange::ExchangeStep;

constexpr char kUsage[] =
    "usage: k3exchange --program-dir DIR [--server ftp://HOST:PORT] [--name NAME]\n"
    "                  [--email ADDRESS] [--password ADDRESS] [--passive]\n"
    "                  [--timeout-ms N] [--upload-number N] [--release N]\n";
constexpr char kDefaultPassword[] = "highscores@davlo.example";

// Options that are not given stay empty or nullopt, so later code can fall back to the config, the
// registry or a random number.
struct Options {
    std::string programDir;
    std::string server;
    std::optional<std::string> name;
    std::optional<std::string> eMail;
    std::string password = kDefaultPassword;
    bool passive = false;
    int timeOutMs = 60'000;
    std::optional<uint32_t> uploadNumber;
    std::optional<int32_t> release;
};

// More than 12 characters are refused, so strtoll cannot overflow a long long. The end check
// refuses trailing text: "12x" fails, as does "0" when low is 1.
bool ParseNumber(const std::string& text, long long low, long long high, long long& value) {
    if (text.empty() || text.size() > 12) return false;
    char* end = nullptr;
    value = std::strtoll(text.c_str(), &end, 10);
    return end != nullptr && *end == '\0' && value >= low && value <= high;
}

// nullopt (with the reason in `err`) for a wrong command line.
std::optional<Options> ParseOptions(const std::vector<std::string>& arguments, std::ostream& err) {
    Options options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        // --passive is the only option without a value; every other option consumes the next
        // argument.
        if (option == "--passive") {
            options.passive = true;
            continue;
        }
        if (i + 1 >= arguments.size()) {
            // An option written last gets "needs a value"; a stray word that does not start with
            // "--" is called unknown.
            err << "k3exchange: " << option << (option.rfind("--", 0) == 0 ? " needs a value\n"
                                                                           : ": unknown argument\n");
            return std::nullopt;
        }
        const std::string& value = arguments[++i];
        long long number = 0;
        if (option == "--program-dir") {
            options.programDir = value;
        } else if (option == "--server") {
            options.server = value;
        } else if (option == "--name") {
            options.name = value;
        } else if (option == "--email") {
            options.eMail = value;
        } else if (option == "--password") {
            options.password = value;
        } else if (option == "--timeout-ms" && ParseNumber(value, 1, 3'600'000, number)) {
            options.timeOutMs = static_cast<int>(number);
        } else if (option == "--upload-number" &&
                   ParseNumber(value, 0, exchange::kLargestUploadNumber, number)) {
            options.uploadNumber = static_cast<uint32_t>(number);
        } else if (option == "--release" && ParseNumber(value, INT32_MIN, INT32_MAX, number)) {
            options.release = static_cast<int32_t>(number);
        } else {
            err << "k3exchange: " << option << " " << value << ": not understood\n";
            return std::nullopt;
        }
    }
    if (options.programDir.empty()) {
        err << "k3exchange: --program-dir is required\n";
        return std::nullopt;
    }
    if (options.server.empty()) {
        const char* fromEnvironment = std::getenv("K3_EXCHANGE_SERVER");
        if (fromEnvironment != nullptr) options.server = fromEnvironment;
    }
    if (options.server.empty()) {
        err << "k3exchange: no server: give --server or set K3_EXCHANGE_SERVER\n";
        return std::nullopt;
    }
    return options;
}

std::string Trimmed(const std::string& text) {
    // Only spaces are removed: "  AB " gives "AB", and all spaces give an empty string, which is
    // how a blank name is detected.
    const size_t begin = text.find_first_not_of(' ');
    if (begin == std::string::npos) return {};
    return text.substr(begin, text.find_last_not_of(' ') - begin + 1);
}

// Prints each step, and the end of each command with its problem.
class StepPrinter : public exchange::ExchangeObserver {
  public:
    explicit StepPrinter(std::ostream& out) : out_(out) {}
    void StepStarted(ExchangeStep step) override {
        // The Done step is not printed as a step.
        if (step == ExchangeStep::Done) return;
        out_ << "step: " << exchange::StepDescription(step) << "\n" << std::flush;
    }
    void CommandEnded(ExchangeStep, const exchange::FtpOutcome& outcome) override {
        out_ << "      " << exchange::FtpFaultName(outcome.fault);
        if (outcome.bytes > 0) out_ << ", " << outcome.bytes << " bytes";
        // A reply code is shown only when present and the command did not succeed.
        if (outcome.reply != 0 && !outcome.ok()) out_ << ", reply " << outcome.reply;
        if (!outcome.detail.empty()) out_ << " (" << outcome.detail << ")";
        out_ << "\n" << std::flush;
    }

  private:
    std::ostream& out_;
};

}  // namespace

int RunExchangeCommand(const std::vector<std::string>& arguments, std::ostream& out,
                       std::ostream& err) {
    const std::optional<Options> options = ParseOptions(arguments, err);
    if (!options) {
        err << kUsage;
        return 2;
    }
    const std::filesystem::path programDir = options->programDir;
    const std::filesystem::path saveDir = programDir / "DATA" / "SAVE";
    if (!std::filesystem::is_directory(programDir)) {
        err << "k3exchange: " << programDir.string() << " is not a folder\n";
        return 2;
    }
    const exchange::ServerAddress server = exchange::ParseServerAddress(options->server);
    if (server.host.empty()) {
        err << "k3exchange: " << options->server << ": not an FTP server address\n";
        return 2;
    }
    const double now = records::SystemClock().Now();

    exchange::ExchangeRequest request;
    request.saveDir = saveDir;
    request.local = exchange::LoadLocalHighscores(saveDir, now);
    // Only an unreadable highscore file stops the exchange; other statuses go on with what was
    // loaded.
    if (request.local.status == records::RecordStatus::ReadFailed) {
        err << "k3exchange: " << (saveDir / records::kHighscoreFileName).string()
            << " cannot be read; no exchange\n";
        return 2;
    }
    records::TToolConfig config;
    records::LoadToolConfig(saveDir, config);
    // Command-line text is taken as UTF-8 and converted to Windows-1252, the encoding the config
    // already holds.
    request.playerName = options->name ? k3::text::Utf8ToWindows1252(*options->name, k3::text::UndefinedBytes::kAsControlCharacters)
                                       : config.PlayerName.Text();
    request.playerEMail = options->eMail ? k3::text::Utf8ToWindows1252(*options->eMail, k3::text::UndefinedBytes::kAsControlCharacters)
                                         : config.PlayerEMail.Text();
    // The upper-cased copy is used only for the blank check, the character check and the printed
    // line; the request keeps the name as given.
    const std::string upperName = k3::text::UpperCase1252(request.playerName);
    if (Trimmed(upperName).empty()) {
        err << "k3exchange: no player name: give --name or store one in K3Tool.cfg\n";
        return 2;
    }
    const int bad = exchange::FirstDisallowedCharacter(upperName);
    if (bad >= 0) {
        // `bad` is the index of the first disallowed byte, which is converted back to UTF-8 for
        // the message.
        err << "k3exchange: the character '"
            << k3::text::Windows1252ToUtf8(upperName.substr(static_cast<size_t>(bad), 1),
                                          k3::text::UndefinedBytes::kAsControlCharacters)
            << "' may not be in a name\n";
        return 2;
    }
    request.releaseNumber =
        options->release ? *options->release
                         : records::TextToNumber(records::RegistryReadString(
                               records::RootKey::LocalMachine, records::kRegistryBasePath,
                               records::kRegistrySubKey, "Release", "0"));
    request.programRuns = records::ReadProgramRuns(saveDir);
    request.sent.fill(true);
    request.now = now;
    if (options->uploadNumber) {
        request.uploadNumber = *options->uploadNumber;
    } else {
        // Seeded from the wall clock, so an upload number is drawn in the range 0 to
        // kLargestUploadNumber when none is given.
        std::mt19937 random(static_cast<std::mt19937::result_type>(
            std::chrono::system_clock::now().time_since_epoch().count()));
        request.uploadNumber =
            std::uniform_int_distribution<uint32_t>(0, exchange::kLargestUploadNumber)(random);
    }

    exchange::FtpSettings& ftp = request.server;
    ftp.host = server.host;
    ftp.port = server.port;
    ftp.password = options->password;
    ftp.passive = options->passive;
    ftp.timeOutMs = options->timeOutMs;
    const exchange::ProxySetting proxy =
        exchange::ReadProxyIni(programDir / exchange::kProxyFileName);
    if (!proxy.host.empty()) {
        ftp.proxyHost = proxy.host;
        // A proxy given without a port uses 21.
        ftp.proxyPort = proxy.port != 0 ? proxy.port : 21;
        out << "proxy: " << ftp.proxyHost << ":" << ftp.proxyPort << "\n";
    }
    out << "server: " << ftp.host << ":" << ftp.port << ", player "
        << k3::text::Windows1252ToUtf8(upperName, k3::text::UndefinedBytes::kAsControlCharacters) << ", release " << request.releaseNumber
        << "\n";

    exchange::CurlFtpTransport transport;
    StepPrinter printer(out);
    const exchange::ExchangeReport report = exchange::RunExchange(request, transport, printer);

    // The config is saved whatever the outcome, so the names used are kept for the next run. The
    // list stamp changes only when the list was accepted.
    config.PlayerName.Assign(request.playerName);
    config.PlayerEMail.Assign(request.playerEMail);
    if (report.listAccepted) config.CentralListStamp = report.listStamp;
    // A failed save is reported but does not change the exit status.
    if (!records::SaveToolConfig(saveDir, config)) {
        err << "k3exchange: " << (saveDir / records::kToolConfigFileName).string()
            << " could not be written\n";
    }

    if (report.listAccepted) out << "server release: " << report.serverRelease << "\n";
    if (report.newsRefused) out << "news: refused, larger than the news cap\n";
    if (!report.uploadName.empty()) out << "sent: " << report.uploadName << "\n";
    out << "outcome: " << exchange::FailureDescription(report.failure) << "\n";
    out << "local highscores: " << exchange::ConsequenceDescription(report.highscores) << "\n";
    return report.succeeded() ? 0 : 1;
}

}  // namespace k3::tools
