// The exchange controller against an FTP server in memory: the signals of a whole
// exchange (steps, progress, result) and what it leaves in the run's state and the
// configuration; how a failure, a refused start, a missing FTP client and a stop end;
// and the login it asks for, directly and through a proxy.
#include "launcher/exchange_controller.h"
#include "launcher/launcher_controller.h"
#include "launcher/tests/fake_ftp_transport.h"
#include "launcher/tests/test_support.h"
#include "records/central_list.h"
#include "records/highscores.h"
#include "records/registry.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace k3::launcher;
using k3::exchange::ExchangeFailure;
using k3::exchange::ExchangeReport;
using k3::exchange::FtpFault;
using k3::exchange::LocalHighscores;
using k3::launcher::test::FakeFtpServer;
using k3::launcher::test::PlainToolTextFile;
using k3::launcher::test::ReadBytes;
using k3::launcher::test::RecordingBoxes;
using k3::launcher::test::WriteBytes;
namespace records = k3::records;

// Registers the enum and report types with Qt's meta-type system, so QVariant, QSignalSpy and the
// data columns can carry them.
Q_DECLARE_METATYPE(k3::exchange::ExchangeStep)
Q_DECLARE_METATYPE(k3::exchange::ExchangeReport)
Q_DECLARE_METATYPE(k3::exchange::ExchangeFailure)
Q_DECLARE_METATYPE(k3::exchange::FtpFault)
Q_DECLARE_METATYPE(k3::exchange::LocalHighscores)
Q_DECLARE_METATYPE(k3::launcher::StartRefusal)

namespace {

// The clock's fixed value; the saved highscores are emptied with a value one less.
constexpr double kNow = 45'000.5;
// The category of the local result, also checked in the merged world table of wholeExchange.
constexpr int kConstructEasy = records::CategoryIndex(0, 0, 0);
// Every category is selected for the exchange.
std::array<bool, records::kCategories> AllCategories() {
    std::array<bool, records::kCategories> all{};
    all.fill(true);
    return all;
}

// A launcher folder with one local result (ANNA, 1500 in CONSTRUCT EENVOUDIG), release
// 23 installed, a server that holds a list of release 24 and news, and the controller
// of an exchange window over them.
class Exchange {
  public:
    // Each Exchange gets its own temporary folder, removed with temp_, so the tests share no
    // files.
    Exchange() {
        dir_ = temp_.path() + "/k3/";
        QDir().mkpath(dir_ + "DATA/SAVE");
        WriteBytes(dir_ + "DATA/K3TOOL.NL", PlainToolTextFile({"1001 KLAAR"}));
        // The registry is backed by a path inside the temporary folder.
        registry_ = std::make_unique<records::Registry>(
            std::filesystem::path((temp_.path() + "/registry").toStdString()));
        registry_->WriteString(records::RootKey::LocalMachine, records::kRegistryBasePath,
                               records::kRegistrySubKey, kReleaseValueName, "23");
        records::THighscores scores;
        records::EmptyAllHighscores(scores, kNow - 1);
        auto& best = scores.Table(records::kLocalBlock, kConstructEasy)[0];
        best.Name.Assign("ANNA");
        best.Score = 1500;
        best.LevelReached = 5;
        records::RecordStatus status = records::RecordStatus::Ok;
        records::SaveHighscores(saveDir(), scores, status);
        // The server's list is release 24, one above the installed 23; wholeExchange checks this
        // through newerReleaseAnnounced.
        server.putCentralList(24);
        // A tiny news document; wholeExchange replaces it with a larger one to drive the progress
        // bar.
        server.pub[QStringLiteral("k3mn.rtf")] = "{\\rtf1 nieuws}";
        settings.exchangeServer = QStringLiteral("ftp://ftp.davlo.example:2121");
        settings.exchangePassword = QStringLiteral("hs@davlo.example");
    }

    std::filesystem::path saveDir() const { return (dir_ + "DATA/SAVE").toStdString(); }
    QString savePath(const QString& name) const { return dir_ + "DATA/SAVE/" + name; }
    const QString& dir() const { return dir_; }

    // The controller as a window makes it, with the local highscores loaded.
    ExchangeController& open(bool withTransport = true) {
        // The controllers are built in open and not in the constructor, so a test can first change
        // the server, the settings or the files.
        launcher = std::make_unique<LauncherController>(dir_, texts, pictures, settings, boxes,
                                                        *registry_);
        launcher->loadRecords();
        controller = std::make_unique<ExchangeController>(
            *launcher, settings, state, withTransport ? server.transport() : nullptr, clock);
        // The second between the start and the connection, shortened to keep tests quick.
        if (controller->connectDelay() != std::chrono::seconds(1)) qFatal("not one second");
        controller->setConnectDelay(std::chrono::milliseconds(10));
        // Both loads happen before any start; refusedStartConnectsNowhere relies on them to notice
        // a damaged highscore file.
        controller->readStoredPlayer();
        controller->loadLocalHighscores();
        return *controller;
    }

    FakeFtpServer server;
    LauncherSettings settings;
    ExchangeState state;
    std::unique_ptr<LauncherController> launcher;
    std::unique_ptr<ExchangeController> controller;

  private:
    QTemporaryDir temp_;
    QString dir_;
    std::unique_ptr<records::Registry> registry_;
    ToolTextTable texts;
    LauncherPictures pictures;
    RecordingBoxes boxes;
    records::FixedDayClock clock{kNow};
};

// The player every accepted start in these tests uses.
const PlayerEntry kAnna{QStringLiteral("ANNA"), QStringLiteral("anna@voorbeeld.nl")};

// Starts an exchange for ANNA and waits for its result.
std::optional<ExchangeReport> Run(ExchangeController& controller) {
    // The spy exists before the start, so a finished signal emitted during startExchange is not
    // missed.
    QSignalSpy finished(&controller, &ExchangeController::finished);
    // An empty result means a refused start or no result within ten seconds; callers check it with
    // QVERIFY.
    if (controller.startExchange(kAnna, AllCategories()).refusal != StartRefusal::None) return {};
    if (!finished.wait(10'000)) return {};
    // The report is the first argument of the first finished signal.
    return finished.first().first().value<ExchangeReport>();
}

}  // namespace

// Each private slot is one test; a slot ending in _data supplies the rows for the test of the same
// name.
class ExchangeControllerTest : public QObject {
    Q_OBJECT
  private slots:
    void wholeExchange();
    void failureEndsTheExchange_data();
    void failureEndsTheExchange();
    void refusedStartConnectsNowhere_data();
    void refusedStartConnectsNowhere();
    void withoutAnFtpClientNothingStarts();
    void stopEndsARunningExchange();
    void loginDirectAndThroughAProxy_data();
    void loginDirectAndThroughAProxy();
};

void ExchangeControllerTest::wholeExchange() {
    Exchange exchange;
    exchange.server.pub[QStringLiteral("k3mn.rtf")] = QByteArray(1600, ' ');  // twice 800
    ExchangeController& controller = exchange.open();
    QSignalSpy steps(&controller, &ExchangeController::stepStarted);
    QSignalSpy progress(&controller, &ExchangeController::progressChanged);
    // Nothing runs before the first start.
    QVERIFY(!controller.running());

    const std::optional<ExchangeReport> report = Run(controller);
    QVERIFY(report);
    QVERIFY(report->succeeded());
    QCOMPARE(report->highscores, LocalHighscores::MergedAndSent);

    // Every step before the end, in order, each once.
    QList<k3::exchange::ExchangeStep> seen;
    for (const QList<QVariant>& step : steps) seen << step.first().value<k3::exchange::ExchangeStep>();
    using Step = k3::exchange::ExchangeStep;
    QCOMPARE(seen, (QList<Step>{Step::Connected, Step::InPub, Step::ListReceived,
                                Step::NewsReceived, Step::InParent, Step::InIncoming,
                                Step::Uploaded, Step::Finishing}));
    // Half and all of the list, the news at twice what the bar counts with stays full,
    // then the upload.
    QStringList percents;
    for (const QList<QVariant>& value : progress) percents << value.first().toString();
    QCOMPARE(percents, (QStringList{"50", "100", "100", "100", "100"}));

    // The run's state and the configuration follow the result.
    QVERIFY(exchange.state.step == Step::Done);
    QVERIFY(!exchange.state.exchangeFailed);
    QCOMPARE(exchange.state.serverRelease, 24);
    // Accepting the list stores its stamp in the tool configuration.
    QCOMPARE(exchange.launcher->toolConfig().CentralListStamp, 44'999.25);
    QVERIFY(controller.newerReleaseAnnounced());
    QVERIFY(!controller.running());
    // What the controller holds is what the file now holds: the list merged in.
    QCOMPARE(controller.localHighscores().Table(records::kWorldBlock, kConstructEasy)[3].Name.Text(),
             std::string("ANNA"));

    // The exact FTP conversation: list and news are fetched in pub, the upload goes to incoming by
    // way of the parent folder, and the session ends with QUIT.
    QCOMPARE(exchange.server.commands(),
             (QStringList{"CONNECT", "CWD pub", "RETR master2.k3h", "RETR k3mn.rtf", "CWD ..",
                          "CWD incoming", "STOR", "QUIT"}));
    const auto uploads = exchange.server.incoming();
    QCOMPARE(uploads.size(), size_t{1});
    QVERIFY(uploads.begin()->first.endsWith(".k3u"));
    // A single upload with the .k3u ending, 1024 bytes long, with the checked bytes at offset 12.
    QCOMPARE(uploads.begin()->second.size(), 1024);
    QCOMPARE(uploads.begin()->second.mid(12, 5), QByteArray("\x04" "ANNA"));
}

void ExchangeControllerTest::failureEndsTheExchange_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<FtpFault>("fault");
    QTest::addColumn<ExchangeFailure>("failure");
    QTest::addColumn<LocalHighscores>("highscores");
    QTest::addColumn<int>("serverRelease");  // taken from an accepted list
    QTest::newRow("not reached") << "CONNECT" << FtpFault::NotReached
                                 << ExchangeFailure::ServerNotReached
                                 << LocalHighscores::Unchanged << 0;
    QTest::newRow("news cut off") << "RETR k3mn.rtf" << FtpFault::CutOff
                                  << ExchangeFailure::TransferCutOff
                                  << LocalHighscores::Unchanged << 0;
    QTest::newRow("upload refused after the merge")
        << "STOR" << FtpFault::Refused << ExchangeFailure::UploadRefused
        << LocalHighscores::MergedNotSent << 24;
    // An empty command marks the one row without an FTP fault; the list on the server is damaged
    // instead.
    QTest::newRow("invalid list") << "" << FtpFault::None << ExchangeFailure::ListInvalid
                                  << LocalHighscores::Unchanged << 0;
}

void ExchangeControllerTest::failureEndsTheExchange() {
    QFETCH(QString, command);
    QFETCH(FtpFault, fault);
    QFETCH(ExchangeFailure, failure);
    QFETCH(LocalHighscores, highscores);
    QFETCH(int, serverRelease);
    Exchange exchange;
    if (command.isEmpty()) {
        // The list is put again and its last byte dropped, which the controller must reject as
        // ListInvalid.
        exchange.server.putCentralList(24);
        exchange.server.pub[QStringLiteral("master2.k3h")].chop(1);
    } else {
        exchange.server.faults[command] = fault;
    }
    // Read before open, so the comparison below sees the file as the fixture saved it.
    const QByteArray scoresBefore = ReadBytes(exchange.savePath("K3.hsc"));
    ExchangeController& controller = exchange.open();
    const double stampBefore = exchange.launcher->toolConfig().CentralListStamp;
    QSignalSpy finished(&controller, &ExchangeController::finished);

    const std::optional<ExchangeReport> report = Run(controller);
    QVERIFY(report);
    QCOMPARE(report->failure, failure);
    QCOMPARE(report->highscores, highscores);
    // Gives a second finished signal time to arrive before the count is checked.
    QTest::qWait(20);
    QCOMPARE(finished.size(), 1);
    QVERIFY(exchange.state.exchangeFailed);
    QVERIFY(exchange.state.step == k3::exchange::ExchangeStep::Done);
    QCOMPARE(exchange.state.serverRelease, serverRelease);
    QVERIFY(!controller.newerReleaseAnnounced());
    // Only failures before the merge promise an unchanged file and stamp; after a refused upload
    // the merged highscores stay.
    if (highscores == LocalHighscores::Unchanged) {
        QCOMPARE(ReadBytes(exchange.savePath("K3.hsc")), scoresBefore);
        QCOMPARE(exchange.launcher->toolConfig().CentralListStamp, stampBefore);
    }
    // Even a failed exchange ends its session with QUIT.
    QCOMPARE(exchange.server.commands().last(), QString("QUIT"));
}

void ExchangeControllerTest::refusedStartConnectsNowhere_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("damagedHighscores");
    QTest::addColumn<StartRefusal>("refusal");
    QTest::addColumn<QString>("disallowed");
    QTest::newRow("no name") << "" << false << StartRefusal::NoName << "";
    QTest::newRow("only blanks") << "   " << false << StartRefusal::NoName << "";
    // An ampersand or underscore anywhere in the name refuses the start and reports that
    // character.
    QTest::newRow("ampersand") << "anna & co" << false << StartRefusal::DisallowedCharacter
                               << "&";
    QTest::newRow("underscore") << "A_B" << false << StartRefusal::DisallowedCharacter << "_";
    // A damaged file refuses the start even with a valid name.
    QTest::newRow("unreadable highscores")
        << "ANNA" << true << StartRefusal::HighscoresUnreadable << "";
}

void ExchangeControllerTest::refusedStartConnectsNowhere() {
    QFETCH(QString, name);
    QFETCH(bool, damagedHighscores);
    QFETCH(StartRefusal, refusal);
    QFETCH(QString, disallowed);
    Exchange exchange;
    if (damagedHighscores) {
        QByteArray damaged = ReadBytes(exchange.savePath("K3.hsc"));
        // Changing one byte at offset 40 makes the saved highscores unreadable for the controller.
        damaged[40] = static_cast<char>(damaged[40] + 1);
        QVERIFY(WriteBytes(exchange.savePath("K3.hsc"), damaged));
    }
    ExchangeController& controller = exchange.open();
    QCOMPARE(controller.localHighscoresUnreadable(), damagedHighscores);
    exchange.state.step = k3::exchange::ExchangeStep::Done;  // of an earlier exchange

    const StartCheck check = controller.startExchange({name, QString()}, AllCategories());
    QCOMPARE(check.refusal, refusal);
    // A null disallowed character becomes an empty string after remove, matching the rows that
    // expect none.
    QCOMPARE(QString(check.disallowed).remove(QChar()), disallowed);
    // A refused start schedules no connection.
    QVERIFY(!controller.connectPending());
    // The step starts again with any start that gets past the highscores.
    QCOMPARE(exchange.state.step == k3::exchange::ExchangeStep::Idle, !damagedHighscores);
    // Waits longer than the shortened 10 ms connect delay, so any connection that was scheduled
    // would show in the command list.
    QTest::qWait(50);
    QVERIFY(exchange.server.commands().isEmpty());
}

void ExchangeControllerTest::withoutAnFtpClientNothingStarts() {
    Exchange exchange;
    ExchangeController& controller = exchange.open(/*withTransport=*/false);
    // Without an FTP client the controller reports no transport, and the run's state marks FTP as
    // not ready.
    QVERIFY(!controller.hasTransport());
    QVERIFY(!exchange.state.ftpReady);
    QSignalSpy noTransport(&controller, &ExchangeController::noTransport);
    QSignalSpy steps(&controller, &ExchangeController::stepStarted);
    // The start itself is accepted; the missing client is reported only when the connect delay
    // runs out, as noTransport.
    QCOMPARE(controller.startExchange(kAnna, AllCategories()).refusal, StartRefusal::None);
    QVERIFY(controller.connectPending());
    QVERIFY(noTransport.wait(5000));
    QVERIFY(!controller.connectPending());
    QVERIFY(!controller.running());
    // No step started, so no FTP command was attempted.
    QVERIFY(steps.isEmpty());
}

void ExchangeControllerTest::stopEndsARunningExchange() {
    Exchange exchange;
    // The fake server holds the list download open, which keeps the exchange running.
    exchange.server.holdAt = QStringLiteral("RETR master2.k3h");
    const QByteArray scoresBefore = ReadBytes(exchange.savePath("K3.hsc"));
    ExchangeController& controller = exchange.open();
    QVERIFY(exchange.state.ftpReady);
    QSignalSpy finished(&controller, &ExchangeController::finished);
    QCOMPARE(controller.startExchange(kAnna, AllCategories()).refusal, StartRefusal::None);
    // QTRY_VERIFY polls until the server reports that it is holding.
    QTRY_VERIFY(exchange.server.holding());
    QVERIFY(controller.running());

    controller.stop();
    QVERIFY(!controller.running());
    // Stopping drops the FTP client and marks FTP as not ready.
    QVERIFY(!controller.hasTransport());
    QVERIFY(!exchange.state.ftpReady);
    // The stopped exchange counts as failed, says nothing more and changed nothing.
    QVERIFY(exchange.state.exchangeFailed);
    QTest::qWait(50);
    QVERIFY(finished.isEmpty());
    QCOMPARE(ReadBytes(exchange.savePath("K3.hsc")), scoresBefore);
    // No temporary download file is left behind.
    QVERIFY(!QFile::exists(exchange.savePath("down.tmp")));
    // Nothing starts after a stop.
    QCOMPARE(controller.startExchange(kAnna, AllCategories()).refusal, StartRefusal::None);
    QTest::qWait(50);
    QVERIFY(!controller.running());
}

void ExchangeControllerTest::loginDirectAndThroughAProxy_data() {
    QTest::addColumn<QByteArray>("proxyIni");
    QTest::addColumn<QString>("proxyHost");
    QTest::addColumn<int>("proxyPort");
    // The direct row still expects proxy port 21 in the login settings, with an empty proxy host.
    QTest::newRow("direct") << QByteArray() << "" << 21;
    // The section header is ignored; spaces around the host are trimmed, and the key's case does
    // not matter.
    QTest::newRow("proxy with its port")
        << QByteArray("[Proxy]\r\nFtpProxy= 10.0.0.7 \r\nProxyPort=2100\r\n") << "10.0.0.7"
        << 2100;
    // A proxy without ProxyPort uses port 21.
    QTest::newRow("proxy without a port") << QByteArray("FtpProxy=proxy.example\r\n")
                                          << "proxy.example" << 21;
}

void ExchangeControllerTest::loginDirectAndThroughAProxy() {
    QFETCH(QByteArray, proxyIni);
    QFETCH(QString, proxyHost);
    QFETCH(int, proxyPort);
    Exchange exchange;
    // The file is written before open, and it is read when the connection is made.
    if (!proxyIni.isEmpty()) QVERIFY(WriteBytes(exchange.dir() + "PROXY.INI", proxyIni));
    ExchangeController& controller = exchange.open();
    QSignalSpy proxyUsed(&controller, &ExchangeController::proxyUsed);
    QVERIFY(Run(controller));

    const k3::exchange::FtpSettings login = exchange.server.connectedWith();
    // Host and port come from the exchange server setting, with the scheme stripped and its port
    // kept.
    QCOMPARE(QString::fromStdString(login.host), QString("ftp.davlo.example"));
    QCOMPARE(login.port, 2121);
    // Anonymous login, the configured password, a 60-second timeout and active mode, whether or
    // not a proxy is used.
    QCOMPARE(login.user, std::string("anonymous"));
    QCOMPARE(login.password, std::string("hs@davlo.example"));
    QCOMPARE(login.timeOutMs, 60'000);
    QVERIFY(!login.passive);
    QCOMPARE(QString::fromStdString(login.proxyHost), proxyHost);
    QCOMPARE(login.proxyPort, proxyPort);
    // proxyUsed is emitted once, with the proxy host, and only when a proxy is used.
    QCOMPARE(proxyUsed.size(), proxyHost.isEmpty() ? 0 : 1);
    if (!proxyHost.isEmpty()) QCOMPARE(proxyUsed.first().first().toString(), proxyHost);
}

// QTEST_MAIN supplies main and the application object that the signal spies and timers need.
QTEST_MAIN(ExchangeControllerTest)
#include "exchange_controller_test.moc"
