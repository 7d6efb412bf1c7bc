// The exchange's FTP client against a real server: the commands and notifications
// of a whole exchange on one control connection, and how each kind of problem is
// reported; a download replaces its local file only when it completed.
#include "launcher/ftp_client.h"
#include "launcher/tests/ftp_test_server.h"

#include <QPointer>
#include <QRegularExpression>
#include <QTest>

using k3::launcher::FtpClient;
using k3::launcher::FtpCommand;
using k3::launcher::test::ClosedPort;
using k3::launcher::test::FtpTestServer;
using k3::launcher::test::ReadBytes;
using k3::launcher::test::WriteBytes;

namespace {

// Every notification of a client as a short line, in order of arrival.
class Notifications {
  public:
    // Connects every signal of the client. State changes are kept as short text lines in order of
    // arrival, while packet progress goes to the separate received and sent lists, so the number
    // of packets never changes a comparison of lines.
    explicit Notifications(FtpClient& client) {
        QObject::connect(&client, &FtpClient::connected, [this] { lines << "connected"; });
        QObject::connect(&client, &FtpClient::succeeded,
                         [this](FtpCommand kind) { lines << "succeeded " + Name(kind); });
        QObject::connect(&client, &FtpClient::transactionStarted, [this] { lines << "start"; });
        QObject::connect(&client, &FtpClient::transactionStopped, [this] { lines << "stop"; });
        QObject::connect(&client, &FtpClient::packetReceived, [this](qint64 n) { received << n; });
        QObject::connect(&client, &FtpClient::packetSent, [this](qint64 n) { sent << n; });
        QObject::connect(&client, &FtpClient::error, [this](const QString&) { lines << "error"; });
        // Records the command kind and the server's reply code, as in "failure cd 550".
        QObject::connect(&client, &FtpClient::failure, [this](FtpCommand kind, int reply) {
            lines << QStringLiteral("failure %1 %2").arg(Name(kind)).arg(reply);
        });
        QObject::connect(&client, &FtpClient::authenticationFailed,
                         [this] { lines << "authentication failed"; });
        QObject::connect(&client, &FtpClient::connectionFailed,
                         [this] { lines << "connection failed"; });
    }

    // Gives each command kind a short name for the lines; a value outside the five cases gives an
    // empty string.
    static QString Name(FtpCommand kind) {
        switch (kind) {
            case FtpCommand::Connect:
                return "connect";
            case FtpCommand::ChangeDir:
                return "cd";
            case FtpCommand::Download:
                return "download";
            case FtpCommand::Upload:
                return "upload";
            case FtpCommand::Disconnect:
                return "disconnect";
        }
        return {};
    }

    QStringList lines;
    QList<qint64> received;
    QList<qint64> sent;
};

// Byte i is seed + 7 i, wrapping in char. Since 7 and 256 share no factor, the bytes repeat only
// every 256 positions, so a copy shifted by less than 256 bytes does not compare equal. With seed
// 3 the bytes start 3, 10, 17.
QByteArray Pattern(int size, char seed) {
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i) bytes[i] = static_cast<char>(seed + i * 7);
    return bytes;
}

// Points the client at the local test server's port and logs in as the anonymous user, whose "pub"
// folder is read-only and whose "incoming" folder is writable.
void Configure(FtpClient& client, int port) {
    client.Host = QStringLiteral("127.0.0.1");
    client.Port = port;
    client.UserID = QStringLiteral("anonymous");
    client.Password = QStringLiteral("highscores@davlo.example");
}

// Runs one command to its end.
#define RUN(client, call)                                  \
    do {                                                   \
        QVERIFY(call);                                     \
        QTRY_VERIFY_WITH_TIMEOUT(!(client).busy(), 20000); \
    } while (false)

}  // namespace

class FtpClientTest : public QObject {
    Q_OBJECT
  private slots:
    void wholeExchangeOnOneConnection();
    void passiveModeWhenAsked();
    void refusedCommandsAndMissingServer_data();
    void refusedCommandsAndMissingServer();
    void failedDownloadKeepsTheLocalFile_data();
    void failedDownloadKeepsTheLocalFile();
    void commandsNeedAConnectionAndOneAtATime();
    void closingDuringATransferIsSafe();
};

// One client and one control connection carry the whole exchange: connect, change into pub,
// download, go back up, change into incoming, upload and disconnect.
void FtpClientTest::wholeExchangeOnOneConnection() {
    FtpTestServer server;
    const QByteArray list = Pattern(14'424, 3);
    server.putPub("master2.k3h", list);
    QVERIFY(server.start());
    QTemporaryDir local;
    const QByteArray upload = Pattern(1'024, 11);
    QVERIFY(WriteBytes(local.path() + "/up.tmp", upload));

    FtpClient client;
    // The client reports ready before any host or port is set.
    QVERIFY(client.ready());
    Configure(client, server.port());
    Notifications notes(client);

    RUN(client, client.Connect());
    RUN(client, client.ChangeDir("pub"));
    // The limit of 1 << 20 = 1,048,576 bytes is far above the 14,424 bytes of the list, so the
    // size check does not stop this download.
    RUN(client, client.Download("master2.k3h", local.path() + "/down.tmp", 1 << 20));
    QCOMPARE(ReadBytes(local.path() + "/down.tmp"), list);
    QVERIFY(!notes.received.isEmpty());
    // Packet reports carry the running total, so the last one equals the file size and the list
    // never falls.
    QCOMPARE(notes.received.last(), qint64(14'424));
    QVERIFY(std::is_sorted(notes.received.begin(), notes.received.end()));
    QCOMPARE(client.BytesRecvd(), qint64(14'424));

    RUN(client, client.ChangeDir(".."));
    // After ".." from "pub" the client is back at the login folder, which it reports as an empty
    // string.
    QCOMPARE(client.currentFolder(), QString());
    RUN(client, client.ChangeDir("incoming"));
    RUN(client, client.Upload(local.path() + "/up.tmp", "4711.k3u"));
    QCOMPARE(notes.sent.last(), qint64(1'024));
    RUN(client, client.Disconnect());
    QVERIFY(!client.connectedToServer());

    // A change of folder gives only "succeeded cd", and a transfer gives "start" and "stop" before
    // its success. Connect gives "connected" rather than a "succeeded connect" line.
    QCOMPARE(notes.lines,
             QStringList({"connected", "succeeded cd", "start", "stop", "succeeded download",
                          "succeeded cd", "succeeded cd", "start", "stop", "succeeded upload",
                          "succeeded disconnect"}));
    QCOMPARE(ReadBytes(server.root() + "/incoming/4711.k3u"), upload);

    // One login, active data connections, binary transfers, QUIT at the end.
    const QStringList commands = server.commands();
    // Exactly one USER line means a single login serves all the commands.
    QCOMPARE(commands.filter(QRegularExpression("^USER ")), QStringList{"USER anonymous"});
    QVERIFY(commands.contains("PASS highscores@davlo.example"));
    // Two PORT commands, one for the data connection of the download and one for the upload, and
    // no passive or extended forms.
    QVERIFY(commands.filter(QRegularExpression("^PORT ")).size() == 2);
    QVERIFY(commands.filter(QRegularExpression("^(PASV|EPSV|EPRT)")).isEmpty());
    const int retr = commands.indexOf("RETR master2.k3h");
    const int stor = commands.indexOf("STOR 4711.k3u");
    // The RETR must follow the login, and the STOR must come after the RETR.
    QVERIFY(retr > 0 && stor > retr);
    // The type is set once on the connection and stays binary for every transfer.
    QCOMPARE(commands.mid(0, retr).filter("TYPE"), QStringList{"TYPE I"});
    QCOMPARE(commands.filter("TYPE"), QStringList{"TYPE I"});
    // QUIT ends the command log, so Disconnect sends it as the last command.
    QCOMPARE(commands.last(), QString("QUIT"));
}

// With PassiveMode set the download works without any PORT; which passive command the client sends
// is not fixed here.
void FtpClientTest::passiveModeWhenAsked() {
    FtpTestServer server;
    server.putPub("k3mn.rtf", "{\\rtf1 news}");
    QVERIFY(server.start());
    QTemporaryDir local;
    FtpClient client;
    Configure(client, server.port());
    client.PassiveMode = true;
    RUN(client, client.Connect());
    RUN(client, client.ChangeDir("pub"));
    RUN(client, client.Download("k3mn.rtf", local.path() + "/k3info.rtf", 1 << 20));
    QCOMPARE(ReadBytes(local.path() + "/k3info.rtf"), QByteArray("{\\rtf1 news}"));
    QVERIFY(server.commands().filter(QRegularExpression("^PORT ")).isEmpty());
}

// Each row names one step to break and the expected notifications of the failing command, joined
// with commas.
void FtpClientTest::refusedCommandsAndMissingServer_data() {
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("expected");  // the notifications of the failing command
    QTest::newRow("nothing listens") << "closed port"
                                     << "connection failed";
    // Names under the .invalid top-level domain never resolve, so the lookup fails before any
    // connection is made.
    QTest::newRow("unknown host") << "unknown host"
                                  << "connection failed";
    QTest::newRow("login refused") << "wrong password"
                                   << "authentication failed";
    QTest::newRow("missing folder") << "cd nowhere"
                                    << "failure cd 550";
    // A failing transfer still reports "start" and "stop" before the failure with the server's 550
    // reply.
    QTest::newRow("missing file") << "download missing"
                                  << "start,stop,failure download 550";
    QTest::newRow("read-only folder") << "upload to pub"
                                      << "start,stop,failure upload 550";
    // A local file that cannot be read gives a plain "error" without a reply code, after "start"
    // and "stop".
    QTest::newRow("unreadable local file") << "upload missing local"
                                           << "start,stop,error";
}

void FtpClientTest::refusedCommandsAndMissingServer() {
    QFETCH(QString, step);
    QFETCH(QString, expected);
    FtpTestServer server;
    server.putPub("master2.k3h", Pattern(100, 1));
    // The extra login lets the wrong-password row use a named user that exists, so the refusal
    // comes from the password.
    QVERIFY(server.start({"player:secret"}));
    QTemporaryDir local;
    QVERIFY(WriteBytes(local.path() + "/up.tmp", Pattern(1'024, 2)));

    FtpClient client;
    Configure(client, server.port());
    // ClosedPort listens on a free port and closes it again, so connecting there is refused.
    if (step == "closed port") client.Port = ClosedPort();
    if (step == "unknown host") client.Host = "ftp.davlo.invalid";
    if (step == "wrong password") {
        client.UserID = "player";
        client.Password = "wrong";
    }
    Notifications notes(client);
    RUN(client, client.Connect());
    // These three rows fail during Connect, so the client never reaches a server folder.
    if (step == "closed port" || step == "unknown host" || step == "wrong password") {
        QCOMPARE(notes.lines.join(','), expected);
        QVERIFY(!client.connectedToServer());
        return;
    }
    QCOMPARE(notes.lines, QStringList{"connected"});
    // Cleared so that only the notifications of the failing command are compared below.
    notes.lines.clear();
    if (step == "cd nowhere") {
        RUN(client, client.ChangeDir("nowhere"));
    } else if (step == "download missing") {
        RUN(client, client.ChangeDir("pub"));
        notes.lines.clear();
        RUN(client, client.Download("missing.k3h", local.path() + "/down.tmp", 1 << 20));
        // The missing remote file leaves no local file behind.
        QVERIFY(!QFile::exists(local.path() + "/down.tmp"));
    } else if (step == "upload to pub") {
        RUN(client, client.ChangeDir("pub"));
        notes.lines.clear();
        RUN(client, client.Upload(local.path() + "/up.tmp", "1.k3u"));
    } else if (step == "upload missing local") {
        RUN(client, client.ChangeDir("incoming"));
        notes.lines.clear();
        RUN(client, client.Upload(local.path() + "/none.tmp", "1.k3u"));
        // Nothing reaches the server's incoming folder when the local file cannot be read.
        QVERIFY(server.incomingFiles().isEmpty());
    }
    QCOMPARE(notes.lines.join(','), expected);
}

// Both rows must fail: one remote file is absent, the other has 50,000 bytes against a limit of
// 1,000.
void FtpClientTest::failedDownloadKeepsTheLocalFile_data() {
    QTest::addColumn<QString>("remote");
    QTest::addColumn<qint64>("maxBytes");
    QTest::newRow("missing on the server") << "missing.rtf" << qint64(1 << 20);
    QTest::newRow("longer than allowed") << "k3mn.rtf" << qint64(1'000);
}

void FtpClientTest::failedDownloadKeepsTheLocalFile() {
    QFETCH(QString, remote);
    QFETCH(qint64, maxBytes);
    FtpTestServer server;
    server.putPub("k3mn.rtf", Pattern(50'000, 5));
    QVERIFY(server.start());
    QTemporaryDir local;
    const QString news = local.path() + "/k3info.rtf";
    QVERIFY(WriteBytes(news, "{\\rtf1 earlier news}"));

    FtpClient client;
    Configure(client, server.port());
    Notifications notes(client);
    RUN(client, client.Connect());
    RUN(client, client.ChangeDir("pub"));
    RUN(client, client.Download(remote, news, maxBytes));
    QVERIFY(!notes.lines.contains("succeeded download"));
    // An oversized download ends in a plain error and an absent file in a failure with a reply
    // code; either way there is no success.
    QVERIFY(notes.lines.last() == "error" || notes.lines.last().startsWith("failure download"));
    QCOMPARE(ReadBytes(news), QByteArray("{\\rtf1 earlier news}"));
    // Only the earlier file remains, so the download left no partial or temporary file in the
    // folder.
    QCOMPARE(QDir(local.path()).entryList(QDir::Files), QStringList{"k3info.rtf"});
}

void FtpClientTest::commandsNeedAConnectionAndOneAtATime() {
    FtpTestServer server;
    QVERIFY(server.start());
    QTemporaryDir local;
    FtpClient client;
    Configure(client, server.port());
    Notifications notes(client);
    // Before Connect, each command is refused at once with a false return.
    QVERIFY(!client.ChangeDir("pub"));
    QVERIFY(!client.Download("master2.k3h", local.path() + "/down.tmp", 100));
    QVERIFY(client.Connect());
    // While Connect is still running, a second Connect or a ChangeDir is refused too, and none of
    // the refused calls emits a notification.
    QVERIFY(!client.Connect());
    QVERIFY(!client.ChangeDir("pub"));
    QTRY_VERIFY_WITH_TIMEOUT(!client.busy(), 20000);
    QCOMPARE(notes.lines, QStringList{"connected"});
}

void FtpClientTest::closingDuringATransferIsSafe() {
    FtpTestServer server;
    // 4 << 20 is 4,194,304 bytes, well under the limit of 64 << 20, so only the deletion of the
    // client can end this download early.
    server.putPub("master2.k3h", Pattern(4 << 20, 9));
    QVERIFY(server.start());
    QTemporaryDir local;
    const QString target = local.path() + "/down.tmp";
    auto* client = new FtpClient;
    // The QPointer turns null when the client is deleted, which the wait below watches for.
    QPointer<FtpClient> watch(client);
    Configure(*client, server.port());
    RUN(*client, client->Connect());
    RUN(*client, client->ChangeDir("pub"));
    // The window that owns the client closes while the first packet is reported.
    QObject::connect(client, &FtpClient::packetReceived, [client](qint64) { delete client; });
    // Download returns true and starts the transfer; the client is then deleted from inside its
    // first packetReceived notification.
    QVERIFY(client->Download("master2.k3h", target, 64 << 20));
    QTRY_VERIFY_WITH_TIMEOUT(watch.isNull(), 20000);
    // The half-received file never replaces anything.
    QCOMPARE(QDir(local.path()).entryList(QDir::Files), QStringList());
}

// Runs the tests under a core application without a GUI.
QTEST_GUILESS_MAIN(FtpClientTest)
#include "ftp_client_test.moc"
