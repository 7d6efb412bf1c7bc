// One highscore exchange with the maker's FTP server, without any window:
//
//   connect and log in; "pub": download the central list "master2.k3h" (as
//   "down.tmp") and the news "k3mn.rtf" (as "k3info.rtf"); "..", "incoming"; check the
//   list (whole, local highscores unchanged since they were loaded, magic "K3H01");
//   build the upload record from the local tables, merge the player's results into
//   the list, store the list as the worldwide block of "K3.hsc" and save it; write the
//   upload record "up.tmp"; send the replay the game kept of each result sent (see
//   ReplayRemoteName), then the record as "<number>.k3u" (the service pairs a record
//   with its replays by name, so the replays go first); QUIT.
//
// The exchange always ends with a report: success, or what failed and what that
// means for "K3.hsc" (unchanged, or the list merged in but the results not sent).
// "K3.hsc" is written at most once, only after the whole list arrived and passed its
// checks, and never when the file changed on disk since it was loaded. "down.tmp"
// and "up.tmp" are removed at the end. A news text longer than kMaxNewsBytes is
// refused like a damaged one: it is not stored, an older one is removed, and the
// exchange goes on.
//
// RunExchange blocks; an observer hears of each step and the bytes of each transfer
// (on the calling thread). To stop it from another thread, cancel the transport.
#pragma once

#include "exchange/exchange_outcome.h"
#include "exchange/ftp_transport.h"
#include "records/central_list.h"
#include "records/highscores.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace k3::exchange {

inline constexpr char kServerListFolder[] = "pub";
inline constexpr char kServerUploadFolder[] = "incoming";
inline constexpr char kCentralListRemoteName[] = "master2.k3h";
inline constexpr char kNewsRemoteName[] = "k3mn.rtf";
inline constexpr char kCentralListTempName[] = "down.tmp";
inline constexpr char kNewsFileName[] = "k3info.rtf";
inline constexpr char kUploadTempName[] = "up.tmp";
inline constexpr char kUploadExtension[] = ".k3u";
inline constexpr char kReplayUploadExtension[] = ".k3r";

// Upload names are a number from 0 to this, then ".k3u".
constexpr uint32_t kLargestUploadNumber = 99'999'998;
// The name under which the replay of the `index`-th result sent (0 the first, in
// category order) of upload `number` is sent: "<number>.k3r" for the first, the
// upload's own name; "<number>-c<category 00..23>.k3r" for each further one.
std::string ReplayRemoteName(uint32_t number, int index, int category);

// Sizes the progress counts against.
constexpr int32_t kExpectedListBytes = 14'424;
constexpr int32_t kExpectedNewsBytes = 800;
constexpr int32_t kExpectedUploadBytes = 1'024;
// A list download longer than this is broken off: no list is that long.
constexpr int64_t kMaxListDownloadBytes = 1 << 20;

// Positions in the sequence; each names the command that runs in it.
enum class ExchangeStep {
    Idle,
    Connected,     // connecting and logging in
    InPub,         // changing into "pub"
    ListReceived,  // receiving the central list
    NewsReceived,  // receiving the news
    InParent,      // changing to ".."
    InIncoming,    // changing into "incoming"
    Uploaded,      // processing the list and sending the results
    Finishing,     // closing the connection
    Done,
};

const char* StepDescription(ExchangeStep step);

// The local highscores as loaded before the exchange.
struct LocalHighscoreState {
    records::THighscores tables;
    records::RecordStatus status = records::RecordStatus::Ok;
    // "K3.hsc" byte for byte as it was when loaded (nullopt: there was none).
    std::optional<std::vector<uint8_t>> fileAtLoad;
};

// Loads "K3.hsc" of `saveDir` as the exchange needs it.
LocalHighscoreState LoadLocalHighscores(const std::filesystem::path& saveDir, double now);

struct ExchangeRequest {
    std::filesystem::path saveDir;  // "K3.hsc" and the transfer files
    FtpSettings server;
    LocalHighscoreState local;
    int32_t releaseNumber = 0;
    std::string playerName;   // Windows-1252, as typed (sent in upper case)
    std::string playerEMail;  // Windows-1252
    int32_t programRuns = 1;
    std::array<bool, records::kCategories> sent{};  // categories that take part
    double now = 0.0;
    uint32_t uploadNumber = 0;  // 0..kLargestUploadNumber
};

struct ExchangeReport {
    ExchangeFailure failure = ExchangeFailure::None;
    LocalHighscores highscores = LocalHighscores::Unchanged;
    ExchangeStep failedStep = ExchangeStep::Idle;  // where it failed
    FtpOutcome lastCommand;                         // the transport's word on the failure
    bool listAccepted = false;
    int32_t serverRelease = 0;  // of an accepted list
    double listStamp = 0.0;     // of an accepted list
    bool newsStored = false;
    bool newsRefused = false;  // longer than kMaxNewsBytes
    std::string uploadName;    // of a sent upload
    std::vector<std::string> replayNames;  // the replays sent with it, in order
    // After the highscores were saved: the tables and the file as written.
    std::optional<records::THighscores> storedTables;
    std::optional<std::vector<uint8_t>> storedFile;
    bool succeeded() const { return failure == ExchangeFailure::None; }
};

class ExchangeObserver {
  public:
    virtual ~ExchangeObserver() = default;
    // The sequence moved to `step` (its command follows).
    virtual void StepStarted(ExchangeStep step) { (void)step; }
    // Bytes of the running transfer, counted against `expected`.
    virtual void TransferProgress(int64_t bytes, int32_t expected) {
        (void)bytes;
        (void)expected;
    }
    // The command of `step` ended with `outcome`.
    virtual void CommandEnded(ExchangeStep step, const FtpOutcome& outcome) {
        (void)step;
        (void)outcome;
    }
};

ExchangeReport RunExchange(const ExchangeRequest& request, FtpTransport& transport,
                           ExchangeObserver& observer);

}  // namespace k3::exchange
