// The exchange protocol of TKTInternetForm: the sequence of FTP commands, the
// notification handlers and the processing of the central list.
#include "launcher/KTErweitert.h"
#include "launcher/KTInternet.h"
#include "launcher/KThaupt.h"
#include "launcher/data_path.h"
#include "launcher/launcher_folders.h"
#include "launcher/message.h"
#include "launcher/proxy_ini.h"
#include "launcher/windows1252.h"
#include "records/atomic_file.h"
#include "records/central_list.h"
#include "records/exchange_records.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <limits>

namespace k3::launcher {

namespace {

std::filesystem::path ToPath(const QString& file) {
    const QByteArray utf8 = file.toUtf8();
    return std::filesystem::path(std::string(utf8.constData(), static_cast<size_t>(utf8.size())));
}

}  // namespace

void TKTInternetForm::BeginExchange() {
    if (!state_.FtpReady || ftp_ == nullptr || state_.Step != ExchangeStep::Idle) return;
    // 1. The proxy, read at every attempt.
    const ProxySetting proxy = ReadProxyIni(FindDataFile(
        BesideProgramRecordDir(owner_.LauncherDir()), QString::fromLatin1(kProxyFileName)));
    ftp_->Proxy = proxy.host;
    ftp_->ProxyPort = proxy.port != 0 ? proxy.port : kDefaultProxyPort;
    if (!proxy.host.isEmpty()) setWindowTitle(windowTitle() + " Proxy: " + proxy.host);
    // 2.
    state_.ExchangeFailed = true;
    // 3. The server and the anonymous login.
    const ServerAddress server = ParseServerAddress(settings_.exchangeServer);
    ftp_->Host = server.host;
    ftp_->Port = server.port;
    ftp_->TimeOut = kExchangeTimeOutMs;
    ftp_->UserID = QString::fromLatin1(kExchangeUser);
    ftp_->Password = settings_.exchangePassword;
    ftp_->PassiveMode = settings_.exchangePassiveMode;
    // The transfer files need their folder.
    QDir().mkpath(owner_.SaveDir());
    ftp_->Connect();
}

void TKTInternetForm::AdvanceExchange() {
    if (ftp_ == nullptr) return;
    bool issued = true;
    switch (state_.Step) {
        case ExchangeStep::Connected:
            state_.Step = ExchangeStep::InPub;
            issued = ftp_->ChangeDir(QString::fromLatin1(kServerListFolder));
            break;
        case ExchangeStep::InPub:
            state_.ExpectedBytes = kExpectedListBytes;
            wl_->setText(text(1329));
            state_.BytesMoved = 0;
            state_.Step = ExchangeStep::ListReceived;
            checkBytesPending_ = true;
            issued = ftp_->Download(QString::fromLatin1(kCentralListRemoteName),
                                    savePath(kCentralListTempName), kMaxListDownloadBytes);
            break;
        case ExchangeStep::ListReceived:
            Balken_->setValue(0);
            state_.ExpectedBytes = kExpectedNewsBytes;
            wl_->setText(text(1810) + " " + text(1333));
            state_.Step = ExchangeStep::NewsReceived;
            issued = ftp_->Download(QString::fromLatin1(kNewsRemoteName), savePath(kNewsFileName),
                                    kMaxNewsDownloadBytes);
            break;
        case ExchangeStep::NewsReceived:
            state_.Step = ExchangeStep::InParent;
            issued = ftp_->ChangeDir(QStringLiteral(".."));
            break;
        case ExchangeStep::InParent:
            state_.Step = ExchangeStep::InIncoming;
            issued = ftp_->ChangeDir(QString::fromLatin1(kServerUploadFolder));
            break;
        case ExchangeStep::InIncoming:
            ProcessListAndSend();
            break;
        case ExchangeStep::Uploaded:
            CloseExchange();
            break;
        case ExchangeStep::Finishing:
            ShowResultPage();
            break;
        case ExchangeStep::Idle:
        case ExchangeStep::Done:
            break;
    }
    if (!issued) state_.ExchangeFailed = true;
}

bool TKTInternetForm::localFileChangedSinceLoad() const {
    const auto now = records::ReadFileBytes(ToPath(owner_.SaveDir()) / records::kHighscoreFileName,
                                            records::kHighscoreFileSize + 1);
    return now != localFileAtLoad_;
}

void TKTInternetForm::ProcessListAndSend() {
    // 1. The central list: whole, the local highscores unchanged, the right magic.
    records::TCentralList list;
    records::CentralListCheck check =
        records::ReadCentralList(ToPath(savePath(kCentralListTempName)), local_, list);
    // The tables in memory are those of the file; had the file changed since (the
    // game wrote new results), storing them would lose those results.
    if ((check == records::CentralListCheck::Valid ||
         check == records::CentralListCheck::WrongMagic) &&
        localFileChangedSinceLoad()) {
        check = records::CentralListCheck::LocalTablesChanged;
    }
    if (check != records::CentralListCheck::Valid) {
        ShowListFailure(check == records::CentralListCheck::LocalTablesChanged ? 1302 : 1301);
        CloseExchange();
        return;
    }
    owner_.ToolConfig().CentralListStamp = list.ListStamp;
    state_.ServerRelease = list.ServerRelease;

    // 2. to 4. The upload, the own results in the list, the list as worldwide block.
    const std::string name = ToWindows1252(NameEdit_->text());
    const std::string eMail = ToWindows1252(EMailEdit_->text());
    records::UploadInput input;
    input.ReleaseNumber = owner_.ReleaseNumber();
    input.PlayerName = name;
    input.PlayerEMail = eMail;
    input.ProgramRuns = programRuns_;
    input.Sent = categories_.checkedCategories();
    input.Now = clock_.Now();
    const records::TUploadRecord upload = records::BuildUpload(local_, input);
    records::MergeOwnResults(list, upload, input.Now);
    records::StoreCentralTables(list, local_);
    records::RecordStatus saved = records::RecordStatus::Ok;
    records::SaveHighscores(ToPath(owner_.SaveDir()), local_, saved);
    if (saved != records::RecordStatus::Ok) {
        // The worldwide tables did not reach the game; the old file stays as it was, and
        // nothing is sent, so a later exchange can do it all again.
        ShowListFailure(kHighscoresNotWrittenText);
        CloseExchange();
        return;
    }
    localFileAtLoad_ = records::ReadFileBytes(
        ToPath(owner_.SaveDir()) / records::kHighscoreFileName, records::kHighscoreFileSize + 1);

    // 5. The upload record.
    state_.ExpectedBytes = kExpectedUploadBytes;
    records::WriteUploadRecord(ToPath(savePath(kUploadTempName)), upload);

    // 6., 7. Send it under a random name.
    Balken_->setValue(0);
    state_.Step = ExchangeStep::Uploaded;
    wl_->setText(text(1330));
    state_.BytesMoved = 0;
    checkBytesPending_ = true;
    std::uniform_int_distribution<int> number(0, kLargestUploadNumber);
    const QString remoteName =
        QString::number(number(random_)) + QString::fromLatin1(kUploadExtension);
    if (!ftp_->Upload(savePath(kUploadTempName), remoteName)) state_.ExchangeFailed = true;
}

void TKTInternetForm::ShowListFailure(int textId) {
    Ende1_->hide();
    // The body text tells of a list received; it does not go with a failure.
    Ende2_->hide();
    ende3_->move(ende3_->x(), Ende1_->y());
    ende3_->setText(text(textId));
}

void TKTInternetForm::CloseExchange() {
    QFile::remove(savePath(kCentralListTempName));
    QFile::remove(savePath(kUploadTempName));
    state_.Step = ExchangeStep::Finishing;
    wl_->setText(text(1335));
    if (ftp_ != nullptr) ftp_->Disconnect();
    AdvanceExchange();
}

void TKTInternetForm::ShowResultPage() {
    state_.Step = ExchangeStep::Done;
    wl_->setText(text(1001));
    showPage(panel3_);
    repaint();
}

void TKTInternetForm::NFTPConnect() {
    if (state_.Step != ExchangeStep::Idle) return;
    state_.ExchangeFailed = false;
    state_.Step = ExchangeStep::Connected;
    AdvanceExchange();
}

void TKTInternetForm::NFTPSuccess(FtpCommand kind) {
    if (state_.InTransaction) return;
    switch (kind) {
        case FtpCommand::Download:
        case FtpCommand::Upload:
            checkBytesAfterTransfer();
            AdvanceExchange();
            break;
        case FtpCommand::ChangeDir:
            AdvanceExchange();
            break;
        case FtpCommand::Connect:
        case FtpCommand::Disconnect:
            break;
    }
}

void TKTInternetForm::checkBytesAfterTransfer() {
    // A list or upload that moved nothing counts as a failed exchange.
    if (!checkBytesPending_) return;
    checkBytesPending_ = false;
    if (state_.BytesMoved == 0) state_.ExchangeFailed = true;
}

void TKTInternetForm::NFTPTransactionStart() {
    state_.InTransaction = true;
}

void TKTInternetForm::NFTPTransactionStop() {
    state_.InTransaction = false;
}

void TKTInternetForm::NFTPPacketSent(qint64 bytes) {
    showBytesMoved(bytes);
}

void TKTInternetForm::NFTPPacketRecvd(qint64 bytes) {
    showBytesMoved(bytes);
}

void TKTInternetForm::showBytesMoved(qint64 bytes) {
    state_.BytesMoved =
        static_cast<int32_t>(std::clamp<qint64>(bytes, 0, std::numeric_limits<int32_t>::max()));
    if (state_.ExpectedBytes <= 0) return;
    const qint64 percent = qint64{state_.BytesMoved} * 100 / state_.ExpectedBytes;
    Balken_->setValue(static_cast<int>(std::min<qint64>(percent, Balken_->maximum())));
}

void TKTInternetForm::NFTPError() {
    // The exchange stops where it is; the player closes the window.
    state_.ExchangeFailed = true;
    checkBytesPending_ = false;
}

}  // namespace k3::launcher
