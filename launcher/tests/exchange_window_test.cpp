// The exchange window against a real FTP server: a whole exchange (list and news
// down, own results merged, worldwide block stored, upload of 1,024 bytes in
// "incoming"), the ways it stops without touching "K3.hsc", the proxy login, the news
// at closing, and the start page's rules for name, activation and categories.
#include "launcher/message_dialog.h"
#include "launcher/category_dialog.h"
#include "launcher/exchange_progress_page.h"
#include "launcher/exchange_result_page.h"
#include "launcher/exchange_start_page.h"
#include "launcher/exchange_window.h"
#include "launcher/launcher_main_window.h"
#include "launcher/news_dialog.h"
#include "launcher/picture_button.h"
#include "launcher/tests/fake_ftp_transport.h"
#include "launcher/tests/ftp_test_server.h"
#include "records/central_list.h"
#include "records/highscores.h"
#include "records/registry.h"
#include "records/saved_games.h"
#include "records/tool_config.h"
#include "records/upload_record.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>

#include <sys/resource.h>

#include <csignal>
#include <cstring>
#include <functional>
#include <memory>

using namespace k3::launcher;
using k3::launcher::test::ClosedPort;
using k3::launcher::test::FtpTestServer;
using k3::launcher::test::PlainToolTextFile;
using k3::launcher::test::ReadBytes;
using k3::launcher::test::RecordingBoxes;
using k3::launcher::test::WriteBytes;
namespace records = k3::records;

namespace {

constexpr double kNow = 45'000.5;  // the test's clock
constexpr char kPassword[] = "highscores@davlo.example";

const QList<QByteArray> kTexts = {"1001 KLAAR",
                                  "1002 ANNULEREN",
                                  "1009 START",
                                  "1010 FOUT",
                                  "1012 SLUITEN",
                                  "1020 https://www.davlo.example/hs/",
                                  "1212 HIGHSCORES",
                                  "1301 LIJST ONGELDIG",
                                  "1302 EIGEN SCORES VERANDERD",
                                  "1303 HSC NIET OPGESLAGEN",
                                  "1305 TEKEN ### MAG NIET",
                                  "1308 GEEN FTP",
                                  "1309 HSC ONLEESBAAR",
                                  "1312 &Naam:",
                                  "1315 HINWEIS",
                                  "1320 KLAAR KOP",
                                  "1350 SERVER NIET BEREIKT",
                                  "1351 AANMELDING GEWEIGERD",
                                  "1352 LIJST NIET GEVONDEN",
                                  "1353 NIEUWS NIET GEVONDEN",
                                  "1354 AFGEBROKEN",
                                  "1355 GEEN ANTWOORD",
                                  "1356 VERSTUREN GEWEIGERD",
                                  "1357 SERVER VREEMD",
                                  "1358 BESTAND FOUT",
                                  "1360 EIGEN HIGHSCORES ONVERANDERD",
                                  "1361 LIJST OPGESLAGEN NIET VERSTUURD",
                                  "1321 KLAAR TEKST",
                                  "1329 LIJST KOMT",
                                  "1330 VERSTUREN",
                                  "1333 NIEUWS KOMT",
                                  "1335 SLUITEN VERBINDING",
                                  "1338 WEBSITE",
                                  "1339 INFO",
                                  "1340 GEEN NAAM",
                                  "1341 CATEGORIEEN VOOR ###:",
                                  "1342 KIES",
                                  "1343 NORMAAL",
                                  "1344 LIMIT",
                                  "1345 ALLES",
                                  "1346 NIETS",
                                  "1522 &E-mail:",
                                  "1542 CATEGORIEEN",
                                  "1810 EVEN GEDULD:"};

// Categories used by the fixtures.
constexpr int kConstructEasy = records::CategoryIndex(0, 0, 0);
constexpr int kContinueEasy = records::CategoryIndex(0, 1, 0);
constexpr int kConstructMiddelLimit = records::CategoryIndex(1, 0, 1);
constexpr int kClearMiddelLimit = records::CategoryIndex(1, 2, 1);

int32_t GetI32(const QByteArray& bytes, int at) {
    int32_t value = 0;
    std::memcpy(&value, bytes.constData() + at, 4);
    return value;
}
double GetF64(const QByteArray& bytes, int at) {
    double value = 0;
    std::memcpy(&value, bytes.constData() + at, 8);
    return value;
}

bool LevelCounts(int category) {
    const int variant = records::CategoryVariant(category);
    return variant == 0 || variant == 2;  // CONSTRUCT and CLEAR record the level
}

records::THighscoreEntry Entry(const std::string& name, int32_t score, double date, int32_t seconds,
                               int32_t level, int32_t saved) {
    records::THighscoreEntry entry;
    entry.Name.Assign(name);
    entry.Score = score;
    entry.Date = date;
    entry.PlayingSeconds = seconds;
    entry.LevelReached = level;
    entry.SaveCount = saved;
    return entry;
}

// A central list whose every place could come from a game of its category:
// "W<category>-<rank>" with scores 2000, 1800, ... 200.
records::TCentralList CentralList(int32_t serverRelease) {
    records::TCentralList list;
    list.ServerRelease = serverRelease;
    list.ListStamp = 44'999.25;
    for (int c = 0; c < records::kCategories; ++c) {
        for (int r = 0; r < records::kRanks; ++r) {
            auto& place = list.Tables[c][r];
            place.Entry = Entry("W" + std::to_string(c) + "-" + std::to_string(r + 1),
                                2000 - 200 * r, 44'000.0 + r, 1000, LevelCounts(c) ? 3 : -1, 0);
            place.Extra.fill(static_cast<uint8_t>(r + 1));
        }
    }
    return list;
}

QByteArray ToBytes(const std::vector<uint8_t>& bytes) {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<qsizetype>(bytes.size()));
}

// Closes every modal dialog that opens and records what it showed.
class ModalAnswerer : public QObject {
  public:
    ModalAnswerer() {
        connect(&timer_, &QTimer::timeout, this, &ModalAnswerer::answer);
        timer_.start(10);
    }
    // Called with a category dialog before it is closed with OK.
    std::function<void(CategoryDialog&)> onCategories;
    QStringList seen;

  private:
    void answer() {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible()) return;
        if (auto* news = qobject_cast<NewsDialog*>(dialog)) {
            seen << "news: " + news->newsView()->toPlainText();
            news->okButton()->click();
        } else if (auto* message = qobject_cast<MessageDialog*>(dialog)) {
            seen << "message: " + message->windowTitle() + " / " + message->textLabel()->text();
            message->noButton()->click();
        } else if (auto* categories = qobject_cast<CategoryDialog*>(dialog)) {
            seen << "categories: " + categories->playerLine()->text();
            if (onCategories) onCategories(*categories);
            categories->okButton()->click();
        }
    }
    QTimer timer_;
};

// A launcher folder with texts, registry and save folder; the main window, message
// and category dialogs as the launcher creates them; and the run's exchange state.
class Launcher {
  public:
    Launcher() {
        dir_ = temp_.path() + "/k3/";
        QDir().mkpath(dir_ + "DATA/SAVE");
        WriteBytes(dir_ + "DATA/K3TOOL.NL", PlainToolTextFile(kTexts));
        registry_ = std::make_unique<records::Registry>(
            std::filesystem::path((temp_.path() + "/registry").toStdString()));
        setRelease("23");
    }

    QString savePath(const QString& name) const { return dir_ + "DATA/SAVE/" + name; }
    const QString& dir() const { return dir_; }
    std::filesystem::path saveDir() const { return (dir_ + "DATA/SAVE").toStdString(); }

    void setRelease(const char* release) {
        registry_->WriteString(records::RootKey::LocalMachine, records::kRegistryBasePath,
                               records::kRegistrySubKey, "Release", release);
    }

    // Local results: ANNA in CONSTRUCT EENVOUDIG (1500), CONTINUE EENVOUDIG (900) and
    // CONSTRUCT MIDDEL LIMIT (700, ten days old); K3.sav with 7 program runs.
    void writeLocalResults() {
        records::THighscores scores;
        records::EmptyAllHighscores(scores, kNow - 1);
        scores.Table(0, kConstructEasy)[0] = Entry("ANNA", 1500, 44'990.5, 600, 5, 2);
        scores.Table(0, kContinueEasy)[0] = Entry("ANNA", 900, 44'991.5, 300, -1, 0);
        scores.Table(0, kConstructMiddelLimit)[0] = Entry("ANNA", 700, kNow - 10, 2000, 3, 0);
        writeScores(scores);
        records::TSavedGames games;
        games.ProgramRuns = 7;
        records::RecordStatus status = records::RecordStatus::Ok;
        records::SaveSavedGames(saveDir(), games, status);
        QVERIFY(status == records::RecordStatus::Ok);
    }
    void writeScores(records::THighscores& scores) {
        records::RecordStatus status = records::RecordStatus::Ok;
        records::SaveHighscores(saveDir(), scores, status);
        QVERIFY(status == records::RecordStatus::Ok);
    }
    records::THighscores loadScores() const {
        records::THighscores scores;
        records::RecordStatus status = records::RecordStatus::Ok;
        records::LoadHighscores(saveDir(), scores, status, records::FixedDayClock(kNow));
        return scores;
    }

    // The main window as shown at launcher start.
    LauncherMainWindow& main() {
        if (!main_) {
            main_ = std::make_unique<LauncherMainWindow>(dir_, texts, pictures, settings, boxes, *registry_);
            main_->setMessageDialog(&messages_);
            if (!main_->showLauncher()) qFatal("main window did not show");
        }
        return *main_;
    }

    // A new exchange window, shown as the Highscores button shows it. The second
    // between the start button and the connection is shortened to keep tests quick.
    std::unique_ptr<ExchangeWindow> openExchange(
        std::unique_ptr<k3::exchange::FtpTransport> transport = MakeFtpTransport()) {
        auto window = std::make_unique<ExchangeWindow>(main(), categories, settings, state, clock,
                                                       std::move(transport));
        ExchangeController& controller = window->controller();
        if (controller.connectDelay() != std::chrono::seconds(1)) qFatal("the start delay is not one second");
        controller.setConnectDelay(std::chrono::milliseconds(20));
        QSignalSpy loaded(&controller, &ExchangeController::localHighscoresLoaded);
        window->setWindowTitle(texts.text(1212));
        window->show();
        if (!QTest::qWaitFor([&] { return !loaded.isEmpty(); }, 5000)) return nullptr;
        return window;
    }

    ToolTextTable texts;
    LauncherPictures pictures;
    LauncherSettings settings;
    RecordingBoxes boxes;
    records::FixedDayClock clock{kNow};
    ExchangeState state;
    CategoryDialog categories{pictures};

  private:
    QTemporaryDir temp_;
    QString dir_;
    std::unique_ptr<records::Registry> registry_;
    MessageDialog messages_{pictures, texts};
    std::unique_ptr<LauncherMainWindow> main_;
};

// Types the name and e-mail and presses the start button.
void StartExchange(ExchangeWindow& window, const QString& name, const QString& eMail) {
    window.startPage()->nameField()->clear();
    QTest::keyClicks(window.startPage()->nameField(), name);
    window.startPage()->eMailField()->clear();
    QTest::keyClicks(window.startPage()->eMailField(), eMail);
    QTest::mouseClick(window.startPage()->startButton(), Qt::LeftButton);
}

// Waits until the exchange has ended: the start delay is over and no exchange runs.
bool WaitUntilSettled(ExchangeWindow& window) {
    return QTest::qWaitFor(
        [&] { return !window.controller().connectPending() && !window.controller().running(); }, 20000);
}

}  // namespace

class ExchangeWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void init() { qunsetenv(kExchangeServerVariable); }

    void wholeExchange();
    void newsOnlyWithANewerReleaseAndScoresToShow();
    void failuresEndOnTheResultPage_data();
    void failuresEndOnTheResultPage();
    void rejectedListIsNotStored_data();
    void rejectedListIsNotStored();
    void unwritableHighscoresSendNothing();
    void closingStopsARunningExchange();
    void loginThroughAProxy();
    void exchangeThroughAnFtpProxyRelay();
    void nameEntry();
    void nameWithAForbiddenCharacterOrOnlyBlanks_data();
    void nameWithAForbiddenCharacterOrOnlyBlanks();
    void unreadableHighscoresAllowNoExchange();
    void categoryButtonAndBoxCaptions_data();
    void categoryButtonAndBoxCaptions();
    void categoryChoicesLastForTheRun();
    void closeButtonsEscapeAndCloseBox();
    void toolTextsShowAsPlainText();
};

void ExchangeWindowTest::wholeExchange() {
    FtpTestServer server;
    server.putPub("master2.k3h", ToBytes(records::EncodeCentralList(CentralList(24))));
    // 1,600 bytes of news against the 800 the bar counts with.
    const QByteArray news = "{\\rtf1 Release 24 is er!\\par}" + QByteArray(1600 - 29, ' ') + "}";
    server.putPub("k3mn.rtf", news);
    QVERIFY(server.start());

    Launcher launcher;
    launcher.writeLocalResults();
    launcher.settings.exchangeServer = server.address();
    // CONTINUE EENVOUDIG does not take part.
    launcher.categories.categoryBox(kContinueEasy)->setChecked(false);
    ModalAnswerer answerer;

    auto window = launcher.openExchange();
    QVERIFY(window);
    QVERIFY(window->startPage()->isVisible());
    QSignalSpy bar(window->progressPage()->bar(), &QProgressBar::valueChanged);
    QStringList barDuringNews;
    connect(window->progressPage()->bar(), &QProgressBar::valueChanged, window.get(), [&](int value) {
        if (window->progressPage()->statusLine()->text() == "EVEN GEDULD: NIEUWS KOMT")
            barDuringNews << QString::number(value);
    });
    StartExchange(*window, "anna", "anna@voorbeeld.nl");
    QVERIFY(window->progressPage()->isVisible());
    QVERIFY(window->controller().connectPending());
    QTRY_VERIFY_WITH_TIMEOUT(window->resultPage()->isVisible(), 20000);

    // Result page, state of the run.
    QVERIFY(window->resultPage()->heading()->isVisible());
    QCOMPARE(window->resultPage()->heading()->text(), QString("KLAAR KOP"));
    QCOMPARE(window->resultPage()->explanation()->text(), QString("KLAAR TEKST"));
    QCOMPARE(window->resultPage()->failureLine()->text(), QString());
    QCOMPARE(window->progressPage()->statusLine()->text(), QString("KLAAR"));
    QVERIFY(launcher.state.step == ExchangeStep::Done);
    QVERIFY(!launcher.state.exchangeFailed);
    QCOMPARE(launcher.state.serverRelease, 24);
    QCOMPARE(launcher.main().controller().toolConfig().CentralListStamp, 44'999.25);
    QCOMPARE(launcher.main().controller().toolConfig().PlayerName.Text(), std::string("ANNA"));
    QCOMPARE(launcher.main().controller().toolConfig().PlayerEMail.Text(), std::string("anna@voorbeeld.nl"));
    for (const QList<QVariant>& value : bar) {
        QVERIFY(value.at(0).toInt() >= 0 && value.at(0).toInt() <= 100);
    }
    QVERIFY(bar.contains(QList<QVariant>{100}));
    // Full at 800 bytes and stays so, until the upload starts the bar again.
    QCOMPARE(barDuringNews, (QStringList{"100", "0"}));

    // Transfer files: news kept, list and upload record deleted.
    QCOMPARE(ReadBytes(launcher.savePath("k3info.rtf")), news);
    QVERIFY(!QFile::exists(launcher.savePath("down.tmp")));
    QVERIFY(!QFile::exists(launcher.savePath("up.tmp")));

    // The upload: "<number>.k3u" in incoming, 1,024 bytes as described.
    const QStringList uploads = server.incomingFiles();
    QCOMPARE(uploads.size(), 1);
    const QRegularExpressionMatch name =
        QRegularExpression("^(\\d{1,8})\\.k3u$").match(uploads.first());
    QVERIFY(name.hasMatch());
    QVERIFY(name.captured(1).toInt() <= 99'999'998);
    const QByteArray up = ReadBytes(server.root() + "/incoming/" + uploads.first());
    QCOMPARE(up.size(), 1024);
    QCOMPARE(up.left(8), QByteArray("\x05K3U02\0\0", 8));
    QCOMPARE(GetI32(up, 8), 23);  // release of the launcher
    QCOMPARE(up.mid(12, 5), QByteArray("\x04"
                                       "ANNA"));  // name in upper case
    QCOMPARE(up.mid(38, 18), QByteArray("\x11"
                                        "anna@voorbeeld.nl"));
    QCOMPARE(up.at(139), '\0');
    QCOMPARE(up.at(240), '\0');
    const auto entry = [&](int category, int field) {
        return GetI32(up, 256 + 32 * category + field);
    };
    QCOMPARE(entry(kConstructEasy, 0), 1500);
    QCOMPARE(GetF64(up, 256 + 32 * kConstructEasy + 4), 44'990.5);
    QCOMPARE(entry(kConstructEasy, 12), 600);
    QCOMPARE(entry(kConstructEasy, 16), 5);
    QCOMPARE(entry(kConstructEasy, 20), 2);
    QCOMPARE(entry(0, 24), 7);  // program runs of K3.sav
    QCOMPARE(entry(1, 24), 132);
    QCOMPARE(entry(kContinueEasy, 0), 0);  // not taking part
    QCOMPARE(entry(kConstructMiddelLimit, 0), 700);
    int32_t sum = 0;
    for (int c = 0; c < 24; ++c) sum += entry(c, 0) + entry(c, 12) + entry(c, 16) + entry(c, 20);
    QCOMPARE(entry(2, 24), sum ^ records::kUploadCheckKey);

    // K3.hsc: block 1 is the central list with ANNA's results merged in; block 0 stays.
    const records::THighscores stored = launcher.loadScores();
    const auto& world = stored.Blocks[records::kWorldBlock];
    QCOMPARE(world[kConstructEasy][3].Name.Text(), std::string("ANNA"));
    QCOMPARE(world[kConstructEasy][3].Score, 1500);
    QCOMPARE(world[kConstructEasy][4].Name.Text(), std::string("W0-4"));
    QCOMPARE(world[kConstructEasy][9].Name.Text(), std::string("W0-9"));
    QCOMPARE(world[kContinueEasy][3].Name.Text(), std::string("W3-4"));
    QCOMPARE(world[kConstructMiddelLimit][7].Name.Text(), std::string("ANNA"));
    QCOMPARE(world[kConstructMiddelLimit][7].Score, 700);
    QCOMPARE(world[23][0].Name.Text(), std::string("W23-1"));
    QCOMPARE(world[23][9].Score, 200);
    QCOMPARE(stored.Table(records::kLocalBlock, kConstructEasy)[0].Score, 1500);

    // On the wire: one login, list and news from pub, upload into incoming, QUIT.
    const QStringList commands =
        server.commands().filter(QRegularExpression("^(USER|PASS|CWD|RETR|STOR|QUIT)"));
    QCOMPARE(commands.filter("USER"), QStringList{"USER anonymous"});
    QCOMPARE(commands.at(1), QString("PASS ") + kPassword);
    const int list = commands.indexOf("RETR master2.k3h");
    const int newsAt = commands.indexOf("RETR k3mn.rtf");
    const int upload = commands.indexOf("STOR " + uploads.first());
    QVERIFY(commands.indexOf("CWD pub") < list);
    QVERIFY(list < newsAt && newsAt < upload);
    QVERIFY(commands.lastIndexOf("CWD incoming") > newsAt);
    QVERIFY(commands.lastIndexOf("CWD incoming") < upload);
    QTRY_COMPARE(server.commands().last(), QString("QUIT"));

    // Release 23 < 24 after a successful exchange: the news follows the closing.
    QTest::mouseClick(window->resultPage()->closeButton(), Qt::LeftButton);
    QVERIFY(!window->isVisible());
    QCOMPARE(answerer.seen, QStringList{"news: Release 24 is er!"});
    QVERIFY(!launcher.state.ftpReady);
}

void ExchangeWindowTest::newsOnlyWithANewerReleaseAndScoresToShow() {
    // Release 24 = server release, or no local scores (category button hidden): no news.
    for (const bool emptyTables : {false, true}) {
        FtpTestServer server;
        server.putPub("master2.k3h", ToBytes(records::EncodeCentralList(CentralList(24))));
        server.putPub("k3mn.rtf", "{\\rtf1 nieuws}");
        QVERIFY(server.start());
        Launcher launcher;
        if (!emptyTables) {
            launcher.writeLocalResults();
            launcher.setRelease("24");
        }
        launcher.settings.exchangeServer = server.address();
        ModalAnswerer answerer;
        auto window = launcher.openExchange();
        QVERIFY(window);
        QCOMPARE(window->startPage()->categoriesButton()->isHidden(), emptyTables);
        StartExchange(*window, "BERT", "");
        QTRY_VERIFY_WITH_TIMEOUT(window->resultPage()->isVisible(), 20000);
        QVERIFY(!launcher.state.exchangeFailed);
        if (emptyTables) {
            // Nothing to send: every score 0, nothing merged; the list is stored all the same.
            const QByteArray up =
                ReadBytes(server.root() + "/incoming/" + server.incomingFiles().value(0));
            QCOMPARE(up.size(), 1024);
            for (int c = 0; c < 24; ++c) QCOMPARE(GetI32(up, 256 + 32 * c), 0);
            QCOMPARE(launcher.loadScores().Table(records::kWorldBlock, 0)[0].Name.Text(),
                     std::string("W0-1"));
        }
        window->close();
        QVERIFY(answerer.seen.isEmpty());
    }
}

void ExchangeWindowTest::failuresEndOnTheResultPage_data() {
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("consequence");
    QTest::newRow("nothing listens") << "closed port"
                                     << "SERVER NIET BEREIKT"
                                     << "EIGEN HIGHSCORES ONVERANDERD";
    QTest::newRow("no central list") << "no list"
                                     << "LIJST NIET GEVONDEN"
                                     << "EIGEN HIGHSCORES ONVERANDERD";
    QTest::newRow("no news") << "no news"
                             << "NIEUWS NIET GEVONDEN"
                             << "EIGEN HIGHSCORES ONVERANDERD";
    QTest::newRow("no incoming folder") << "no incoming"
                                        << "VERSTUREN GEWEIGERD"
                                        << "EIGEN HIGHSCORES ONVERANDERD";
    QTest::newRow("upload refused") << "refused upload"
                                    << "VERSTUREN GEWEIGERD"
                                    << "LIJST OPGESLAGEN NIET VERSTUURD";
}

void ExchangeWindowTest::failuresEndOnTheResultPage() {
    QFETCH(QString, server);
    QFETCH(QString, failure);
    QFETCH(QString, consequence);
    FtpTestServer ftp;
    if (server != "no list") {
        ftp.putPub("master2.k3h", ToBytes(records::EncodeCentralList(CentralList(24))));
    }
    if (server != "no news") ftp.putPub("k3mn.rtf", "{\\rtf1 nieuws}");
    if (server == "no incoming") QVERIFY(QDir(ftp.root() + "/incoming").removeRecursively());
    QVERIFY(ftp.start({}, server == "refused upload" ? QStringList{"--fault", "STOR=reply:553"}
                                                     : QStringList{}));

    Launcher launcher;
    launcher.writeLocalResults();
    const QByteArray scoresBefore = ReadBytes(launcher.savePath("K3.hsc"));
    QVERIFY(WriteBytes(launcher.savePath("k3info.rtf"), "{\\rtf1 oud nieuws}"));
    launcher.settings.exchangeServer =
        server == "closed port" ? QString("ftp://127.0.0.1:%1").arg(ClosedPort()) : ftp.address();
    ModalAnswerer answerer;
    auto window = launcher.openExchange();
    QVERIFY(window);
    StartExchange(*window, "ANNA", "");
    QVERIFY(WaitUntilSettled(*window));

    // The result page says what failed and what it means for the highscores.
    QTRY_VERIFY(window->resultPage()->isVisible());
    QVERIFY(!window->progressPage()->isVisible());
    QVERIFY(window->resultPage()->heading()->isHidden());
    QCOMPARE(window->resultPage()->failureLine()->text(), failure);
    QCOMPARE(window->resultPage()->failureLine()->y(), window->resultPage()->heading()->y());
    QCOMPARE(window->resultPage()->explanation()->text(), consequence);
    QVERIFY(window->resultPage()->explanation()->y() >= window->resultPage()->failureLine()->y() + window->resultPage()->failureLine()->height());
    QCOMPARE(window->progressPage()->statusLine()->text(), QString("KLAAR"));
    QVERIFY(launcher.state.exchangeFailed);
    QVERIFY(launcher.state.step == ExchangeStep::Done);
    if (consequence == "EIGEN HIGHSCORES ONVERANDERD") {
        QCOMPARE(ReadBytes(launcher.savePath("K3.hsc")), scoresBefore);
    } else {
        QCOMPARE(launcher.loadScores().Table(records::kWorldBlock, kConstructEasy)[3].Name.Text(),
                 std::string("ANNA"));
    }
    QVERIFY(ftp.incomingFiles().isEmpty());
    if (server == "no news") {
        QCOMPARE(ReadBytes(launcher.savePath("k3info.rtf")), QByteArray("{\\rtf1 oud nieuws}"));
    }
    QTest::mouseClick(window->resultPage()->closeButton(), Qt::LeftButton);
    QVERIFY(!window->isVisible());
    QVERIFY(answerer.seen.isEmpty());  // no news after a failed exchange
}

void ExchangeWindowTest::rejectedListIsNotStored_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("message");
    QTest::newRow("magic K3H02") << "magic"
                                 << "LIJST ONGELDIG";
    QTest::newRow("short list") << "short"
                                << "LIJST ONGELDIG";
    QTest::newRow("empty list") << "empty"
                                << "LIJST ONGELDIG";
    QTest::newRow("local highscores changed meanwhile") << "local"
                                                        << "EIGEN SCORES VERANDERD";
}

void ExchangeWindowTest::rejectedListIsNotStored() {
    QFETCH(QString, fault);
    QFETCH(QString, message);
    QByteArray list = ToBytes(records::EncodeCentralList(CentralList(24)));
    if (fault == "magic") list[5] = '2';
    if (fault == "short") list.truncate(14'423);
    if (fault == "empty") list.clear();
    FtpTestServer server;
    server.putPub("master2.k3h", list);
    server.putPub("k3mn.rtf", "{\\rtf1 nieuws}");
    QVERIFY(server.start());

    Launcher launcher;
    launcher.writeLocalResults();
    launcher.settings.exchangeServer = server.address();
    ModalAnswerer answerer;
    auto window = launcher.openExchange();
    QVERIFY(window);
    if (fault == "local") {
        // The game wrote a new result after the window had loaded the file.
        records::THighscores scores = launcher.loadScores();
        scores.Table(0, kClearMiddelLimit)[0] = Entry("ANNA", 300, kNow, 100, 2, 0);
        launcher.writeScores(scores);
    }
    const QByteArray scoresBefore = ReadBytes(launcher.savePath("K3.hsc"));
    StartExchange(*window, "ANNA", "");
    QTRY_VERIFY_WITH_TIMEOUT(window->resultPage()->isVisible(), 20000);

    QVERIFY(window->resultPage()->heading()->isHidden());
    QCOMPARE(window->resultPage()->failureLine()->text(), message);
    QCOMPARE(window->resultPage()->failureLine()->y(), window->resultPage()->heading()->y());
    QCOMPARE(window->resultPage()->explanation()->text(), QString("EIGEN HIGHSCORES ONVERANDERD"));
    QCOMPARE(ReadBytes(launcher.savePath("K3.hsc")), scoresBefore);
    QVERIFY(server.incomingFiles().isEmpty());
    QVERIFY(!QFile::exists(launcher.savePath("down.tmp")));
    QVERIFY(!QFile::exists(launcher.savePath("up.tmp")));
    QCOMPARE(launcher.state.serverRelease, 0);
    window->close();
    QVERIFY(answerer.seen.isEmpty());
}

void ExchangeWindowTest::unwritableHighscoresSendNothing() {
    FtpTestServer server;
    server.putPub("master2.k3h", ToBytes(records::EncodeCentralList(CentralList(24))));
    server.putPub("k3mn.rtf", "{\\rtf1 nieuws}");
    QVERIFY(server.start());

    Launcher launcher;
    launcher.writeLocalResults();
    launcher.settings.exchangeServer = server.address();
    ModalAnswerer answerer;
    auto window = launcher.openExchange();
    QVERIFY(window);
    const QByteArray scoresBefore = ReadBytes(launcher.savePath("K3.hsc"));

    // A full disk as far as this process goes: the downloaded list (14,424 bytes) still
    // fits, the 24,972 bytes of "K3.hsc" do not. The server runs in its own process.
    rlimit old{};
    QVERIFY(getrlimit(RLIMIT_FSIZE, &old) == 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 20'000;
    QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
    StartExchange(*window, "ANNA", "");
    const bool finished = QTest::qWaitFor([&] { return window->resultPage()->isVisible(); }, 20000);
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    QVERIFY(finished);

    QCOMPARE(window->resultPage()->failureLine()->text(), QString("HSC NIET OPGESLAGEN"));
    QCOMPARE(window->resultPage()->explanation()->text(), QString("EIGEN HIGHSCORES ONVERANDERD"));
    QCOMPARE(ReadBytes(launcher.savePath("K3.hsc")), scoresBefore);
    QVERIFY(server.incomingFiles().isEmpty());
    window->close();
}

void ExchangeWindowTest::closingStopsARunningExchange() {
    k3::launcher::test::FakeFtpServer server;
    server.putCentralList(24);
    server.pub["k3mn.rtf"] = "{\\rtf1 nieuws}";
    server.holdAt = "STOR";
    Launcher launcher;
    launcher.writeLocalResults();
    ModalAnswerer answerer;
    auto window = launcher.openExchange(server.transport());
    QVERIFY(window);
    StartExchange(*window, "ANNA", "");
    QTRY_VERIFY(server.holding());
    // The progress page names the step that runs; the bar starts again for it.
    QTRY_COMPARE(window->progressPage()->statusLine()->text(), QString("VERSTUREN"));
    QCOMPARE(window->progressPage()->bar()->value(), 0);
    QVERIFY(window->controller().running());

    QTest::mouseClick(window->progressPage()->cancelButton(), Qt::LeftButton);
    QVERIFY(!window->isVisible());
    QVERIFY(!window->controller().running());
    QVERIFY(!launcher.state.ftpReady);
    // Stopped before the upload: nothing sent, the exchange failed, no result page and
    // no news (though the list named a newer release).
    QVERIFY(server.incoming().empty());
    QCOMPARE(server.commands().last(), QString("QUIT"));
    QVERIFY(launcher.state.exchangeFailed);
    QTest::qWait(50);
    QVERIFY(!window->resultPage()->isVisible());
    QVERIFY(answerer.seen.isEmpty());
}

void ExchangeWindowTest::loginThroughAProxy() {
    FtpTestServer proxy;  // stands in for the proxy: it accepts the relayed login name
    proxy.putPub("master2.k3h", ToBytes(records::EncodeCentralList(CentralList(23))));
    proxy.putPub("k3mn.rtf", "{\\rtf1 nieuws}");
    QVERIFY(proxy.start({QString("anonymous@ftp.davlo.example:") + kPassword}));

    Launcher launcher;
    launcher.writeLocalResults();
    launcher.settings.exchangeServer = "ftp://ftp.davlo.example";
    QVERIFY(WriteBytes(launcher.dir() + "PROXY.INI",
                       QString("[Proxy]\r\nFtpProxy= 127.0.0.1 \r\nProxyPort=%1\r\n")
                           .arg(proxy.port())
                           .toLatin1()));
    ModalAnswerer answerer;
    auto window = launcher.openExchange();
    QVERIFY(window);
    StartExchange(*window, "ANNA", "");
    QTRY_VERIFY_WITH_TIMEOUT(window->resultPage()->isVisible(), 20000);
    QCOMPARE(window->windowTitle(), QString("HIGHSCORES Proxy: 127.0.0.1"));
    QCOMPARE(proxy.commands().filter("USER"), QStringList{"USER anonymous@ftp.davlo.example"});
    QCOMPARE(proxy.incomingFiles().size(), 1);
    window->close();
}

void ExchangeWindowTest::exchangeThroughAnFtpProxyRelay() {
    // A real relay (Debian's ftp-proxy): it reads "anonymous@host:port" and connects
    // on; data connections stay active on both sides.
    const QString relay = "/usr/sbin/ftp-proxy";
    if (!QFileInfo::exists(relay)) QSKIP("ftp-proxy is not installed (scripts/deps.sh)");
    FtpTestServer server;
    server.putPub("master2.k3h", ToBytes(records::EncodeCentralList(CentralList(23))));
    server.putPub("k3mn.rtf", "{\\rtf1 nieuws}");
    QVERIFY(server.start());
    QTemporaryDir relayDir;
    const int relayPort = ClosedPort();
    QVERIFY(WriteBytes(relayDir.path() + "/ftp-proxy.conf",
                       QString("[-Global-]\nListen 127.0.0.1\nPort %1\nAllowMagicUser yes\n"
                               "DestinationTransferMode client\nServerType standalone\n"
                               "PidFile %2/ftp-proxy.pid\nLogDestination %2/ftp-proxy.log\n")
                           .arg(relayPort)
                           .arg(relayDir.path())
                           .toUtf8()));
    QProcess relayProcess;
    relayProcess.start(relay, {"-d", "-n", "-f", relayDir.path() + "/ftp-proxy.conf"});
    QVERIFY(relayProcess.waitForStarted(5000));
    QVERIFY(QTest::qWaitFor(
        [&] {
            QTcpSocket probe;
            probe.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(relayPort));
            return probe.waitForConnected(100);
        },
        5000));

    Launcher launcher;
    launcher.writeLocalResults();
    launcher.settings.exchangeServer = server.address();
    QVERIFY(
        WriteBytes(launcher.dir() + "PROXY.INI",
                   QString("FtpProxy=127.0.0.1\r\nProxyPort=%1\r\n").arg(relayPort).toLatin1()));
    auto window = launcher.openExchange();
    QVERIFY(window);
    StartExchange(*window, "ANNA", "");
    QVERIFY(WaitUntilSettled(*window));
    QVERIFY(window->resultPage()->isVisible());
    QVERIFY(!launcher.state.exchangeFailed);
    QCOMPARE(server.incomingFiles().size(), 1);
    QCOMPARE(launcher.loadScores().Table(records::kWorldBlock, kConstructEasy)[3].Name.Text(),
             std::string("ANNA"));
    window->close();
    relayProcess.kill();
    relayProcess.waitForFinished(5000);
}

void ExchangeWindowTest::nameEntry() {
    Launcher launcher;
    // A stored name wider than the highscore font allows is emptied.
    launcher.main().controller().toolConfig().PlayerName.Assign(std::string(20, 'M'));
    launcher.main().controller().toolConfig().PlayerEMail.Assign("m@voorbeeld.nl");
    auto window = launcher.openExchange();
    QVERIFY(window);
    QCOMPARE(window->startPage()->nameField()->text(), QString());
    QCOMPARE(window->startPage()->eMailField()->text(), QString("m@voorbeeld.nl"));
    QCOMPARE(launcher.main().controller().toolConfig().PlayerName.Text(), std::string());

    // Letter by letter up to 255 pixels: the thirteenth W is taken back at once.
    QTest::keyClicks(window->startPage()->nameField(), QString(20, 'W'));
    QCOMPARE(window->startPage()->nameField()->text(), QString(12, 'W'));
    QCOMPARE(window->startPage()->nameField()->cursorPosition(), 12);

    // Upper case as typed, "ß" stays; stored for K3Tool.cfg.
    window->startPage()->nameField()->clear();
    for (const QChar c : QString::fromUtf8("jößé")) window->startPage()->nameField()->insert(c);
    QCOMPARE(window->startPage()->nameField()->text(), QString::fromUtf8("JÖßÉ"));
    QCOMPARE(launcher.main().controller().toolConfig().PlayerName.Text(), std::string("J\xD6\xDF\xC9"));
    QCOMPARE(window->startPage()->nameField()->maxLength(), 25);

    // The e-mail address as typed, at most 100 characters.
    window->startPage()->eMailField()->clear();
    QTest::keyClicks(window->startPage()->eMailField(), QString(120, 'x'));
    QCOMPARE(launcher.main().controller().toolConfig().PlayerEMail.Text(), std::string(100, 'x'));
}

void ExchangeWindowTest::nameWithAForbiddenCharacterOrOnlyBlanks_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("error");
    QTest::newRow("ampersand") << "ANNA & CO"
                               << "TEKEN & MAG NIET";
    QTest::newRow("underscore") << "A_B"
                                << "TEKEN _ MAG NIET";
    QTest::newRow("only blanks") << "   "
                                 << "";
}

void ExchangeWindowTest::nameWithAForbiddenCharacterOrOnlyBlanks() {
    QFETCH(QString, name);
    QFETCH(QString, error);
    Launcher launcher;
    auto window = launcher.openExchange();
    QVERIFY(window);
    // An earlier error line is replaced (or cleared) by the new attempt.
    StartExchange(*window, "A&", "");
    QVERIFY(!window->startPage()->errorLine()->text().isEmpty());
    StartExchange(*window, name, "");
    QCOMPARE(window->startPage()->errorLine()->text(), error);
    // Nothing is sent: the start page stays and no connection is prepared.
    QVERIFY(window->startPage()->isVisible());
    QVERIFY(!window->progressPage()->isVisible());
    QVERIFY(!window->controller().connectPending());
    // An error blinks in red (every half second); the cleared line stays, in navy.
    QLabel* line = window->startPage()->errorLine();
    QCOMPARE(line->palette().color(QPalette::WindowText),
             error.isEmpty() ? QColor(0, 0, 128) : QColor(255, 0, 0));
    int toggles = 0;
    const bool shown = line->isVisible();
    QElapsedTimer watched;
    watched.start();
    while (watched.elapsed() < 650) {
        QTest::qWait(10);
        toggles += line->isVisible() != shown ? 1 : 0;
    }
    QCOMPARE(toggles > 0, !error.isEmpty());
}

void ExchangeWindowTest::unreadableHighscoresAllowNoExchange() {
    FtpTestServer server;
    QVERIFY(server.start());
    Launcher launcher;
    launcher.writeLocalResults();
    QByteArray damaged = ReadBytes(launcher.savePath("K3.hsc"));
    damaged[12 + 28] = static_cast<char>(damaged[12 + 28] + 1);  // a score, not the checksum
    QVERIFY(WriteBytes(launcher.savePath("K3.hsc"), damaged));
    launcher.settings.exchangeServer = server.address();
    ModalAnswerer answerer;
    auto window = launcher.openExchange();
    QVERIFY(window);
    QTRY_COMPARE(answerer.seen, QStringList{"message: FOUT / HSC ONLEESBAAR"});
    QVERIFY(window->controller().localHighscoresUnreadable());
    QVERIFY(window->startPage()->startButton()->isHidden());

    // Activated again (a dialog over it closed): no second message.
    window->activate();
    QTest::qWait(50);
    QCOMPARE(answerer.seen.size(), 1);

    // The start does nothing; the damaged file stays as it is.
    StartExchange(*window, "ANNA", "");
    QVERIFY(window->startPage()->isVisible());
    QVERIFY(!window->controller().connectPending());
    QCOMPARE(ReadBytes(launcher.savePath("K3.hsc")), damaged);
    QVERIFY(server.commands().isEmpty());
}

void ExchangeWindowTest::categoryButtonAndBoxCaptions_data() {
    QTest::addColumn<int>("category");  // the one category with a score; -1 none
    QTest::addColumn<bool>("buttonShown");
    QTest::newRow("all tables empty") << -1 << false;
    QTest::newRow("only CLEAR MIDDEL LIMIT") << kClearMiddelLimit << false;
    QTest::newRow("CONSTRUCT EENVOUDIG") << kConstructEasy << true;
    QTest::newRow("CLASSIC MOEILIJK LIMIT") << 23 << true;
}

void ExchangeWindowTest::categoryButtonAndBoxCaptions() {
    QFETCH(int, category);
    QFETCH(bool, buttonShown);
    Launcher launcher;
    if (category >= 0) {
        records::THighscores scores;
        records::EmptyAllHighscores(scores, kNow);
        scores.Table(0, category)[0] =
            Entry("BERT", 4321, kNow, 100, LevelCounts(category) ? 2 : -1, 0);
        launcher.writeScores(scores);
    }
    auto window = launcher.openExchange();
    QVERIFY(window);
    QCOMPARE(!window->startPage()->categoriesButton()->isHidden(), buttonShown);
    for (int c = 0; c < 24; ++c) {
        const QString name = QString::fromStdString(records::CategoryName(c));
        QCOMPARE(launcher.categories.categoryBox(c)->text(),
                 c == category ? name + " - 4321 - BERT" : name + " - no score");
    }
    QCOMPARE(launcher.categories.categoryBox(kConstructEasy)->objectName(), QString("col"));
    QCOMPARE(launcher.categories.categoryBox(23)->objectName(), QString("lclas"));
}

void ExchangeWindowTest::categoryChoicesLastForTheRun() {
    Launcher launcher;
    launcher.writeLocalResults();
    for (int c = 0; c < 24; ++c) QVERIFY(launcher.categories.categoryBox(c)->isChecked());
    ModalAnswerer answerer;
    QStringList panels;
    answerer.onCategories = [&](CategoryDialog& dialog) {
        const auto shown = [&] {
            return QString("%1%2")
                .arg(dialog.normalPanel()->isVisible())
                .arg(dialog.limitPanel()->isVisible());
        };
        panels << shown();
        dialog.limitButton()->click();
        panels << shown();
        dialog.noneButton()->click();
        QCOMPARE(dialog.checkedCategories(), (std::array<bool, 24>{}));
        dialog.allButton()->click();
        dialog.normalButton()->click();
        panels << shown();
        dialog.categoryBox(kContinueEasy)->setChecked(false);
    };
    {
        auto window = launcher.openExchange();
        QVERIFY(window);
        QVERIFY(!window->startPage()->categoriesButton()->isHidden());
        QSignalSpy activations(&window->controller(), &ExchangeController::localHighscoresLoaded);
        QTest::mouseClick(window->startPage()->categoriesButton(), Qt::LeftButton);
        QCOMPARE(answerer.seen, QStringList{"categories: GEEN NAAM"});
        QCOMPARE(panels, (QStringList{"10", "01", "10"}));
        QCOMPARE(launcher.categories.hint()->text(), QString("KIES"));
        QCOMPARE(launcher.categories.allButton()->text(), QString("ALLES"));
        QCOMPARE(activations.size(), 1);  // activated again after it
        window->close();
    }
    answerer.onCategories = nullptr;
    auto window = launcher.openExchange();
    QVERIFY(window);
    QVERIFY(!launcher.categories.categoryBox(kContinueEasy)->isChecked());
    QVERIFY(launcher.categories.categoryBox(kConstructEasy)->isChecked());
    QTest::keyClicks(window->startPage()->nameField(), "anna ");
    QTest::mouseClick(window->startPage()->categoriesButton(), Qt::LeftButton);
    QCOMPARE(answerer.seen.last(), QString("categories: CATEGORIEEN VOOR ANNA :"));
    QVERIFY(!launcher.categories.categoryBox(kContinueEasy)->isChecked());
}

void ExchangeWindowTest::closeButtonsEscapeAndCloseBox() {
    Launcher launcher;
    for (const QString way : {"cancel", "escape", "close box"}) {
        auto window = launcher.openExchange();
        QVERIFY(window);
        QCOMPARE(window->startPage()->startButton()->text(), QString("START"));
        QCOMPARE(window->startPage()->cancelButton()->text(), QString("ANNULEREN"));
        QCOMPARE(window->progressPage()->cancelButton()->text(), QString("ANNULEREN"));
        QCOMPARE(window->resultPage()->closeButton()->text(), QString("SLUITEN"));
        QCOMPARE(window->content()->size(), QSize(349, 334));
        QCOMPARE(window->size(), QSize(349 + 46, 334 + 71));
        if (way == "cancel") {
            QTest::mouseClick(window->startPage()->cancelButton(), Qt::LeftButton);
        } else if (way == "escape") {
            QTest::keyClick(window->startPage()->nameField(), Qt::Key_Escape);
        } else {
            QTest::mouseClick(window.get(), Qt::LeftButton, {},
                              CloseBoxRect(window->width()).center());
        }
        QVERIFY2(!window->isVisible(), qPrintable(way));
        QVERIFY(!window->controller().hasTransport());
        QVERIFY(!launcher.state.ftpReady);
    }
}

void ExchangeWindowTest::toolTextsShowAsPlainText() {
    // Markup in a tool text is text: no picture is loaded, no font changes.
    Launcher launcher;
    QVERIFY(WriteBytes(launcher.dir() + "DATA/K3TOOL.NL",
                       PlainToolTextFile(kTexts + QList<QByteArray>{
                                                     "1339 <img src=\"x.png\"> INFO",
                                                     "1342 <font size=7>KIES</font>",
                                                     "1215 <b>VENSTER</b>"})));
    auto window = launcher.openExchange();
    QVERIFY(window);
    QCOMPARE(window->startPage()->infoLine()->text(), QString("<img src=\"x.png\"> INFO"));
    ModalAnswerer answerer;
    QTest::mouseClick(window->startPage()->categoriesButton(), Qt::LeftButton);
    QCOMPARE(launcher.categories.hint()->text(), QString("<font size=7>KIES</font>"));
    int labels = 0;
    for (QWidget* root : std::initializer_list<QWidget*>{window.get(), &launcher.categories,
                                                         &launcher.main()}) {
        for (const QLabel* label : root->findChildren<QLabel*>()) {
            if (label->text().isEmpty()) continue;  // frames and pictures
            QVERIFY2(label->textFormat() == Qt::PlainText, qPrintable(label->objectName()));
            ++labels;
        }
    }
    QVERIFY(labels >= 8);
    // The name label keeps its accelerator: Alt+N goes to the name field.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    window->startPage()->eMailField()->setFocus();
    QTRY_VERIFY(window->startPage()->eMailField()->hasFocus());
    QTest::keyClick(window->startPage()->eMailField(), Qt::Key_N, Qt::AltModifier);
    QTRY_VERIFY(window->startPage()->nameField()->hasFocus());
}

QTEST_MAIN(ExchangeWindowTest)
#include "exchange_window_test.moc"
