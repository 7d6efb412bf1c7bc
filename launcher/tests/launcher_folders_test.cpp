// The launcher's folders: an installed launcher reads its texts from the share folder
// and keeps its configuration in the user's data folder; a portable folder keeps
// everything where it was, also under another letter case.
#include "launcher/launcher_folders.h"
#include "launcher/launcher_main_window.h"
#include "launcher/picture_button.h"
#include "launcher/tests/test_support.h"
#include "records/registry.h"
#include "records/tool_config.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>

using namespace k3::launcher;
using namespace k3::launcher::test;

class LauncherFoldersTest : public QObject {
    Q_OBJECT
  private slots:
    // Each test function gets its own root named after it inside the temporary folder, and
    // XDG_DATA_HOME points into that root, so the user data folder of an installed launcher lands
    // there too.
    void init() {
        QVERIFY(temp_.isValid());
        root_ = temp_.path() + "/" + QString::fromLatin1(QTest::currentTestFunction()) + "/";
        qputenv("XDG_DATA_HOME", (root_ + "xdg").toUtf8());
    }
    // Unset after each test so the redirect does not reach other tests.
    void cleanup() { qunsetenv("XDG_DATA_HOME"); }
    void portableFolderUnderAnotherCaseKeepsItsRecordFolder();
    void installedLauncherReadsShareAndWritesTheUserFolder();
    void installedLauncherWithoutAUserFolderStoresNothing();

  private:
    QTemporaryDir temp_;
    QString root_;
};

void LauncherFoldersTest::portableFolderUnderAnotherCaseKeepsItsRecordFolder() {
    const QString launcher = root_ + "portable/";
    // The folder is created as "data/save" in lower case.
    QVERIFY(QDir().mkpath(launcher + "data/save"));
    QCOMPARE(ReadOnlyDataDir(launcher), launcher);
    // The record folder is found as the existing "data/save/" beside the launcher.
    QCOMPARE(RecordDir(launcher), launcher + "data/save/");
    QCOMPARE(BesideProgramRecordDir(launcher), launcher);
    // A portable launcher creates nothing under the user data folder.
    QVERIFY(!QFile::exists(root_ + "xdg"));
}

void LauncherFoldersTest::installedLauncherReadsShareAndWritesTheUserFolder() {
    const QString bin = root_ + "usr/bin/";
    const QString share = root_ + "usr/share/k3/";
    const QString user = root_ + "xdg/k3/";
    QVERIFY(QDir().mkpath(bin));
    QVERIFY(QDir().mkpath(share + "DATA"));
    QVERIFY(WriteBytes(share + "DATA/K3TOOL.NL", PlainToolTextFile({"1201 Start"})));
    // From "usr/bin/" the texts are read in the sibling "usr/share/k3/", and records go to "k3/"
    // under XDG_DATA_HOME.
    QCOMPARE(ReadOnlyDataDir(bin), share);
    QCOMPARE(RecordDir(bin), user);
    QCOMPARE(BesideProgramRecordDir(bin), user);

    ToolTextTable texts;
    LauncherPictures pictures;
    RecordingBoxes boxes;
    const k3::records::Registry registry(std::filesystem::path((root_ + "registry").toStdString()));
    {
        LauncherMainWindow window(bin, texts, pictures, LauncherSettings{}, boxes, registry);
        QVERIFY(window.showLauncher());
        QCOMPARE(window.startButton()->text(), QStringLiteral("Start"));
        QCOMPARE(window.controller().saveDir(), user);
        // The launcher folder stays the bin folder even though the texts come from share.
        QCOMPARE(window.controller().launcherDir(), bin);  // the game is started from here
        window.controller().toolConfig().PlayerName.Assign("ANNA");
        window.close();
    }
    k3::records::TToolConfig reread;
    QVERIFY(k3::records::LoadToolConfig(user.toStdString(), reread));
    QCOMPARE(reread.PlayerName.Text(), std::string("ANNA"));
    // The share folder gets no SAVE folder and keeps only its DATA entry.
    QVERIFY(!QFile::exists(share + "DATA/SAVE"));
    QCOMPARE(QDir(share).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"DATA"});
}

// Without an absolute XDG_DATA_HOME or HOME an installed launcher keeps nothing, least
// of all beside itself, and says why.
void LauncherFoldersTest::installedLauncherWithoutAUserFolderStoresNothing() {
    const QString bin = root_ + "usr/bin/";
    const QString share = root_ + "usr/share/k3/";
    QVERIFY(QDir().mkpath(bin));
    QVERIFY(QDir().mkpath(share + "DATA"));
    QVERIFY(WriteBytes(share + "DATA/K3TOOL.NL", PlainToolTextFile({"1201 Start"})));
    // HOME is saved here and restored after the window is gone.
    const QByteArray home = qgetenv("HOME");
    qunsetenv("XDG_DATA_HOME");
    // A relative HOME does not count as a user folder, so with XDG_DATA_HOME unset there is none.
    qputenv("HOME", "relative/home");
    // An empty string stands for no record folder at all.
    QCOMPARE(RecordDir(bin), QString());
    QCOMPARE(BesideProgramRecordDir(bin), QString());
    QVERIFY(RecordsNotStoredReason(bin).contains(QStringLiteral("no folder for the record files")));
    ToolTextTable texts;
    LauncherPictures pictures;
    RecordingBoxes boxes;
    const k3::records::Registry registry(std::filesystem::path((root_ + "registry").toStdString()));
    {
        LauncherMainWindow window(bin, texts, pictures, LauncherSettings{}, boxes, registry);
        QVERIFY(window.showLauncher());
        QCOMPARE(window.controller().saveDir(), QString());
        window.controller().toolConfig().PlayerName.Assign("ANNA");
        window.close();
    }
    qputenv("HOME", home);
    // Nothing was written beside the program, and nothing new appeared in share.
    QCOMPARE(QDir(bin).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    QCOMPARE(QDir(share).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"DATA"});
    QVERIFY(RecordsNotStoredReason(root_ + "portable/").isEmpty());
}

QTEST_MAIN(LauncherFoldersTest)
#include "launcher_folders_test.moc"
