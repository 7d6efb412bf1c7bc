// FtpClient: the FTP client of the highscore exchange, on libcurl.
//
// One command runs at a time; each call starts it and returns at once, and the
// outcome arrives as notifications on the thread that owns the client (the
// user-interface thread), so windows stay responsive. A curl multi handle is driven
// by a timer of this object; no other thread is involved. Every command reuses the
// one control connection opened by Connect.
//
// Notifications of a command, in this order:
//   Connect:    connected()                          or one error notification
//   ChangeDir:  succeeded(ChangeDir)                 or one error notification
//   Download,
//   Upload:     transactionStarted(), packetReceived / packetSent (running byte count),
//               transactionStopped(), succeeded(kind) or, after transactionStopped(),
//               one error notification
//   Disconnect: succeeded(Disconnect); its problems are not reported (the
//               connection ends either way)
// Error notifications: connectionFailed() (server not reached, time-out while
// connecting), authenticationFailed() (login refused), failure(kind, reply) (the
// server refused a command with a reply of 400..599), error(text) (anything else,
// also a local file that cannot be read or written).
//
// Transfers are binary (TYPE I). Data connections are active (PORT, the address of
// the control connection) unless PassiveMode is set.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class QTimer;

namespace k3::launcher {

enum class FtpCommand { Connect, ChangeDir, Download, Upload, Disconnect };

class FtpClient : public QObject {
    Q_OBJECT
  public:
    explicit FtpClient(QObject* parent = nullptr);
    ~FtpClient() override;  // ends any connection; a running command is abandoned

    // Whether libcurl could be set up; without it every command is refused.
    bool ready() const;

    // Set before Connect.
    QString Host;
    int Port = 21;
    QString UserID;
    QString Password;
    int TimeOut = 60'000;  // ms, for each step of an operation
    // With a proxy host the control connection goes to Proxy:ProxyPort and the
    // login name is UserID + "@" + Host (+ ":" + Port when Port is not 21).
    QString Proxy;
    int ProxyPort = 21;
    bool PassiveMode = false;

    // Each returns false, without a notification, while another command runs or
    // before a successful Connect (except Connect itself).
    bool Connect();
    // `folder`: a name below the current folder, ".." for the parent, or an
    // absolute path starting with "/".
    bool ChangeDir(const QString& folder);
    // RETR `remoteName` of the current folder into `localPath`. The local file is
    // replaced only when the whole transfer succeeded; a transfer longer than
    // `maxBytes` is broken off as an error.
    bool Download(const QString& remoteName, const QString& localPath, qint64 maxBytes);
    // STOR the whole file `localPath` as `remoteName` in the current folder.
    bool Upload(const QString& localPath, const QString& remoteName);
    // QUIT.
    bool Disconnect();

    bool busy() const;
    bool connectedToServer() const { return connected_; }
    // Bytes of the running (or last) transfer.
    qint64 BytesSent() const { return bytesSent_; }
    qint64 BytesRecvd() const { return bytesRecvd_; }
    // The last reply of the server to the last command (0 when there was none).
    long lastReply() const { return lastReply_; }
    // The current remote folder as a path below the login folder ("" = login folder).
    QString currentFolder() const { return folder_.join(QLatin1Char('/')); }

  signals:
    void connected();
    void succeeded(k3::launcher::FtpCommand kind);
    void transactionStarted();
    void transactionStopped();
    void packetSent(qint64 bytes);
    void packetReceived(qint64 bytes);
    void error(const QString& text);
    void failure(k3::launcher::FtpCommand kind, int reply);
    void authenticationFailed();
    void connectionFailed();

  private:
    friend struct FtpClientAccess;  // curl's read and write callbacks
    struct Curl;
    struct Transfer;

    bool start(FtpCommand kind, const QStringList& folder, const QString& remoteName);
    void drive();
    void finish(int curlCode);
    void reportFailure(FtpCommand kind, int curlCode);
    QByteArray urlFor(const QStringList& folder, const QString& remoteName) const;

    std::unique_ptr<Curl> curl_;
    std::unique_ptr<Transfer> transfer_;
    QTimer* pump_;
    QStringList folder_;
    bool connected_ = false;
    qint64 bytesSent_ = 0;
    qint64 bytesRecvd_ = 0;
    qint64 reportedBytes_ = 0;
    long lastReply_ = 0;
};

}  // namespace k3::launcher

Q_DECLARE_METATYPE(k3::launcher::FtpCommand)
