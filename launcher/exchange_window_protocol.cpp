// The exchange of ExchangeWindow: the request from the window's fields, the worker
// thread that runs it, and what the window shows of its steps and its end.
#include "exchange/exchange_outcome.h"
#include "exchange/proxy_ini.h"
#include "exchange/server_address.h"
#include "launcher/category_dialog.h"
#include "launcher/data_path.h"
#include "launcher/K3_ToolText.h"
#include "launcher/exchange_window.h"
#include "launcher/launcher_folders.h"
#include "launcher/launcher_main_window.h"
#include "launcher/windows1252.h"

#include <QDir>

#include <algorithm>
#include <limits>

namespace k3::launcher {

namespace {

std::filesystem::path ToPath(const QString& file) {
    const QByteArray utf8 = file.toUtf8();
    return std::filesystem::path(std::string(utf8.constData(), static_cast<size_t>(utf8.size())));
}

}  // namespace

// Hands the library's notifications, made on the worker thread, to the window's thread;
// they are dropped when the window is gone (it waits for the worker before then).
class ExchangeWindow::Observer : public exchange::ExchangeObserver {
  public:
    explicit Observer(ExchangeWindow* window) : window_(window) {}
    void StepStarted(ExchangeStep step) override {
        post([step](ExchangeWindow& window) { window.stepStarted(step); });
    }
    void CommandEnded(ExchangeStep step, const exchange::FtpOutcome& outcome) override {
        const bool ok = outcome.ok();
        post([step, ok](ExchangeWindow& window) { window.commandEnded(step, ok); });
    }
    void TransferProgress(int64_t bytes, int32_t expected) override {
        post([bytes, expected](ExchangeWindow& window) { window.showBytesMoved(bytes, expected); });
    }

  private:
    template <typename Call>
    void post(Call call) {
        QMetaObject::invokeMethod(
            window_, [window = window_, call] { call(*window); }, Qt::QueuedConnection);
    }
    ExchangeWindow* window_;
};

void ExchangeWindow::BeginExchange() {
    if (!state_.FtpReady || transport_ == nullptr || state_.Step != ExchangeStep::Idle ||
        worker_.joinable()) {
        return;
    }
    // 1. The proxy, read at every attempt.
    const exchange::ProxySetting proxy =
        exchange::ReadProxyIni(ToPath(FindDataFile(BesideProgramRecordDir(owner_.LauncherDir()),
                                                   QString::fromLatin1(exchange::kProxyFileName))));
    exchange::ExchangeRequest request;
    exchange::FtpSettings& server = request.server;
    if (!proxy.host.empty()) {
        server.proxyHost = proxy.host;
        setWindowTitle(windowTitle() + " Proxy: " + QString::fromStdString(proxy.host));
    }
    server.proxyPort = proxy.port != 0 ? proxy.port : kDefaultProxyPort;
    // 2.
    state_.ExchangeFailed = true;
    // 3. The server and the anonymous login.
    const exchange::ServerAddress address =
        exchange::ParseServerAddress(settings_.exchangeServer.toStdString());
    server.host = address.host;
    server.port = address.port;
    server.timeOutMs = kExchangeTimeOutMs;
    server.user = kExchangeUser;
    server.password = settings_.exchangePassword.toStdString();
    server.passive = settings_.exchangePassiveMode;

    // What the exchange sends and merges: the tables as loaded at activation.
    request.saveDir = ToPath(owner_.SaveDir());
    request.local.tables = local_;
    request.local.status = localStatus_;
    request.local.fileAtLoad = localFileAtLoad_;
    request.releaseNumber = owner_.ReleaseNumber();
    request.playerName = ToWindows1252(NameEdit_->text());
    request.playerEMail = ToWindows1252(EMailEdit_->text());
    request.programRuns = programRuns_;
    request.sent = categories_.checkedCategories();
    request.now = clock_.Now();
    request.uploadNumber =
        std::uniform_int_distribution<uint32_t>(0, exchange::kLargestUploadNumber)(random_);

    state_.Step = ExchangeStep::Connected;
    report_.reset();
    reportApplied_ = false;
    exchange::FtpTransport& transport = *transport_;
    worker_ = std::thread([this, request = std::move(request), &transport] {
        Observer observer(this);
        report_ = exchange::RunExchange(request, transport, observer);
        QMetaObject::invokeMethod(
            this, [this] { applyReport(); }, Qt::QueuedConnection);
    });
}

void ExchangeWindow::stepStarted(ExchangeStep step) {
    if (closed_ || reportApplied_) return;
    switch (step) {
        case ExchangeStep::ListReceived:
            state_.ExpectedBytes = exchange::kExpectedListBytes;
            state_.BytesMoved = 0;
            wl_->setText(text(1329));
            break;
        case ExchangeStep::NewsReceived:
            Balken_->setValue(0);
            state_.ExpectedBytes = exchange::kExpectedNewsBytes;
            state_.BytesMoved = 0;
            wl_->setText(text(1810) + " " + text(1333));
            break;
        case ExchangeStep::Uploaded:
            Balken_->setValue(0);
            state_.ExpectedBytes = exchange::kExpectedUploadBytes;
            state_.BytesMoved = 0;
            wl_->setText(text(1330));
            break;
        case ExchangeStep::Finishing:
            wl_->setText(text(1335));
            break;
        case ExchangeStep::Done:
            return;  // the report follows
        default:
            break;
    }
    state_.Step = step;
}

void ExchangeWindow::commandEnded(ExchangeStep step, bool ok) {
    // The connection is made: the exchange has not failed (yet).
    if (step == ExchangeStep::Connected && ok) state_.ExchangeFailed = false;
}

void ExchangeWindow::showBytesMoved(int64_t bytes, int32_t expected) {
    if (closed_ || reportApplied_) return;
    state_.BytesMoved =
        static_cast<int32_t>(std::clamp<int64_t>(bytes, 0, std::numeric_limits<int32_t>::max()));
    if (expected <= 0) return;
    const int64_t percent = int64_t{state_.BytesMoved} * 100 / expected;
    Balken_->setValue(static_cast<int>(std::min<int64_t>(percent, Balken_->maximum())));
}

void ExchangeWindow::applyReport() {
    if (reportApplied_ || !report_) return;
    reportApplied_ = true;
    const exchange::ExchangeReport& report = *report_;
    if (report.listAccepted) {
        owner_.ToolConfig().CentralListStamp = report.listStamp;
        state_.ServerRelease = report.serverRelease;
    }
    if (report.storedTables && report.storedFile) {
        // What the window holds is what the file now holds.
        local_ = *report.storedTables;
        localFileAtLoad_ = report.storedFile;
    }
    state_.ExchangeFailed = !report.succeeded();
    if (closed_ || report.failure == exchange::ExchangeFailure::Cancelled) return;
    if (!report.succeeded()) showFailure(report);
    ShowResultPage();
}

void ExchangeWindow::showReport(const exchange::ExchangeReport& report) {
    if (exchangeRunning()) return;
    report_ = report;
    reportApplied_ = false;
    applyReport();
}

void ExchangeWindow::showFailure(const exchange::ExchangeReport& report) {
    // What failed at the top, in bold; below it what that means for the highscores.
    // The completion texts do not go with a failure.
    Ende1_->hide();
    ende3_->move(ende3_->x(), Ende1_->y());
    // A text that names the record folder names the one of this run.
    ende3_->setText(FillPlaceholder(text(exchange::FailureTextId(report.failure)),
                                    QDir::toNativeSeparators(owner_.SaveDir())));
    Ende2_->move(Ende2_->x(), ende3_->y() + ende3_->height() + 6);
    Ende2_->resize(Ende2_->width(), 80);
    Ende2_->setText(text(exchange::ConsequenceTextId(report.highscores)));
}

void ExchangeWindow::ShowResultPage() {
    state_.Step = ExchangeStep::Done;
    wl_->setText(text(1001));
    showPage(panel3_);
    repaint();
}

void ExchangeWindow::stopExchange() {
    if (transport_ != nullptr) transport_->Cancel();
    if (worker_.joinable()) worker_.join();
    // The report of an exchange that ended while the window closed still counts.
    applyReport();
    transport_.reset();
}

}  // namespace k3::launcher
