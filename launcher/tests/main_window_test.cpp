// The main window: captions, the registry rules of "windowmode" and "Release",
// "K3Tool.cfg" at show and close, the keys and buttons, and the start of the game
// from a folder with blanks (checked by a stand-in program that records its
// command line).
#include "launcher/wait_dialog.h"
#include "launcher/launcher_main_window.h"
#include "launcher/picture_button.h"
#include "launcher/single_instance.h"
#include "launcher/tests/test_support.h"
#include "records/language.h"
#include "records/registry.h"
#include "records/tool_config.h"

#include <QDesktopServices>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>
#include <optional>

using k3::launcher::LauncherPictures;
using k3::launcher::LauncherSettings;
using k3::launcher::LauncherMainWindow;
using k3::launcher::ToolTextTable;
using k3::launcher::test::PlainToolTextFile;
using k3::launcher::test::ReadBytes;
using k3::launcher::test::RecordingBoxes;
using k3::launcher::test::WriteBytes;
using k3::records::Registry;
using k3::records::RootKey;

namespace {

// Each entry is a text number followed by its text; 1201, 1202, 1212 and 1215 are the captions of
// the start, quit and highscores buttons and of the window mode box.
const QList<QByteArray> kCaptions = {"1201 Start", "1202 Stoppen", "1212 Highscores",
                                     "1215 Venstermodus"};
const QList<QByteArray> kEnglishCaptions = {"1201 Start game", "1202 Quit", "1212 Highscores",
                                            "1215 Play in a window"};

// A launcher folder with its texts and save folder, a registry store and a main
// window over them.
class LauncherFolder {
  public:
    // The launcher folder lies under a temporary folder and may contain blanks. A trailing slash
    // is added when missing, DATA/SAVE is created and the Dutch text file is written. The registry
    // store is a file beside the folder, shared by every window this object opens.
    explicit LauncherFolder(const QString& subFolder = QString()) {
        dir_ = temp_.path() + "/" + subFolder;
        if (!dir_.endsWith('/')) dir_ += '/';
        QDir().mkpath(dir_ + "DATA/SAVE");
        WriteBytes(dir_ + "DATA/K3TOOL.NL", PlainToolTextFile(kCaptions));
        registry_ = std::make_unique<Registry>(
            std::filesystem::path((temp_.path() + "/registry").toStdString()));
    }

    const QString& dir() const { return dir_; }
    QString savePath(const QString& name) const { return dir_ + "DATA/SAVE/" + name; }
    const Registry& registry() const { return *registry_; }
    // Raw bytes of the registry store, compared before and after a close to prove that nothing was
    // written.
    QByteArray storeBytes() const { return ReadBytes(temp_.path() + "/registry"); }
    bool storeExists() const { return QFile::exists(temp_.path() + "/registry"); }

    // The sentinel default tells a missing value apart from a stored one, even an empty one.
    std::optional<std::string> windowMode() const {
        const std::string missing = "<missing key>";
        std::string value = registry_->ReadString(RootKey::LocalMachine, "\\Software\\DAVLO\\",
                                                  "Korvane 3", "windowmode", missing);
        if (value == missing) return std::nullopt;
        return value;
    }
    void writeValue(const char* name, const char* value) const {
        QVERIFY(registry_->WriteString(RootKey::LocalMachine, "\\Software\\DAVLO\\", "Korvane 3",
                                       name, value));
    }

    // A main window as at launcher start (created, then shown).
    std::unique_ptr<LauncherMainWindow> open(const LauncherSettings& settings = LauncherSettings{}) {
        // Gives null when showLauncher declines to show the window.
        auto window = std::make_unique<LauncherMainWindow>(dir_, texts, pictures, settings, boxes, *registry_);
        if (!window->showLauncher()) return nullptr;
        return window;
    }

    // Public so tests can read the loaded texts and the recorded message boxes, each kept as text
    // such as "E:File not found: K3TOOL.NL".
    ToolTextTable texts;
    LauncherPictures pictures;
    RecordingBoxes boxes;

  private:
    // Declared before dir_ and registry_, so the temporary folder exists when the constructor
    // builds paths under it and is removed only after the registry is gone.
    QTemporaryDir temp_;
    QString dir_;
    std::unique_ptr<Registry> registry_;
};

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void layoutAndCaptions();
    void missingTextFileLeavesCaptionsEmpty();
    void windowModeRules_data();
    void windowModeRules();
    void releaseNumber_data();
    void releaseNumber();
    void shortToolConfigIsReplacedAtClose();
    void toolConfigReadAndKept();
    void escapeAndQuitButtonClose();
    void highscoresButtonCallsTheExchangeHook();
    void startsGameFromFolderWithBlanks_data();
    void startsGameFromFolderWithBlanks();
    void missingGameProgramStillEndsTheLauncher();
    void waitWindowShowsIntroPicture();
    void secondLauncherBringsFirstToFrontAndDoesNotShow();
    void linkAreaOpensTheMakersWebAddressOnly();
    void makerAddressComesFromTheSettingsFile();
    void englishCaptionsFromTheEnglishFile();
    void englishFallsBackToDutchFile_data();
    void englishFallsBackToDutchFile();
    void languageChoiceSwitchesAtOnceAndIsStored();
    // Clears the language override before and after each test so one test's English setting does
    // not leak into the next.
    void init() { qunsetenv("K3_LANGUAGE"); }
    void cleanup() { qunsetenv("K3_LANGUAGE"); }
};

// Receives the addresses the launcher hands to the browser.
class UrlRecorder : public QObject {
    Q_OBJECT
  public:
    QList<QUrl> opened;
  public slots:
    // QDesktopServices calls this slot by its name "open", so it must stay a slot with this
    // signature.
    void open(const QUrl& url) { opened << url; }
};

// Every control sits at a fixed place in the 516 x 409 window. The three buttons are 49 high but
// only 48 apart (189, 237, 285), so each overlaps the next by one pixel.
void MainWindowTest::layoutAndCaptions() {
    LauncherFolder folder;
    auto window = folder.open();
    QVERIFY(window);
    // An empty list means no message box was shown.
    QCOMPARE(folder.boxes.boxes, QStringList{});
    QCOMPARE(window->size(), QSize(516, 409));
    QCOMPARE(window->background()->geometry(), QRect(0, 0, 516, 409));
    QCOMPARE(window->startButton()->geometry(), QRect(166, 189, 185, 49));
    QCOMPARE(window->highscoresButton()->geometry(), QRect(166, 237, 185, 49));
    QCOMPARE(window->quitButton()->geometry(), QRect(166, 285, 185, 49));
    QCOMPARE(window->windowModeBox()->geometry(), QRect(207, 374, 125, 18));
    QCOMPARE(window->webSiteArea()->geometry(), QRect(384, 351, 127, 53));
    QVERIFY(window->webSiteArea()->text().isEmpty());
    QCOMPARE(window->startButton()->text(), QStringLiteral("Start"));
    QCOMPARE(window->quitButton()->text(), QStringLiteral("Stoppen"));
    QCOMPARE(window->highscoresButton()->text(), QStringLiteral("Highscores"));
    QCOMPARE(window->windowModeBox()->text(), QStringLiteral("Venstermodus"));
    QCOMPARE(window->controller().saveDir(), folder.dir() + "DATA/SAVE/");
    // The window draws its own frame and has no system title bar.
    QVERIFY(window->windowFlags() & Qt::FramelessWindowHint);
}

void MainWindowTest::missingTextFileLeavesCaptionsEmpty() {
    LauncherFolder folder;
    QFile::remove(folder.dir() + "DATA/K3TOOL.NL");
    auto window = folder.open();
    QVERIFY(window);
    // The missing text file is reported once, and the window still shows with empty captions.
    QCOMPARE(folder.boxes.boxes, QStringList{"E:File not found: K3TOOL.NL"});
    QVERIFY(window->startButton()->text().isEmpty());
    QVERIFY(window->isVisible());
}

// Nothing is written when the box ends as a stored "0" or "1" already says, or when no key exists
// and the box stays clear. A key without the value, or any other text such as "yes", reads as
// clear and is rewritten as "0".
void MainWindowTest::windowModeRules_data() {
    QTest::addColumn<QString>("stored");  // "-" no key, "none" key without the value
    QTest::addColumn<bool>("checkedAtStart");
    QTest::addColumn<bool>("userChecks");
    QTest::addColumn<QString>("afterClose");  // "-" nothing written
    QTest::newRow("no key, unchanged") << "-" << false << false << "-";
    QTest::newRow("no key, checked") << "-" << false << true << "1";
    QTest::newRow("key without value, unchanged") << "none" << false << false << "0";
    QTest::newRow("0, unchanged") << "0" << false << false << "-";
    QTest::newRow("0, checked") << "0" << false << true << "1";
    QTest::newRow("1, unchanged") << "1" << true << true << "-";
    QTest::newRow("1, unchecked") << "1" << true << false << "0";
    QTest::newRow("other text, unchanged") << "yes" << false << false << "0";
}

void MainWindowTest::windowModeRules() {
    QFETCH(QString, stored);
    QFETCH(bool, checkedAtStart);
    QFETCH(bool, userChecks);
    QFETCH(QString, afterClose);

    LauncherFolder folder;
    if (stored == "none") {
        // Writing "Release" creates the key without a "windowmode" value.
        folder.writeValue("Release", "23");
    } else if (stored != "-") {
        folder.writeValue("windowmode", stored.toLatin1().constData());
    }
    const QByteArray storeBefore = folder.storeBytes();

    auto window = folder.open();
    QVERIFY(window);
    QCOMPARE(window->windowModeBox()->isChecked(), checkedAtStart);
    if (userChecks != checkedAtStart) {
        // A click inside the box toggles it once.
        QTest::mouseClick(window->windowModeBox(), Qt::LeftButton, {}, QPoint(6, 9));
    }
    QCOMPARE(window->windowModeBox()->isChecked(), userChecks);
    window->close();

    if (afterClose == "-") {
        QCOMPARE(folder.storeBytes(), storeBefore);  // nothing written
        // The store exists only if the row wrote something before the launcher started.
        QCOMPARE(folder.storeExists(), stored != "-");
    } else {
        QCOMPARE(folder.windowMode(), std::optional<std::string>(afterClose.toStdString()));
        // The value in the store and the controller's copy agree.
        QCOMPARE(window->controller().windowModeValue(), afterClose);
    }

    // The next launcher start shows the box as it was left.
    auto next = folder.open();
    QVERIFY(next);
    QCOMPARE(next->windowModeBox()->isChecked(), userChecks);
}

// A missing, empty or non-numeric value gives 0; a leading minus is read as a negative number.
void MainWindowTest::releaseNumber_data() {
    QTest::addColumn<QString>("stored");  // "-" no key
    QTest::addColumn<int>("release");
    QTest::newRow("missing key") << "-" << 0;
    QTest::newRow("number") << "23" << 23;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("not a number") << "v23" << 0;
    QTest::newRow("negative") << "-4" << -4;
}

void MainWindowTest::releaseNumber() {
    QFETCH(QString, stored);
    QFETCH(int, release);
    LauncherFolder folder;
    if (stored != "-") folder.writeValue("Release", stored.toLatin1().constData());
    auto window = folder.open();
    QVERIFY(window);
    QCOMPARE(window->controller().releaseNumber(), release);

    // Read again on request (the exchange window does so when it shows).
    folder.writeValue("Release", "31");
    // The number is read again from the store, so a value written after the start shows up.
    window->controller().readReleaseNumber();
    QCOMPARE(window->controller().releaseNumber(), 31);
}

// The 100-byte file is shorter than a full record and is not taken: the name and e-mail stay empty
// and the stamp keeps its default 84.0. At close a full 212-byte record replaces it.
void MainWindowTest::shortToolConfigIsReplacedAtClose() {
    LauncherFolder folder;
    QByteArray shortFile(100, '\0');
    // A length byte of 4 at offset 8, followed by four letters, as a stored name would look.
    shortFile[8] = 4;
    shortFile.replace(9, 4, "ANNA");
    QVERIFY(WriteBytes(folder.savePath("K3Tool.cfg"), shortFile));

    auto window = folder.open();
    QVERIFY(window);
    QCOMPARE(window->controller().toolConfig().PlayerName.Length(), size_t(0));
    QCOMPARE(window->controller().toolConfig().PlayerEMail.Length(), size_t(0));
    QCOMPARE(window->controller().toolConfig().CentralListStamp, 84.0);
    window->close();

    const QByteArray written = ReadBytes(folder.savePath("K3Tool.cfg"));
    QCOMPARE(written.size(), 212);
    double stamp = 0;
    // The first eight bytes hold the stamp as a double in the machine's byte order.
    memcpy(&stamp, written.constData(), sizeof stamp);
    QCOMPARE(stamp, 84.0);
    // The length bytes of the name at offset 8 and of the e-mail at offset 109 are both zero in
    // the rewritten file.
    QCOMPARE(int(written[8]), 0);
    QCOMPARE(int(written[109]), 0);
}

void MainWindowTest::toolConfigReadAndKept() {
    LauncherFolder folder;
    k3::records::TToolConfig config;
    config.CentralListStamp = 45123.5;
    config.PlayerName.Assign("ANNA");
    config.PlayerEMail.Assign("anna@example.org");
    // savePath("") gives the save folder with its trailing slash.
    QVERIFY(k3::records::SaveToolConfig(folder.savePath("").toStdString(), config));

    auto window = folder.open();
    QVERIFY(window);
    QCOMPARE(window->controller().toolConfig().PlayerName.Text(), std::string("ANNA"));
    // The exchange window changes the record; the close writes it whole.
    window->controller().toolConfig().PlayerEMail.Assign("anna@example.net");
    window->close();

    k3::records::TToolConfig reread;
    QVERIFY(k3::records::LoadToolConfig(folder.savePath("").toStdString(), reread));
    QCOMPARE(reread.CentralListStamp, 45123.5);
    QCOMPARE(reread.PlayerName.Text(), std::string("ANNA"));
    QCOMPARE(reread.PlayerEMail.Text(), std::string("anna@example.net"));
}

void MainWindowTest::escapeAndQuitButtonClose() {
    // Both ways of closing run, each against a fresh folder.
    for (const bool byEscape : {true, false}) {
        LauncherFolder folder;
        auto window = folder.open();
        QVERIFY(window);
        QSignalSpy finished(window.get(), &LauncherMainWindow::launcherFinished);
        if (byEscape) {
            QTest::keyClick(window.get(), Qt::Key_Escape);
        } else {
            QTest::mouseClick(window->quitButton(), Qt::LeftButton);
        }
        QCOMPARE(finished.count(), 1);
        QVERIFY(!window->isVisible());
        // Closing either way writes K3Tool.cfg into the save folder.
        QVERIFY(QFile::exists(folder.savePath("K3Tool.cfg")));
    }
}

void MainWindowTest::highscoresButtonCallsTheExchangeHook() {
    LauncherFolder folder;
    auto window = folder.open();
    QVERIFY(window);
    QTest::mouseClick(window->highscoresButton(), Qt::LeftButton);  // no hook: nothing happens
    QVERIFY(window->isVisible());

    int calls = 0;
    // The hook gets the window that owns the button.
    window->setExchangeWindowHook([&](LauncherMainWindow& owner) {
        ++calls;
        QCOMPARE(&owner, window.get());
    });
    QTest::mouseClick(window->highscoresButton(), Qt::LeftButton);
    QCOMPARE(calls, 1);
    // The hook ran exactly once, and the launcher stays visible.
    QVERIFY(window->isVisible());
}

void MainWindowTest::startsGameFromFolderWithBlanks_data() {
    QTest::addColumn<bool>("windowMode");
    QTest::newRow("full screen") << false;
    QTest::newRow("window") << true;
}

void MainWindowTest::startsGameFromFolderWithBlanks() {
    QFETCH(bool, windowMode);
    // Both levels of the folder path contain a blank.
    LauncherFolder folder("A B/C D");
    const QString game = folder.dir() + "rozov";
    // The program copied under the game's name writes its arguments to a file with ".args" added
    // to its name.
    QVERIFY(QFile::copy(K3_ARGS_RECORDER, game));
    // The copy needs the owner's execute bit to be started.
    QFile::setPermissions(game, QFile::permissions(game) | QFile::ExeOwner);

    auto window = folder.open();
    QVERIFY(window);
    window->windowModeBox()->setChecked(windowMode);
    QSignalSpy finished(window.get(), &LauncherMainWindow::launcherFinished);
    QTest::mouseClick(window->startButton(), Qt::LeftButton);

    QCOMPARE(finished.count(), 1);
    QVERIFY(!window->isVisible());
    // The launcher hides and leaves the wait window visible while the game starts.
    QVERIFY(window->waitWindow() != nullptr && window->waitWindow()->isVisible());
    // No INTRO.DAT here: the file error is reported and the start goes on.
    QCOMPARE(folder.boxes.boxes.size(), 1);
    QVERIFY(folder.boxes.boxes[0].startsWith("E:"));
    QVERIFY(folder.boxes.boxes[0].contains("INTRO.DAT"));

    QString barred = folder.dir();
    barred.replace(' ', '|');
    // The recorder writes one argument per line. The expected second argument is the launcher
    // folder with every blank turned into '|', and "window" is added only in window mode.
    QStringList expected = {"DAVLO", barred};
    if (windowMode) expected << "window";
    QVERIFY(barred.endsWith("/A|B/C|D/"));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(game + ".args"), 10000);
    // QTRY polls because the file can exist before all its lines are written.
    QTRY_COMPARE_WITH_TIMEOUT(QString::fromUtf8(ReadBytes(game + ".args")),
                              expected.join('\n') + '\n', 5000);
    // The window mode of the box is kept for the next start.
    QCOMPARE(folder.windowMode().has_value(), windowMode);
}

// Without a game program in the folder, the launcher still finishes and writes its configuration.
void MainWindowTest::missingGameProgramStillEndsTheLauncher() {
    LauncherFolder folder;
    auto window = folder.open();
    QVERIFY(window);
    QSignalSpy finished(window.get(), &LauncherMainWindow::launcherFinished);
    QTest::mouseClick(window->startButton(), Qt::LeftButton);
    QCOMPARE(finished.count(), 1);
    QVERIFY(QFile::exists(folder.savePath("K3Tool.cfg")));
}

// A readable intro picture sizes the wait window to the picture, 300 x 120 here. A broken one
// gives a single error and the fixed size 353 x 153.
void MainWindowTest::waitWindowShowsIntroPicture() {
    QTemporaryDir folder;
    QImage intro(300, 120, QImage::Format_RGB888);
    intro.fill(QColor(10, 20, 30));
    QDir().mkpath(folder.filePath("DATA"));
    // Saved in BMP format under the name INTRO.DAT.
    QVERIFY(intro.save(folder.filePath("DATA/INTRO.DAT"), "BMP"));

    QStringList errors;
    k3::launcher::WaitDialog wait(folder.path(), [&](const QString& e) { errors << e; });
    QVERIFY(errors.isEmpty());
    QVERIFY(wait.pictureLoaded());
    QCOMPARE(wait.size(), QSize(300, 120));
    QCOMPARE(wait.picture()->pos(), QPoint(0, 0));

    // The file starts with the BMP signature "BM" but cannot be read as a picture.
    QVERIFY(WriteBytes(folder.filePath("DATA/INTRO.DAT"), "BM broken"));
    k3::launcher::WaitDialog fallback(folder.path(), [&](const QString& e) { errors << e; });
    QCOMPARE(errors.size(), 1);
    QVERIFY(!fallback.pictureLoaded());
    QCOMPARE(fallback.size(), QSize(353, 153));
}

// Both guards use the same name under one runtime folder, so the second finds the first already
// running.
void MainWindowTest::secondLauncherBringsFirstToFrontAndDoesNotShow() {
    QTemporaryDir runtime;
    LauncherFolder folder;
    k3::launcher::SingleInstance firstGuard(runtime.filePath("k3"));
    auto first = std::make_unique<LauncherMainWindow>(folder.dir(), folder.texts, folder.pictures,
                                           LauncherSettings{}, folder.boxes, folder.registry());
    first->setSingleInstance(&firstGuard);
    QVERIFY(first->showLauncher());
    // The first window is minimized so that its return to the front can be seen below.
    first->showMinimized();
    QTRY_VERIFY(first->isMinimized());

    k3::launcher::SingleInstance secondGuard(runtime.filePath("k3"));
    LauncherMainWindow second(folder.dir(), folder.texts, folder.pictures, LauncherSettings{}, folder.boxes,
                   folder.registry());
    second.setSingleInstance(&secondGuard);
    // The second launcher declines to show and instead restores the first.
    QVERIFY(!second.showLauncher());
    QVERIFY(!second.isVisible());
    QTRY_VERIFY(!first->isMinimized());
    QVERIFY(first->isVisible());
}

void MainWindowTest::linkAreaOpensTheMakersWebAddressOnly() {
    UrlRecorder browser;
    for (const char* scheme : {"http", "https", "file"}) {
        // Handlers for these schemes send the addresses to the recorder instead of a browser.
        QDesktopServices::setUrlHandler(scheme, &browser, "open");
    }
    LauncherFolder folder;
    LauncherSettings settings;
    settings.makerWebAddress = "https://maker.example/k3";
    auto window = folder.open(settings);
    QVERIFY(window);
    QTest::mouseClick(window->webSiteArea(), Qt::LeftButton);
    QCOMPARE(browser.opened, QList<QUrl>{QUrl("https://maker.example/k3")});

    // A file address is not opened, so the count stays at one.
    settings.makerWebAddress = "file:///bin/sh";
    auto other = folder.open(settings);
    QVERIFY(other);
    QTest::mouseClick(other->webSiteArea(), Qt::LeftButton);
    QCOMPARE(browser.opened.size(), 1);
    // The handlers are removed so they do not outlive this test.
    for (const char* scheme : {"http", "https", "file"}) QDesktopServices::unsetUrlHandler(scheme);
}

void MainWindowTest::makerAddressComesFromTheSettingsFile() {
    QTemporaryDir folder;
    // Without DATA/K3Tool.ini the address is the default of LauncherSettings.
    QCOMPARE(LauncherSettings::load(folder.path() + "/").makerWebAddress,
             LauncherSettings{}.makerWebAddress);
    QVERIFY(WriteBytes(folder.filePath("DATA/K3Tool.ini"),
                       "[Maker]\nWebAddress=https://www.maker.example/\n"));
    QCOMPARE(LauncherSettings::load(folder.path() + "/").makerWebAddress,
             QStringLiteral("https://www.maker.example/"));
}

void MainWindowTest::englishCaptionsFromTheEnglishFile() {
    LauncherFolder folder;
    QVERIFY(WriteBytes(folder.dir() + "DATA/K3TOOL.EN", PlainToolTextFile(kEnglishCaptions)));
    // K3_LANGUAGE=en overrides the stored language choice.
    qputenv("K3_LANGUAGE", "en");
    auto window = folder.open();
    QVERIFY(window);
    QCOMPARE(folder.boxes.boxes, QStringList{});
    QCOMPARE(window->startButton()->text(), QStringLiteral("Start game"));
    QCOMPARE(window->quitButton()->text(), QStringLiteral("Quit"));
    QCOMPARE(window->windowModeBox()->text(), QStringLiteral("Play in a window"));
    // The text table itself now holds the English texts.
    QCOMPARE(folder.texts.text(1215), QStringLiteral("Play in a window"));
    QCOMPARE(window->controller().shownLanguage(), k3::records::Language::English);
    QCOMPARE(window->languageChoice()->currentText(), QStringLiteral("English"));

    // Without the override the stored choice (none: Dutch) decides.
    qunsetenv("K3_LANGUAGE");
    auto dutch = folder.open();
    QVERIFY(dutch);
    QCOMPARE(dutch->startButton()->text(), QStringLiteral("Start"));
    QCOMPARE(dutch->languageChoice()->currentText(), QStringLiteral("Nederlands"));
}

// Any problem with the English file, whether it is missing, has a line with a non-numeric number
// or has a number out of range, drops it entirely in favour of the Dutch file, without a message
// box.
void MainWindowTest::englishFallsBackToDutchFile_data() {
    QTest::addColumn<QByteArray>("english");  // empty: no K3TOOL.EN
    QTest::addColumn<bool>("dutchPresent");
    QTest::addColumn<QStringList>("boxes");
    QTest::newRow("no English file") << QByteArray() << true << QStringList{};
    QTest::newRow("English file with a faulty line")
        << PlainToolTextFile({"1201 Start game", "12a1 Quit", "1215 Play in a window"}) << true
        << QStringList{};
    QTest::newRow("English file with a number out of range")
        << PlainToolTextFile({"1201 Start game", "0999 Quit"}) << true << QStringList{};
    // Only the Dutch file's own problem reaches the player.
    QTest::newRow("neither file") << QByteArray() << false
                                  << QStringList{"E:File not found: K3TOOL.NL"};
}

void MainWindowTest::englishFallsBackToDutchFile() {
    QFETCH(QByteArray, english);
    QFETCH(bool, dutchPresent);
    QFETCH(QStringList, boxes);
    LauncherFolder folder;
    // An empty byte array in the row means no English file is written.
    if (!english.isEmpty()) QVERIFY(WriteBytes(folder.dir() + "DATA/K3TOOL.EN", english));
    if (!dutchPresent) QVERIFY(QFile::remove(folder.dir() + "DATA/K3TOOL.NL"));
    qputenv("K3_LANGUAGE", "en");
    auto window = folder.open();
    QVERIFY(window);
    QCOMPARE(folder.boxes.boxes, boxes);
    // The language shown falls back to Dutch.
    QCOMPARE(window->controller().shownLanguage(), k3::records::Language::Dutch);
    // The whole Dutch file, nothing of the English one left in the table.
    QCOMPARE(window->startButton()->text(), dutchPresent ? QStringLiteral("Start") : QString());
    QCOMPARE(window->windowModeBox()->text(),
             dutchPresent ? QStringLiteral("Venstermodus") : QString());
    // The player's choice stays English.
    QCOMPARE(window->languageChoice()->currentText(), QStringLiteral("English"));
}

// Choosing a language in the list reloads every caption at once and stores the choice in the
// registry, so the next start opens in that language.
void MainWindowTest::languageChoiceSwitchesAtOnceAndIsStored() {
    LauncherFolder folder;
    QVERIFY(WriteBytes(folder.dir() + "DATA/K3TOOL.EN", PlainToolTextFile(kEnglishCaptions)));
    auto window = folder.open();
    QVERIFY(window);
    QCOMPARE(window->startButton()->text(), QStringLiteral("Start"));

    QComboBox* choice = window->languageChoice();
    // Two entries: index 0 is Dutch and index 1 is English.
    QCOMPARE(choice->count(), 2);
    choice->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, which Qt sends only for user choices, so the signal
    // is emitted by hand.
    emit choice->activated(1);
    QCOMPARE(window->startButton()->text(), QStringLiteral("Start game"));
    QCOMPARE(window->highscoresButton()->text(), QStringLiteral("Highscores"));
    QCOMPARE(folder.texts.text(1202), QStringLiteral("Quit"));
    QCOMPARE(k3::records::ChosenLanguage(folder.registry()), k3::records::Language::English);
    // Switching to a complete English file reports nothing.
    QCOMPARE(folder.boxes.boxes, QStringList{});
    window->close();

    // The next start opens in English, and back to Dutch the same way.
    auto next = folder.open();
    QVERIFY(next);
    QCOMPARE(next->quitButton()->text(), QStringLiteral("Quit"));
    next->languageChoice()->setCurrentIndex(0);
    emit next->languageChoice()->activated(0);
    QCOMPARE(next->quitButton()->text(), QStringLiteral("Stoppen"));
    QCOMPARE(k3::records::ChosenLanguage(folder.registry()), k3::records::Language::Dutch);
}

// Creates the application and runs every private slot of MainWindowTest.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
