/*
 * Runs one FTP command at a time through libcurl's multi interface, driven by a 5 ms timer on the
 * object's thread. Each public command prepares a Transfer and calls start, which configures the
 * single reused easy handle and adds it to the multi handle. drive then advances curl, reports
 * progress, and hands the finished result to finish. finish commits or discards a download,
 * updates connected_ and folder_, and emits at most one outcome signal. Connect must succeed
 * before any other command. ChangeDir only checks a folder and records it, and every later URL is
 * built from that folder.
 */
#include "launcher/ftp_client.h"

#include <QFile>
#include <QPointer>
#include <QSaveFile>
#include <QTimer>
#include <QUrl>

#include <curl/curl.h>

#include <algorithm>

namespace k3::launcher {

namespace {

// How often the running command is driven.
constexpr int kPumpIntervalMs = 5;

bool InitialiseCurlOnce() {
    // The static is initialised on the first call only, so curl_global_init runs once and a failed
    // initialisation is never retried.
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return initialised;
}

QByteArray HostForUrl(const QString& host) {
    // An IPv6 literal goes into brackets.
    if (host.contains(QLatin1Char(':'))) return "[" + host.toUtf8() + "]";
    // toAce gives the ASCII form of an internationalised name. When it yields nothing, the raw
    // UTF-8 name is used.
    return QUrl::toAce(host).isEmpty() ? host.toUtf8() : QUrl::toAce(host);
}

}  // namespace

struct FtpClient::Curl {
    // The easy handle is removed from the multi handle before it is cleaned up. The quit list is
    // handed to curl as QUOTE for Disconnect, so it lives as long as the handles.
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    curl_slist* quit = nullptr;

    ~Curl() {
        if (easy != nullptr) {
            if (multi != nullptr) curl_multi_remove_handle(multi, easy);
            curl_easy_cleanup(easy);
        }
        // Closes the cached control connection (QUIT when it is still usable).
        if (multi != nullptr) curl_multi_cleanup(multi);
        curl_slist_free_all(quit);
    }
};

// The state of the one running command. It exists from start until finish moves it out, so a
// non-null transfer_ means busy. A QSaveFile is used so that a failed download leaves the target
// file as it was.
struct FtpClient::Transfer {
    FtpCommand kind = FtpCommand::Connect;
    QStringList folder;  // the folder the command works in (for ChangeDir: the new one)
    std::unique_ptr<QSaveFile> download;
    std::unique_ptr<QFile> upload;
    qint64 maxBytes = 0;
    bool tooLong = false;
    QString localError;
};

FtpClient::FtpClient(QObject* parent) : QObject(parent), pump_(new QTimer(this)) {
    // Registered so that FtpCommand can travel through queued signal connections.
    qRegisterMetaType<k3::launcher::FtpCommand>();
    pump_->setInterval(kPumpIntervalMs);
    connect(pump_, &QTimer::timeout, this, &FtpClient::drive);
    // If any initialisation step fails, curl_ stays null and ready() is false, so every command is
    // refused.
    if (!InitialiseCurlOnce()) return;
    auto curl = std::make_unique<Curl>();
    curl->multi = curl_multi_init();
    curl->easy = curl_easy_init();
    curl->quit = curl_slist_append(nullptr, "QUIT");
    if (curl->multi != nullptr && curl->easy != nullptr && curl->quit != nullptr) {
        curl_ = std::move(curl);
    }
}

FtpClient::~FtpClient() {
    pump_->stop();
    // Removing a running transfer marks its connection as broken, so no QUIT waits
    // for an answer; an idle connection is closed with QUIT.
    curl_.reset();
    transfer_.reset();
}

bool FtpClient::ready() const {
    return curl_ != nullptr;
}

bool FtpClient::busy() const {
    return transfer_ != nullptr;
}

bool FtpClient::Connect() {
    return start(FtpCommand::Connect, {}, {});
}

bool FtpClient::ChangeDir(const QString& folder) {
    // An absolute folder starts from the root, and a relative one extends the current folder. From
    // {pub}, "../incoming/." gives {incoming}. A ".." at the root is ignored.
    QStringList target = folder.startsWith(QLatin1Char('/')) ? QStringList() : folder_;
    for (const QString& part : folder.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (part == QLatin1String(".")) continue;
        if (part == QLatin1String("..")) {
            if (!target.isEmpty()) target.removeLast();
            continue;
        }
        target << part;
    }
    // folder_ takes the new value only when finish sees the command succeed.
    return start(FtpCommand::ChangeDir, target, {});
}

bool FtpClient::Download(const QString& remoteName, const QString& localPath, qint64 maxBytes) {
    if (!ready() || busy() || !connected_) return false;
    auto transfer = std::make_unique<Transfer>();
    transfer->download = std::make_unique<QSaveFile>(localPath);
    transfer->maxBytes = maxBytes;
    // A file that cannot be opened does not make the call return false. The error is stored, and
    // start reports it later through error(), like a failed transfer.
    if (!transfer->download->open(QIODevice::WriteOnly)) {
        transfer->localError =
            QStringLiteral("Cannot write %1: %2").arg(localPath, transfer->download->errorString());
    }
    // Set before start, which reuses this Transfer for transfer kinds instead of creating one.
    transfer_ = std::move(transfer);
    return start(FtpCommand::Download, folder_, remoteName);
}

bool FtpClient::Upload(const QString& localPath, const QString& remoteName) {
    if (!ready() || busy() || !connected_) return false;
    auto transfer = std::make_unique<Transfer>();
    transfer->upload = std::make_unique<QFile>(localPath);
    if (!transfer->upload->open(QIODevice::ReadOnly)) {
        transfer->localError =
            QStringLiteral("Cannot read %1: %2").arg(localPath, transfer->upload->errorString());
    }
    transfer_ = std::move(transfer);
    return start(FtpCommand::Upload, folder_, remoteName);
}

bool FtpClient::Disconnect() {
    return start(FtpCommand::Disconnect, folder_, {});
}

QByteArray FtpClient::urlFor(const QStringList& folder, const QString& remoteName) const {
    // Through a proxy, the URL names the proxy, and start puts the real host into the user name.
    const bool viaProxy = !Proxy.isEmpty();
    QByteArray url = "ftp://" + HostForUrl(viaProxy ? Proxy : Host) + ":" +
                     QByteArray::number(viaProxy ? ProxyPort : Port) + "/";
    for (const QString& part : folder) url += QUrl::toPercentEncoding(part) + "/";
    url += QUrl::toPercentEncoding(remoteName);
    return url;
}

namespace {

size_t WriteToDownload(char* data, size_t size, size_t count, void* user);
size_t ReadFromUpload(char* data, size_t size, size_t count, void* user);

}  // namespace

// Static trampolines need the private members; they reach them through these.
struct FtpClientAccess {
    static size_t write(FtpClient& client, const char* data, size_t bytes);
    static size_t read(FtpClient& client, char* data, size_t bytes);
};

bool FtpClient::start(FtpCommand kind, const QStringList& folder, const QString& remoteName) {
    const bool transferKind = kind == FtpCommand::Download || kind == FtpCommand::Upload;
    // A non-transfer command is refused while another runs. Download and Upload arrive with
    // transfer_ already set.
    if (!ready() || (transfer_ != nullptr && !transferKind)) return false;
    if (kind != FtpCommand::Connect && !connected_) {
        // Clearing transfer_ keeps busy() false after a refusal.
        transfer_.reset();
        return false;
    }
    if (!transferKind) {
        transfer_ = std::make_unique<Transfer>();
    }
    transfer_->kind = kind;
    transfer_->folder = folder;
    // The counters restart for each command, so progress for every file counts from zero.
    bytesSent_ = 0;
    bytesRecvd_ = 0;
    reportedBytes_ = 0;

    CURL* easy = curl_->easy;
    // The single easy handle is reused, so all options from the previous command must be cleared.
    curl_easy_reset(easy);
    const QByteArray url = urlFor(folder, remoteName);
    QByteArray user = UserID.toUtf8();
    if (!Proxy.isEmpty()) {
        user += "@" + Host.toUtf8();
        // For UserID "u", Host "h" and Port 2121 this gives "u@h:2121". Port 21 is left out.
        if (Port != 21) user += ":" + QByteArray::number(Port);
    }
    const QByteArray password = Password.toUtf8();
    // TimeOut is in milliseconds, and its whole seconds are taken, at least 1: 500 gives 1, 30000
    // gives 30.
    const long seconds = std::max(1, TimeOut / 1000);

    curl_easy_setopt(easy, CURLOPT_URL, url.constData());  // curl copies every string
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(easy, CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(easy, CURLOPT_PASSWORD, password.constData());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(TimeOut));
    curl_easy_setopt(easy, CURLOPT_SERVER_RESPONSE_TIMEOUT, seconds);
    curl_easy_setopt(easy, CURLOPT_ACCEPTTIMEOUT_MS, static_cast<long>(TimeOut));
    // A transfer that moves less than one byte per second for that many seconds is aborted.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, seconds);
    curl_easy_setopt(easy, CURLOPT_TRANSFERTEXT, 0L);  // TYPE I
    if (!PassiveMode) {
        // For active mode, "-" lets curl choose the local address, and turning EPRT off makes curl
        // send plain PORT.
        curl_easy_setopt(easy, CURLOPT_FTPPORT, "-");
        curl_easy_setopt(easy, CURLOPT_FTP_USE_EPRT, 0L);
    }

    switch (kind) {
        case FtpCommand::Connect:
        case FtpCommand::ChangeDir:
            // Without a body, the command logs in and reaches the URL's folder but transfers no
            // file data.
            curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
            break;
        case FtpCommand::Disconnect:
            curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
            // The QUIT is sent on the connection. finish then marks the client as disconnected
            // whatever the outcome.
            curl_easy_setopt(easy, CURLOPT_QUOTE, curl_->quit);
            break;
        case FtpCommand::Download:
            curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteToDownload);
            curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
            break;
        case FtpCommand::Upload:
            curl_easy_setopt(easy, CURLOPT_UPLOAD, 1L);
            curl_easy_setopt(easy, CURLOPT_READFUNCTION, &ReadFromUpload);
            curl_easy_setopt(easy, CURLOPT_READDATA, this);
            curl_easy_setopt(easy, CURLOPT_INFILESIZE_LARGE,
                             static_cast<curl_off_t>(transfer_->upload->size()));
            break;
    }

    // Emitted before either error path, so every started transaction is matched by
    // transactionStopped in finish.
    if (transferKind) emit transactionStarted();
    if (!transfer_->localError.isEmpty()) {
        // Reported like any other failed transfer, after the transaction closes.
        QTimer::singleShot(0, this, [this] {
            if (transfer_ != nullptr) finish(CURLE_OK);
        });
        return true;
    }
    if (curl_multi_add_handle(curl_->multi, easy) != CURLM_OK) {
        transfer_->localError = QStringLiteral("The transfer could not be started.");
        QTimer::singleShot(0, this, [this] {
            if (transfer_ != nullptr) finish(CURLE_OK);
        });
        return true;
    }
    pump_->start();
    return true;
}

size_t FtpClientAccess::write(FtpClient& client, const char* data, size_t bytes) {
    FtpClient::Transfer* transfer = client.transfer_.get();
    if (transfer == nullptr || transfer->download == nullptr) return 0;
    // The limit is checked before writing. With maxBytes 1000 and 900 bytes received, a 200-byte
    // chunk sets tooLong, and returning 0 makes curl abort.
    if (client.bytesRecvd_ + static_cast<qint64>(bytes) > transfer->maxBytes) {
        transfer->tooLong = true;
        return 0;  // breaks the transfer off
    }
    // A short write keeps the file's error text, which finish reports ahead of curl's own error.
    if (transfer->download->write(data, static_cast<qint64>(bytes)) != static_cast<qint64>(bytes)) {
        transfer->localError = transfer->download->errorString();
        return 0;
    }
    client.bytesRecvd_ += static_cast<qint64>(bytes);
    return bytes;
}

size_t FtpClientAccess::read(FtpClient& client, char* data, size_t bytes) {
    FtpClient::Transfer* transfer = client.transfer_.get();
    if (transfer == nullptr || transfer->upload == nullptr) return CURL_READFUNC_ABORT;
    const qint64 got = transfer->upload->read(data, static_cast<qint64>(bytes));
    // A read of 0 bytes at the end of the file tells curl that the upload is complete.
    if (got < 0) {
        transfer->localError = transfer->upload->errorString();
        return CURL_READFUNC_ABORT;
    }
    client.bytesSent_ += got;
    return static_cast<size_t>(got);
}

namespace {

size_t WriteToDownload(char* data, size_t size, size_t count, void* user) {
    // libcurl passes size * count bytes per call; the client comes back from the user pointer set
    // in start.
    return FtpClientAccess::write(*static_cast<FtpClient*>(user), data, size * count);
}

size_t ReadFromUpload(char* data, size_t size, size_t count, void* user) {
    return FtpClientAccess::read(*static_cast<FtpClient*>(user), data, size * count);
}

}  // namespace

void FtpClient::drive() {
    if (transfer_ == nullptr || curl_ == nullptr) {
        pump_->stop();
        return;
    }
    int running = 0;
    // Does whatever network work is ready without blocking; the running count is not used.
    curl_multi_perform(curl_->multi, &running);

    // Packet notifications are sent here, outside curl's callbacks, so that their
    // handlers may do anything.
    QPointer<FtpClient> alive(this);
    // A signal goes out only when the count changed since the last tick, so there is at most one
    // progress signal every 5 ms.
    if (transfer_->kind == FtpCommand::Download && bytesRecvd_ != reportedBytes_) {
        reportedBytes_ = bytesRecvd_;
        emit packetReceived(bytesRecvd_);
    } else if (transfer_->kind == FtpCommand::Upload && bytesSent_ != reportedBytes_) {
        reportedBytes_ = bytesSent_;
        emit packetSent(bytesSent_);
    }
    if (alive.isNull() || transfer_ == nullptr) return;

    int left = 0;
    // Only the one easy handle is ever in the multi handle, so the first DONE message belongs to
    // the current command.
    while (CURLMsg* message = curl_multi_info_read(curl_->multi, &left)) {
        if (message->msg == CURLMSG_DONE) {
            finish(message->data.result);
            return;
        }
    }
}

void FtpClient::finish(int curlCode) {
    pump_->stop();
    long reply = 0;
    // The server's last reply code is read before the handle is removed, for reportFailure.
    curl_easy_getinfo(curl_->easy, CURLINFO_RESPONSE_CODE, &reply);
    lastReply_ = reply;
    curl_multi_remove_handle(curl_->multi, curl_->easy);

    // transfer_ is moved out before any signal, so busy() is false and handlers may start the next
    // command.
    std::unique_ptr<Transfer> done = std::move(transfer_);
    const FtpCommand kind = done->kind;
    // Success needs curl's success, no local error and no length overrun.
    bool ok = curlCode == CURLE_OK && done->localError.isEmpty() && !done->tooLong;
    if (done->download != nullptr) {
        // commit replaces the target file only now. On any failure, cancelWriting discards the
        // partial data.
        if (ok && !done->download->commit()) {
            done->localError = done->download->errorString();
            ok = false;
        }
        if (!ok) done->download->cancelWriting();
    }
    if (ok) {
        if (kind == FtpCommand::Connect) connected_ = true;
        // Transfers never change folder_. Connect stores an empty folder, so a new connection
        // starts at the root.
        if (kind != FtpCommand::Download && kind != FtpCommand::Upload) folder_ = done->folder;
    }
    // Disconnect clears connected_ even when it fails.
    if (kind == FtpCommand::Disconnect) connected_ = false;

    QPointer<FtpClient> alive(this);
    if (kind == FtpCommand::Download || kind == FtpCommand::Upload) {
        // For transfers, transactionStopped precedes the outcome signal; if a slot deletes the
        // client, nothing more is emitted.
        emit transactionStopped();
        if (alive.isNull()) return;
    }
    if (ok) {
        if (kind == FtpCommand::Connect) {
            emit connected();
        } else {
            emit succeeded(kind);
        }
        return;
    }
    // A failed Disconnect emits no signal.
    if (kind == FtpCommand::Disconnect) return;
    // Failures are reported in this order: local file error, then length limit, then curl's
    // result.
    if (!done->localError.isEmpty()) {
        emit error(done->localError);
    } else if (done->tooLong) {
        emit error(QStringLiteral("The file is longer than %1 bytes.").arg(done->maxBytes));
    } else {
        reportFailure(kind, curlCode);
    }
}

void FtpClient::reportFailure(FtpCommand kind, int curlCode) {
    const auto code = static_cast<CURLcode>(curlCode);
    switch (code) {
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_CONNECT:
            emit connectionFailed();
            return;
        case CURLE_OPERATION_TIMEDOUT:
            // A timeout counts as a connection failure only during Connect. For other commands it
            // falls through to the reply code.
            if (kind == FtpCommand::Connect) {
                emit connectionFailed();
                return;
            }
            break;
        case CURLE_LOGIN_DENIED:
            emit authenticationFailed();
            return;
        default:
            break;
    }
    // A 4xx or 5xx server reply is reported with its code, such as 550 for a missing file.
    if (lastReply_ >= 400 && lastReply_ <= 599) {
        emit failure(kind, static_cast<int>(lastReply_));
        return;
    }
    // Otherwise curl's own text describes the failure.
    emit error(QString::fromUtf8(curl_easy_strerror(code)));
}

}  // namespace k3::launcher
