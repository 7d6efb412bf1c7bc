// Every window and dialog of the launcher opened on the shipped data in Dutch and in
// English: each caption and message stands inside its control (no line cut off, no
// word running over the edge), the texts are the ones of the language's file, the
// English pictures are shown in English only, and every text number the launcher's
// code asks for is in both text files.
//
// With K3_SCREENSHOT_DIR set, every window is also saved there as
// "launcher-<nl|en>-<window>.png" for a look at it.
#include "exchange/exchange_outcome.h"
#include "launcher/category_dialog.h"
#include "launcher/exchange_result_page.h"
#include "launcher/exchange_progress_page.h"
#include "launcher/exchange_start_page.h"
#include "launcher/exchange_window.h"
#include "launcher/launcher_language.h"
#include "launcher/launcher_main_window.h"
#include "launcher/message_dialog.h"
#include "launcher/news_dialog.h"
#include "launcher/picture_button.h"
#include "launcher/tests/fake_ftp_transport.h"
#include "launcher/tests/test_support.h"
#include "launcher/wait_dialog.h"
#include "records/highscores.h"
#include "records/registry.h"

#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <climits>
#include <memory>
#include <optional>
#include <set>

using namespace k3::launcher;
namespace records = k3::records;
using k3::exchange::ExchangeFailure;
using k3::exchange::FtpFault;
using k3::launcher::test::FakeFtpServer;
using k3::launcher::test::FileSizeLimit;
using k3::exchange::LocalHighscores;

namespace {

const QString kDist = QStringLiteral(K3_DIST_FOLDER) + "/";
const QString kSources = QStringLiteral(K3_LAUNCHER_SOURCES) + "/";

// Room a picture button keeps between its caption and its rounded edges.
constexpr int kButtonTextMargin = 6;

// Why `widget`'s text does not fit it; empty when it fits or shows no text.
QString Overflow(const QWidget* widget) {
    const QString where = widget->objectName() + ": ";
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        if (label->text().isEmpty()) return {};
        const QRect room = label->contentsRect();
        const QFontMetrics metrics(label->font());
        if (!label->wordWrap()) {
            const int width = metrics.horizontalAdvance(label->text());
            return width <= room.width() ? QString()
                                         : where + QString("%1 px wide in %2 px").arg(width).arg(
                                                       room.width());
        }
        // A word-wrapped label breaks only between words: a longer word, or more
        // lines than the height holds, is cut at the edge.
        const QRect needed =
            metrics.boundingRect(QRect(0, 0, room.width(), INT_MAX),
                                 int(label->alignment()) | Qt::TextWordWrap, label->text());
        if (needed.width() <= room.width() && needed.height() <= room.height()) return {};
        return where + QString("needs %1 x %2 px, has %3 x %4 px for \"%5\"")
                           .arg(needed.width())
                           .arg(needed.height())
                           .arg(room.width())
                           .arg(room.height())
                           .arg(label->text());
    }
    if (const auto* button = qobject_cast<const PictureButton*>(widget)) {
        QString caption = button->text();
        caption.remove(QRegularExpression(QStringLiteral("&(?!&)")));
        const int width = QFontMetrics(button->font()).horizontalAdvance(caption);
        if (width + 2 * kButtonTextMargin <= button->width()) return {};
        return where + QString("\"%1\" %2 px wide in %3 px").arg(caption).arg(width).arg(
                           button->width());
    }
    if (const auto* box = qobject_cast<const QCheckBox*>(widget)) {
        if (box->sizeHint().width() <= box->width()) return {};
        return where + QString("\"%1\" needs %2 px, has %3 px")
                           .arg(box->text())
                           .arg(box->sizeHint().width())
                           .arg(box->width());
    }
    return {};
}

// Every visible control of `window` whose text does not fit.
QStringList Overflows(const QWidget* window) {
    QStringList found;
    for (const QWidget* child : window->findChildren<QWidget*>()) {
        if (!child->isVisibleTo(window)) continue;
        const QString problem = Overflow(child);
        if (!problem.isEmpty()) found << problem;
    }
    return found;
}

// The window's title, drawn by the frame from the title position, must end before
// the close box.
QString TitleOverflow(const FrameWindow& window) {
    QFont font = window.font();
    font.setPointSize(TitlePointSize(96));
    font.setBold(true);
    const int right =
        kTitlePosition.x() + QFontMetrics(font).horizontalAdvance(window.windowTitle());
    if (right < CloseBoxRect(window.width()).left()) return {};
    return QString("title \"%1\" runs into the close box").arg(window.windowTitle());
}

void SaveShot(QWidget& window, const QByteArray& language, const QString& name) {
    const QByteArray folder = qgetenv("K3_SCREENSHOT_DIR");
    if (folder.isEmpty()) return;
    const QString dir = QString::fromLocal8Bit(folder);
    QDir().mkpath(dir);
    QVERIFY(window.grab().save(
        QString("%1/launcher-%2-%3.png").arg(dir, QString::fromLatin1(language), name)));
}

// The shipped launcher data copied into a writable folder of its own, with a
// highscore file that gives the category dialog scores and names to show.
class LauncherCopy {
  public:
    LauncherCopy() {
        for (const QString& name : {QStringLiteral("DATA/K3TOOL.NL"), QStringLiteral("DATA/K3TOOL.EN"),
                                    QStringLiteral("DATA/INTRO.DAT"), QStringLiteral("DATA/en/INTRO.DAT")}) {
            copy(name);
        }
        QDirIterator tool(kDist + "DATA/TOOL", QDir::Files, QDirIterator::Subdirectories);
        while (tool.hasNext()) copy(QDir(kDist).relativeFilePath(tool.next()));
        QDir().mkpath(path("DATA/SAVE"));

        records::THighscores scores;
        records::EmptyAllHighscores(scores, 45'000.0);
        for (int c = 0; c < records::kCategories; c += 3) {
            auto& best = scores.Table(records::kLocalBlock, c)[0];
            best.Name.Assign("MARGARETHA VAN DER WAALS");
            best.Score = 123'456 + c;
        }
        records::RecordStatus status = records::RecordStatus::Ok;
        records::SaveHighscores(std::filesystem::path(path("DATA/SAVE").toStdString()), scores,
                                status);
        ok = status == records::RecordStatus::Ok;
    }
    QString dir() const { return folder_.path() + "/"; }
    QString path(const QString& name) const { return folder_.filePath(name); }
    // A new best result in CONTINUE EENVOUDIG, as the game stores it.
    bool addResult() {
        const std::filesystem::path save(path("DATA/SAVE").toStdString());
        records::THighscores scores;
        records::RecordStatus status = records::RecordStatus::Ok;
        records::LoadHighscores(save, scores, status, records::SystemClock());
        scores.Table(records::kLocalBlock, 1)[0].Score = 777;
        records::SaveHighscores(save, scores, status);
        return status == records::RecordStatus::Ok;
    }
    bool ok = true;

  private:
    void copy(const QString& name) {
        QDir().mkpath(QFileInfo(path(name)).absolutePath());
        ok &= QFile::copy(kDist + name, path(name));
    }
    QTemporaryDir folder_;
};

// The texts of a language, read the way the launcher reads them.
ToolTextTable TextsOf(records::Language language) {
    ToolTextTable texts;
    test::RecordingBoxes boxes;
    ReadToolTexts(kDist + "DATA", ToolTextFileName(language), texts, boxes);
    return texts;
}

records::Language LanguageOf(const QByteArray& code) {
    return code == "en" ? records::Language::English : records::Language::Dutch;
}

// Every text number written literally in a call of the launcher's sources
// (`text(1201)`, `text(1339)`).
std::set<int> TextNumbersInSources() {
    std::set<int> numbers;
    const QRegularExpression call(QStringLiteral("\\b(?:ToolText|text)\\((1\\d{3})\\)"));
    QDirIterator files(kSources, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QString source = QString::fromUtf8(file.readAll());
        auto matches = call.globalMatch(source);
        while (matches.hasNext()) numbers.insert(matches.next().captured(1).toInt());
    }
    return numbers;
}

// What goes wrong in an exchange besides a failing server command.
enum class Trouble {
    None,
    ShortList,      // the central list ends early
    TablesChanged,  // "K3.hsc" changes after the window loaded it
    DiskFull,       // "K3.hsc" cannot be written
};

// Every outcome an exchange can end with on the result page, and how to reach it.
struct Outcome {
    const char* name;
    ExchangeFailure failure;
    LocalHighscores highscores;
    const char* command;  // the server command that fails with `fault`
    FtpFault fault;
    Trouble trouble;
};
constexpr Outcome kOutcomes[] = {
    {"done", ExchangeFailure::None, LocalHighscores::MergedAndSent, "", FtpFault::None,
     Trouble::None},
    {"not-reached", ExchangeFailure::ServerNotReached, LocalHighscores::Unchanged, "CONNECT",
     FtpFault::NotReached, Trouble::None},
    {"login-refused", ExchangeFailure::LoginRefused, LocalHighscores::Unchanged, "CONNECT",
     FtpFault::LoginRefused, Trouble::None},
    {"list-not-found", ExchangeFailure::ListNotFound, LocalHighscores::Unchanged,
     "RETR master2.k3h", FtpFault::Refused, Trouble::None},
    {"news-not-found", ExchangeFailure::NewsNotFound, LocalHighscores::Unchanged, "RETR k3mn.rtf",
     FtpFault::Refused, Trouble::None},
    {"cut-off", ExchangeFailure::TransferCutOff, LocalHighscores::Unchanged, "RETR master2.k3h",
     FtpFault::CutOff, Trouble::None},
    {"cut-off-after-merge", ExchangeFailure::TransferCutOff, LocalHighscores::MergedNotSent,
     "STOR", FtpFault::CutOff, Trouble::None},
    {"timed-out", ExchangeFailure::TimedOut, LocalHighscores::MergedNotSent, "STOR",
     FtpFault::TimedOut, Trouble::None},
    {"upload-refused", ExchangeFailure::UploadRefused, LocalHighscores::MergedNotSent, "STOR",
     FtpFault::Refused, Trouble::None},
    {"server-trouble", ExchangeFailure::ServerTrouble, LocalHighscores::Unchanged, "CONNECT",
     FtpFault::Protocol, Trouble::None},
    {"local-file", ExchangeFailure::LocalFileError, LocalHighscores::Unchanged,
     "RETR master2.k3h", FtpFault::LocalFile, Trouble::None},
    {"list-invalid", ExchangeFailure::ListInvalid, LocalHighscores::Unchanged, "", FtpFault::None,
     Trouble::ShortList},
    {"tables-changed", ExchangeFailure::LocalTablesChanged, LocalHighscores::Unchanged, "",
     FtpFault::None, Trouble::TablesChanged},
    {"not-written", ExchangeFailure::HighscoresNotWritten, LocalHighscores::Unchanged, "",
     FtpFault::None, Trouble::DiskFull},
};

}  // namespace

class WindowTextsTest : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        registryDir_ = std::make_unique<QTemporaryDir>();
        registry_ = std::make_unique<records::Registry>(
            std::filesystem::path((registryDir_->path() + "/registry").toStdString()));
    }
    void cleanup() {
        qunsetenv("K3_LANGUAGE");
        registry_.reset();
        registryDir_.reset();
    }

    void everyUsedTextIsInBothFiles();
    void backgroundSpeaksTheShownLanguage();
    void waitPictureSpeaksTheLanguage();
    void mainWindow_data() { languages(); }
    void mainWindow();
    void exchangePages_data() { languages(); }
    void exchangePages();
    void resultPages_data() { languages(); }
    void resultPages();
    void dialogs_data() { languages(); }
    void dialogs();

  private:
    static void languages() {
        QTest::addColumn<QByteArray>("language");
        QTest::newRow("Dutch") << QByteArray("nl");
        QTest::newRow("English") << QByteArray("en");
    }
    // A launcher main window on `copy` in `language`, shown and off the way.
    std::unique_ptr<LauncherMainWindow> openMainWindow(const LauncherCopy& copy,
                                                       const QByteArray& language) {
        qputenv("K3_LANGUAGE", language);
        pictures_ = LauncherPictures::load(copy.dir());
        auto window = std::make_unique<LauncherMainWindow>(copy.dir(), texts_, pictures_,
                                                           LauncherSettings{}, boxes_, *registry_);
        if (!window->showLauncher()) return nullptr;
        return window;
    }

    std::unique_ptr<QTemporaryDir> registryDir_;
    std::unique_ptr<records::Registry> registry_;
    LauncherPictures pictures_;
    ToolTextTable texts_;
    test::RecordingBoxes boxes_;
};

void WindowTextsTest::everyUsedTextIsInBothFiles() {
    std::set<int> used = TextNumbersInSources();
    // The scan sees the launcher's code: the main window's captions are among its finds.
    for (const int id : {1201, 1202, 1212, 1215, 1339, 1810}) {
        QVERIFY2(used.count(id) == 1, qPrintable(QString("scan missed %1").arg(id)));
    }
    // The result page's texts are chosen by the exchange's outcome.
    for (const Outcome& outcome : kOutcomes) {
        if (const int id = k3::exchange::FailureTextId(outcome.failure)) used.insert(id);
        if (const int id = k3::exchange::ConsequenceTextId(outcome.highscores)) used.insert(id);
    }
    for (const records::Language language : {records::Language::Dutch, records::Language::English}) {
        const ToolTextTable texts = TextsOf(language);
        for (const int id : used) {
            QVERIFY2(!texts.text(id).trimmed().isEmpty(),
                     qPrintable(QString("text %1 missing in %2")
                                    .arg(id)
                                    .arg(ToolTextFileName(language))));
        }
    }
}

void WindowTextsTest::backgroundSpeaksTheShownLanguage() {
    LauncherCopy copy;
    QVERIFY(copy.ok);
    const QImage dutch(copy.path("DATA/TOOL/BUTTON4.BMP"), "BMP");
    const QImage english(copy.path("DATA/TOOL/en/BUTTON4.BMP"), "BMP");
    QVERIFY(!dutch.isNull() && !english.isNull());
    QVERIFY(dutch != english);
    const auto shown = [](const LauncherMainWindow& window) {
        return window.background()->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    };
    const auto same = [](const QImage& a, const QImage& b) {
        return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
    };

    auto window = openMainWindow(copy, "en");
    QVERIFY(window);
    QVERIFY(same(shown(*window), english));
    // Switching the choice box switches the picture with the captions, both ways.
    emit window->languageChoice()->activated(0);
    QCOMPARE(window->startButton()->text(), TextsOf(records::Language::Dutch).text(1201));
    QVERIFY(same(shown(*window), dutch));
    emit window->languageChoice()->activated(1);
    QVERIFY(same(shown(*window), english));
    window->close();

    // Dutch shows the Dutch picture; so does English when its texts could not be read,
    // so the picture never speaks another language than the captions on it.
    window = openMainWindow(copy, "nl");
    QVERIFY(same(shown(*window), dutch));
    window->close();
    QVERIFY(QFile::remove(copy.path("DATA/K3TOOL.EN")));
    window = openMainWindow(copy, "en");
    QCOMPARE(window->controller().shownLanguage(), records::Language::Dutch);
    QVERIFY(same(shown(*window), dutch));
    window->close();

    // Without the English picture, English shows the Dutch one rather than none.
    QVERIFY(QFile::copy(kDist + "DATA/K3TOOL.EN", copy.path("DATA/K3TOOL.EN")));
    QVERIFY(QFile::remove(copy.path("DATA/TOOL/en/BUTTON4.BMP")));
    window = openMainWindow(copy, "en");
    QCOMPARE(window->controller().shownLanguage(), records::Language::English);
    QVERIFY(same(shown(*window), dutch));
    window->close();
}

void WindowTextsTest::waitPictureSpeaksTheLanguage() {
    LauncherCopy copy;
    QVERIFY(copy.ok);
    const QImage dutch(copy.path("DATA/INTRO.DAT"), "BMP");
    const QImage english(copy.path("DATA/en/INTRO.DAT"), "BMP");
    QVERIFY(!dutch.isNull() && !english.isNull());
    QVERIFY(dutch != english);
    const auto shown = [](const WaitDialog& wait) {
        return wait.picture()->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    };
    QStringList errors;
    const auto report = [&](const QString& e) { errors << e; };
    {
        WaitDialog wait(copy.dir(), records::Language::English, report);
        QCOMPARE(shown(wait), english.convertToFormat(QImage::Format_RGB32));
        WaitDialog dutchWait(copy.dir(), records::Language::Dutch, report);
        QCOMPARE(shown(dutchWait), dutch.convertToFormat(QImage::Format_RGB32));
    }
    // A damaged English picture: the Dutch one, without a box.
    QVERIFY(test::WriteBytes(copy.path("DATA/en/INTRO.DAT"), "BM broken"));
    WaitDialog fallback(copy.dir(), records::Language::English, report);
    QVERIFY(fallback.pictureLoaded());
    QCOMPARE(shown(fallback), dutch.convertToFormat(QImage::Format_RGB32));
    QCOMPARE(errors, QStringList{});
    // Neither picture: the error of the Dutch file, as before.
    QVERIFY(QFile::remove(copy.path("DATA/INTRO.DAT")));
    WaitDialog none(copy.dir(), records::Language::English, report);
    QVERIFY(!none.pictureLoaded());
    QCOMPARE(errors.size(), 1);
    QVERIFY(errors.first().contains("INTRO.DAT"));
}

void WindowTextsTest::mainWindow() {
    QFETCH(QByteArray, language);
    LauncherCopy copy;
    QVERIFY(copy.ok);
    auto window = openMainWindow(copy, language);
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QCOMPARE(boxes_.boxes, QStringList{});
    QCOMPARE(window->controller().shownLanguage(), LanguageOf(language));
    QCOMPARE(Overflows(window.get()), QStringList{});
    SaveShot(*window, language, "main");

    WaitDialog wait(copy.dir(), LanguageOf(language), [](const QString&) {});
    QVERIFY(wait.pictureLoaded());
    SaveShot(wait, language, "wait");
    window->close();
}

void WindowTextsTest::exchangePages() {
    QFETCH(QByteArray, language);
    LauncherCopy copy;
    QVERIFY(copy.ok);
    auto owner = openMainWindow(copy, language);
    QVERIFY(owner);
    const ToolTextTable& texts = owner->controller().texts();
    CategoryDialog categories(pictures_);
    ExchangeState state;
    ExchangeWindow window(*owner, categories, LauncherSettings{}, state);
    window.setWindowTitle(texts.text(1212));
    window.show();
    QSignalSpy loaded(&window.controller(), &ExchangeController::localHighscoresLoaded);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(loaded.size(), 1);
    QVERIFY(window.startPage()->categoriesButton()->isVisibleTo(&window));

    // The start page, first with the longest name the field takes and an address.
    window.startPage()->nameField()->setText(QStringLiteral("MARGARETHA VAN DER WAALS"));
    window.startPage()->eMailField()->setText(QStringLiteral("margaretha.vanderwaals@example.org"));
    QCOMPARE(Overflows(&window), QStringList{});
    QCOMPARE(TitleOverflow(window), QString());
    SaveShot(window, language, "exchange-start");

    // The error line under the name, and the line shown when no connection can be made.
    window.startPage()->nameField()->setText(QStringLiteral("ANNA & CO"));
    window.controller().setConnectDelay(std::chrono::minutes(1));
    window.startPage()->startButton()->click();
    QVERIFY(!window.startPage()->errorLine()->text().isEmpty());
    window.startPage()->infoLine()->setText(ToolTextForDisplay(texts.text(1308)));
    window.startPage()->errorLine()->show();  // it blinks
    QCOMPARE(Overflows(&window), QStringList{});
    SaveShot(window, language, "exchange-start-error");

    // The progress page with each of its status lines.
    window.startPage()->nameField()->setText(QStringLiteral("ANNA"));
    window.startPage()->startButton()->click();
    QVERIFY(window.progressPage()->isVisible());
    window.progressPage()->bar()->setValue(62);
    for (const QString& status :
         {texts.text(1329), texts.text(1810) + " " + texts.text(1333),
          texts.text(1330), texts.text(1335)}) {
        window.progressPage()->statusLine()->setText(ToolTextForDisplay(status));
        QCOMPARE(Overflows(&window), QStringList{});
    }
    window.progressPage()->statusLine()->setText(ToolTextForDisplay(texts.text(1810) + " " + texts.text(1333)));
    SaveShot(window, language, "exchange-progress");
    window.close();
    owner->close();
}

void WindowTextsTest::resultPages() {
    QFETCH(QByteArray, language);
    LauncherCopy copy;
    QVERIFY(copy.ok);
    auto owner = openMainWindow(copy, language);
    QVERIFY(owner);
    const ToolTextTable& texts = owner->controller().texts();
    CategoryDialog categories(pictures_);
    for (const Outcome& outcome : kOutcomes) {
        FakeFtpServer server;
        // No newer release than the installed one (none): no news at the closing.
        server.putCentralList(0);
        server.pub["k3mn.rtf"] = "{\\rtf1 nieuws}";
        if (outcome.fault != FtpFault::None) server.faults[outcome.command] = outcome.fault;
        if (outcome.trouble == Trouble::ShortList) server.pub["master2.k3h"].chop(1);
        ExchangeState state;
        ExchangeWindow window(*owner, categories, LauncherSettings{}, state, records::SystemClock(),
                              server.transport());
        window.setWindowTitle(texts.text(1212));
        QSignalSpy loaded(&window.controller(), &ExchangeController::localHighscoresLoaded);
        window.show();
        QTRY_COMPARE(loaded.size(), 1);
        if (outcome.trouble == Trouble::TablesChanged) {
            // The game stores a new result while the window is open.
            QVERIFY(copy.addResult());
        }
        window.controller().setConnectDelay(std::chrono::milliseconds(0));
        window.startPage()->nameField()->setText(QStringLiteral("ANNA"));
        {
            // As far as this process goes, the disk is full once the list has arrived:
            // the list (14,424 bytes) fits, "K3.hsc" (24,972 bytes) does not.
            std::optional<FileSizeLimit> diskFull;
            if (outcome.trouble == Trouble::DiskFull) diskFull.emplace(20'000);
            window.startPage()->startButton()->click();
            QTRY_VERIFY_WITH_TIMEOUT(window.resultPage()->isVisible(), 10'000);
        }
        QCOMPARE(state.exchangeFailed, outcome.failure != ExchangeFailure::None);
        QCOMPARE(window.resultPage()->closeButton()->text(), texts.text(1012));
        if (outcome.failure == ExchangeFailure::None) {
            QCOMPARE(window.resultPage()->heading()->text(), ToolTextForDisplay(texts.text(1320)));
        } else {
            QVERIFY(!window.resultPage()->heading()->isVisible());
            // The record folder named is the one of this run.
            const QString failureLine = window.resultPage()->failureLine()->text();
            QCOMPARE(failureLine,
                     FillPlaceholder(ToolTextForDisplay(texts.text(FailureTextId(outcome.failure))),
                                     owner->controller().saveDir()));
            QVERIFY(!failureLine.contains(QLatin1String("###")));
            if (outcome.failure == ExchangeFailure::LocalFileError)
                QVERIFY(failureLine.contains(owner->controller().saveDir()));
            QCOMPARE(window.resultPage()->explanation()->text(),
                     ToolTextForDisplay(texts.text(ConsequenceTextId(outcome.highscores))));
            // What failed stands above what it means, apart.
            QVERIFY(window.resultPage()->failureLine()->geometry().bottom() < window.resultPage()->explanation()->geometry().top());
        }
        const QStringList problems = Overflows(&window);
        QVERIFY2(problems.isEmpty(), qPrintable(outcome.name + (": " + problems.join("; "))));
        SaveShot(window, language, QString("exchange-result-") + outcome.name);
        window.close();
    }
    owner->close();
}

void WindowTextsTest::dialogs() {
    QFETCH(QByteArray, language);
    LauncherCopy copy;
    QVERIFY(copy.ok);
    auto owner = openMainWindow(copy, language);
    QVERIFY(owner);
    const ToolTextTable& texts = owner->controller().texts();

    // The category dialog as the exchange window opens it, with a long name and
    // best scores in every third category.
    CategoryDialog categories(pictures_);
    {
        MessageDialog messages(pictures_, texts);
        owner->setMessageDialog(&messages);
        ExchangeState state;
        ExchangeWindow window(*owner, categories, LauncherSettings{}, state);
        QSignalSpy loaded(&window.controller(), &ExchangeController::localHighscoresLoaded);
        window.show();
        QTRY_COMPARE(loaded.size(), 1);
        window.startPage()->nameField()->setText(QStringLiteral("MARGARETHA VAN DER WAALS"));
        // Looked at while the dialog is open; it is closed whatever was found.
        QStringList problems;
        QTimer::singleShot(0, &categories, [&] {
            problems << Overflows(&categories) << TitleOverflow(categories);
            SaveShot(categories, language, "categories");
            categories.limitButton()->click();
            problems << Overflows(&categories);
            SaveShot(categories, language, "categories-limit");
            categories.okButton()->click();
        });
        window.startPage()->categoriesButton()->click();
        problems.removeAll(QString());
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("\n")));
        QVERIFY(categories.playerLine()->text().contains("MARGARETHA"));
        window.close();
        owner->setMessageDialog(nullptr);
    }

    // The message of an unreadable highscore file, with its title.
    MessageDialog message(pictures_, texts);
    message.prepare(texts.text(1309), texts.text(1010), false, false, 3);
    message.show();
    QCOMPARE(Overflows(&message), QStringList{});
    QCOMPARE(TitleOverflow(message), QString());
    SaveShot(message, language, "message");
    // The same dialog as a question with its yes and no buttons.
    message.prepare(texts.text(1302), texts.text(1212), true, true, 3);
    QCOMPARE(Overflows(&message), QStringList{});
    SaveShot(message, language, "message-question");

    // The news dialog with a news text of the server.
    QVERIFY(test::WriteBytes(copy.path("DATA/SAVE/k3info.rtf"),
                             "{\\rtf1\\ansi {\\b KORVANE 3 - 2.1}\\par "
                             "Nieuwe levels / New levels.\\par }"));
    NewsDialog news(pictures_, texts, copy.dir() + "DATA/SAVE/");
    news.show();
    QVERIFY(!news.newsView()->toPlainText().isEmpty());
    QCOMPARE(Overflows(&news), QStringList{});
    QCOMPARE(news.okButton()->text(), texts.text(1001));
    SaveShot(news, language, "news");
    owner->close();
}

QTEST_MAIN(WindowTextsTest)
#include "window_texts_test.moc"
