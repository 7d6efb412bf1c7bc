/*
 * Runs the highscore exchange off the GUI thread. startExchange checks the player and starts a
 * single-shot timer. connectNow then builds an ExchangeRequest from the proxy file, the settings
 * and the loaded tables, and runs exchange::RunExchange on a worker thread. The Observer posts the
 * worker's notifications back as queued calls, which update the shared ExchangeState and emit
 * signals. When the run returns, applyReport adopts the stored tables and emits finished. stop
 * cancels the transport, joins the worker and applies a report still pending; the destructor calls
 * stop.
 */
#include "launcher/exchange_controller.h"

#include "exchange/curl_ftp_transport.h"
#include "exchange/exchange_outcome.h"
#include "exchange/proxy_ini.h"
#include "exchange/server_address.h"
#include "launcher/data_path.h"
#include "launcher/exchange_name.h"
#include "launcher/launcher_controller.h"
#include "launcher/launcher_folders.h"
#include "launcher/windows1252.h"
#include "records/atomic_file.h"
#include "records/saved_games.h"

#include <algorithm>
#include <limits>

namespace k3::launcher {

namespace {

// The path is built from the name's UTF-8 bytes.
std::filesystem::path ToPath(const QString& file) {
    const QByteArray utf8 = file.toUtf8();
    return std::filesystem::path(std::string(utf8.constData(), static_cast<size_t>(utf8.size())));
}

}  // namespace

// A transport that is not ready gives nullptr; the constructor then clears ftpReady, and
// connectNow emits noTransport.
std::unique_ptr<exchange::FtpTransport> MakeFtpTransport() {
    auto transport = std::make_unique<exchange::CurlFtpTransport>();
    if (!transport->ready()) return nullptr;
    return transport;
}

// Hands the library's notifications, made on the worker thread, to the controller's
// thread; they are dropped when the controller is gone (it waits for the worker
// before then).
class ExchangeController::Observer : public exchange::ExchangeObserver {
  public:
    explicit Observer(ExchangeController* controller) : controller_(controller) {}
    void StepStarted(ExchangeStep step) override {
        post([step](ExchangeController& controller) { controller.onStepStarted(step); });
    }
    // Only the ok flag of the outcome crosses to the controller's thread; each notification passes
    // plain values only.
    void CommandEnded(ExchangeStep step, const exchange::FtpOutcome& outcome) override {
        const bool ok = outcome.ok();
        post([step, ok](ExchangeController& controller) { controller.onCommandEnded(step, ok); });
    }
    void TransferProgress(int64_t bytes, int32_t expected) override {
        post([bytes, expected](ExchangeController& controller) {
            controller.onBytesMoved(bytes, expected);
        });
    }

  private:
    template <typename Call>
    void post(Call call) {
        // controller_ is the context object, so the call runs later in the controller's thread and
        // is dropped if the controller has been destroyed.
        QMetaObject::invokeMethod(
            controller_, [controller = controller_, call] { call(*controller); },
            Qt::QueuedConnection);
    }
    ExchangeController* controller_;
};

ExchangeController::ExchangeController(LauncherController& launcher,
                                       const LauncherSettings& settings, ExchangeState& state,
                                       std::unique_ptr<exchange::FtpTransport> transport,
                                       const records::DayClock& clock, QObject* parent)
    : QObject(parent),
      launcher_(launcher),
      settings_(settings),
      state_(state),
      clock_(clock),
      transport_(std::move(transport)) {
    // serverRelease starts at 0, so newerReleaseAnnounced stays false until a report sets it.
    state_.ftpReady = transport_ != nullptr;
    state_.serverRelease = 0;
    // Seeded from the clock, so the upload numbers differ from one run to the next.
    random_.seed(static_cast<std::mt19937::result_type>(
        std::chrono::system_clock::now().time_since_epoch().count()));
    // Single-shot, so each startExchange gives at most one connectNow, after the delay.
    connectTimer_.setSingleShot(true);
    connectTimer_.setInterval(kConnectDelay);
    connect(&connectTimer_, &QTimer::timeout, this, &ExchangeController::connectNow);
}

ExchangeController::~ExchangeController() {
    stop();
}

// Reads the release number and the program runs here, both of which buildRequest uses later. A
// stored name wider than kMaxNameWidth is cleared in the tool configuration itself, not only in
// the value returned.
PlayerEntry ExchangeController::readStoredPlayer() {
    launcher_.readReleaseNumber();
    programRuns_ = records::ReadProgramRuns(ToPath(launcher_.saveDir()));
    records::TToolConfig& config = launcher_.toolConfig();
    if (NameWidth(FromWindows1252(config.PlayerName.Text())) > kMaxNameWidth) {
        config.PlayerName.Assign("");
    }
    return {FromWindows1252(config.PlayerName.Text()), FromWindows1252(config.PlayerEMail.Text())};
}

void ExchangeController::setPlayerName(const QString& name) {
    launcher_.toolConfig().PlayerName.Assign(ToWindows1252(name));
}

void ExchangeController::setPlayerEMail(const QString& eMail) {
    launcher_.toolConfig().PlayerEMail.Assign(ToWindows1252(eMail));
}

// Takes the file's bytes before parsing it, reading up to one byte more than the fixed size so
// that an over-long file never equals one of the right size. The snapshot goes into the request
// together with the tables.
void ExchangeController::loadLocalHighscores() {
    const std::filesystem::path saveDir = ToPath(launcher_.saveDir());
    localState_.fileAtLoad =
        records::ReadFileBytes(records::RecordFilePath(saveDir, records::kHighscoreFileName),
                               records::kHighscoreFileSize + 1);
    // A status of ReadFailed makes startExchange refuse.
    records::LoadHighscores(saveDir, localState_.tables, localState_.status, clock_);
    emit localHighscoresLoaded();
}

bool ExchangeController::localHighscoresUnreadable() const {
    return localState_.status == records::RecordStatus::ReadFailed;
}

// True unless the top local scores of all categories except CategoryIndex(1, 2, 1) add up to zero;
// if only that category has a score of 500, the sum 500 minus 500 gives false.
bool ExchangeController::hasCategoriesToChoose() const {
    constexpr int kClearMiddelLimit = records::CategoryIndex(1, 2, 1);
    int64_t sum = 0;
    for (int c = 0; c < records::kCategories; ++c) {
        sum += localState_.tables.Table(records::kLocalBlock, c)[0].Score;
    }
    return sum - localState_.tables.Table(records::kLocalBlock, kClearMiddelLimit)[0].Score != 0;
}

// An empty StartCheck means accepted; nothing connects here, and connecting waits for the timer.
StartCheck ExchangeController::startExchange(const PlayerEntry& player,
                                             const std::array<bool, records::kCategories>& sent) {
    // This refusal comes before the step is reset, so it leaves the step as it was.
    if (localHighscoresUnreadable()) return {StartRefusal::HighscoresUnreadable, {}};
    // Resetting to Idle lets connectNow's guard pass after an earlier exchange has reached Done.
    state_.step = ExchangeStep::Idle;
    if (player.name.trimmed().isEmpty()) return {StartRefusal::NoName, {}};
    const QString name = NameFieldUpperCase(player.name);
    const int bad = FirstDisallowedCharacter(name);
    // The character is taken from the upper-cased name, the text that was checked.
    if (bad >= 0) return {StartRefusal::DisallowedCharacter, name[bad]};
    player_ = player;
    sent_ = sent;
    connectTimer_.start();
    return {};
}

void ExchangeController::connectNow() {
    if (!state_.ftpReady) {
        emit noTransport();
        return;
    }
    // Returns without starting while an exchange is in progress or the worker thread object is
    // still joinable.
    if (transport_ == nullptr || state_.step != ExchangeStep::Idle || worker_.joinable()) return;
    exchange::ExchangeRequest request = buildRequest();
    // Setting the step and clearing the report before the thread starts means the new run's report
    // is the one applyReport will take.
    state_.step = ExchangeStep::Connected;
    report_.reset();
    reportApplied_ = false;
    exchange::FtpTransport& transport = *transport_;
    // The transport is captured by reference; stop joins this thread before it resets transport_.
    // report_ is written here before applyReport is queued, and applyReport reads it only after
    // that.
    worker_ = std::thread([this, request = std::move(request), &transport] {
        Observer observer(this);
        report_ = exchange::RunExchange(request, transport, observer);
        QMetaObject::invokeMethod(
            this, [this] { applyReport(); }, Qt::QueuedConnection);
    });
}

exchange::ExchangeRequest ExchangeController::buildRequest() {
    // The proxy, read at every attempt.
    const exchange::ProxySetting proxy = exchange::ReadProxyIni(
        ToPath(FindDataFile(BesideProgramRecordDir(launcher_.launcherDir()),
                            QString::fromLatin1(exchange::kProxyFileName))));
    exchange::ExchangeRequest request;
    exchange::FtpSettings& server = request.server;
    if (!proxy.host.empty()) {
        server.proxyHost = proxy.host;
        emit proxyUsed(QString::fromStdString(proxy.host));
    }
    // The default proxy port is set even when no proxy host is given.
    server.proxyPort = proxy.port != 0 ? proxy.port : kDefaultProxyPort;
    // The exchange counts as failed until onCommandEnded sees a successful connect; applyReport
    // sets the final value.
    state_.exchangeFailed = true;
    // The server and the anonymous login.
    const exchange::ServerAddress address =
        exchange::ParseServerAddress(settings_.exchangeServer.toStdString());
    server.host = address.host;
    server.port = address.port;
    server.timeOutMs = kExchangeTimeOutMs;
    server.user = kExchangeUser;
    server.password = settings_.exchangePassword.toStdString();
    server.passive = settings_.exchangePassiveMode;

    // What the exchange sends and merges: the tables as loaded at activation.
    request.saveDir = ToPath(launcher_.saveDir());
    // A copy of the tables as loaded; localState_ itself changes only in applyReport.
    request.local = localState_;
    request.releaseNumber = launcher_.releaseNumber();
    request.playerName = ToWindows1252(player_.name);
    request.playerEMail = ToWindows1252(player_.eMail);
    request.programRuns = programRuns_;
    request.sent = sent_;
    request.now = clock_.Now();
    // Uniform over 0 to kLargestUploadNumber, both ends included.
    request.uploadNumber =
        std::uniform_int_distribution<uint32_t>(0, exchange::kLargestUploadNumber)(random_);
    return request;
}

void ExchangeController::onStepStarted(ExchangeStep step) {
    // Notifications that arrive after stop or after the report are ignored, so a late one cannot
    // move the step back.
    if (stopped_ || reportApplied_) return;
    switch (step) {
        case ExchangeStep::ListReceived:
            state_.expectedBytes = exchange::kExpectedListBytes;
            state_.bytesMoved = 0;
            break;
        case ExchangeStep::NewsReceived:
            state_.expectedBytes = exchange::kExpectedNewsBytes;
            state_.bytesMoved = 0;
            break;
        case ExchangeStep::Uploaded:
            state_.expectedBytes = exchange::kExpectedUploadBytes;
            state_.bytesMoved = 0;
            break;
        // Done is not stored here; applyReport sets it together with the finished signal.
        case ExchangeStep::Done:
            return;  // the report follows
        default:
            break;
    }
    state_.step = step;
    emit stepStarted(step);
}

void ExchangeController::onCommandEnded(ExchangeStep step, bool ok) {
    // The connection is made: the exchange has not failed (yet).
    if (step == ExchangeStep::Connected && ok) state_.exchangeFailed = false;
}

void ExchangeController::onBytesMoved(int64_t bytes, int32_t expected) {
    if (stopped_ || reportApplied_) return;
    // Clamped to the int32 range; bytesMoved is updated even when no progress signal follows.
    state_.bytesMoved =
        static_cast<int32_t>(std::clamp<int64_t>(bytes, 0, std::numeric_limits<int32_t>::max()));
    if (expected <= 0) return;
    const int64_t percent = int64_t{state_.bytesMoved} * 100 / expected;
    // Capped at 100: 3000 bytes of an expected 2000 gives 150, and the signal carries 100.
    emit progressChanged(static_cast<int>(std::min<int64_t>(percent, 100)));
}

void ExchangeController::applyReport() {
    // The worker's queued call and stop can both reach this method; reportApplied_ lets only the
    // first one act.
    if (reportApplied_ || !report_) return;
    reportApplied_ = true;
    const exchange::ExchangeReport& report = *report_;
    if (report.listAccepted) {
        launcher_.toolConfig().CentralListStamp = report.listStamp;
        state_.serverRelease = report.serverRelease;
    }
    // Tables and file snapshot are replaced together, so a later change check compares against
    // what was written.
    if (report.storedTables && report.storedFile) {
        // What the controller holds is what the file now holds.
        localState_.tables = *report.storedTables;
        localState_.fileAtLoad = report.storedFile;
    }
    state_.exchangeFailed = !report.succeeded();
    // After stop or a cancelled run, the state is updated but the step does not become Done and
    // finished is not emitted.
    if (stopped_ || report.failure == exchange::ExchangeFailure::Cancelled) return;
    state_.step = ExchangeStep::Done;
    emit finished(report);
}

bool ExchangeController::newerReleaseAnnounced() const {
    // With serverRelease still 0 and a release number of 0 or more, this is false.
    return !state_.exchangeFailed && launcher_.releaseNumber() < state_.serverRelease;
}

void ExchangeController::stop() {
    // Set first, so queued notifications that are handled later are ignored.
    stopped_ = true;
    connectTimer_.stop();
    if (transport_ != nullptr) transport_->Cancel();
    // Cancel lets RunExchange return, so the join does not wait for the whole exchange.
    if (worker_.joinable()) worker_.join();
    // The report of an exchange that ended while stopping still counts.
    applyReport();
    transport_.reset();
    // After stop, connectNow only emits noTransport.
    state_.ftpReady = false;
}

}  // namespace k3::launcher
