// One launcher per session: the guard itself, and two real launcher processes.
#include "launcher/single_instance.h"
#include "launcher/tests/test_support.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using k3::launcher::SingleInstance;
using k3::launcher::test::PlainToolTextFile;
using k3::launcher::test::WriteBytes;

class SingleInstanceTest : public QObject {
    Q_OBJECT
  private slots:
    void secondClaimAsksTheFirstToComeToFront();
    void placeIsFreeAgainAfterTheFirstEnds();
    void socketLeftBehindDoesNotBlock();
    void unusableFolderRunsUnguarded();
    void secondLauncherProcessEndsAndFirstKeepsRunning();
};

void SingleInstanceTest::secondClaimAsksTheFirstToComeToFront() {
    QTemporaryDir runtime;
    SingleInstance first(runtime.filePath("k3"));
    // claim returns true when this guard takes the place named by the path.
    QVERIFY(first.claim());
    QSignalSpy activation(&first, &SingleInstance::activationRequested);

    SingleInstance second(runtime.filePath("k3"));
    // The second claim fails and instead asks the holder to come forward, which reaches the first
    // guard as activationRequested.
    QVERIFY(!second.claim());
    // wait runs the event loop for up to 5 seconds so the first guard can receive the request.
    QVERIFY(activation.wait(5000));
    QCOMPARE(activation.count(), 1);
}

void SingleInstanceTest::placeIsFreeAgainAfterTheFirstEnds() {
    QTemporaryDir runtime;
    {
        SingleInstance first(runtime.filePath("k3"));
        QVERIFY(first.claim());
    }
    SingleInstance next(runtime.filePath("k3"));
    // The first guard's destructor at the end of the block frees the place, so this claim
    // succeeds.
    QVERIFY(next.claim());
}

void SingleInstanceTest::socketLeftBehindDoesNotBlock() {
    QTemporaryDir runtime;
    // A regular file named after the guard's socket, as if left behind by an earlier run. It must
    // stop neither the claim nor the activation path.
    QVERIFY(WriteBytes(runtime.filePath("k3.socket"), "stale"));
    SingleInstance first(runtime.filePath("k3"));
    QVERIFY(first.claim());
    QSignalSpy activation(&first, &SingleInstance::activationRequested);
    SingleInstance second(runtime.filePath("k3"));
    QVERIFY(!second.claim());
    QVERIFY(activation.wait(5000));
}

void SingleInstanceTest::unusableFolderRunsUnguarded() {
    QTemporaryDir runtime;
    // The lock's folder is a file: no lock can be taken, the launcher still runs.
    QVERIFY(WriteBytes(runtime.filePath("file"), "x"));
    SingleInstance guard(runtime.filePath("file/k3"));
    // claim still returns true when no lock can be created, so the launcher starts without a
    // guard.
    QVERIFY(guard.claim());
}

void SingleInstanceTest::secondLauncherProcessEndsAndFirstKeepsRunning() {
    QTemporaryDir folder;
    const QString program = folder.filePath("k3");
    // The launcher runs from a copy in the temporary folder, next to its own DATA folder and text
    // file.
    QVERIFY(QFile::copy(K3_LAUNCHER_PROGRAM, program));
    QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner);
    QVERIFY(WriteBytes(folder.filePath("DATA/K3TOOL.NL"), PlainToolTextFile({"1201 Start"})));
    QDir().mkpath(folder.filePath("run"));
    // The runtime folder gets owner-only rights, as a per-user runtime folder is expected to have.
    QFile::setPermissions(folder.filePath("run"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // offscreen lets the launcher run without a display; XDG_RUNTIME_DIR puts its socket in the
    // test's run folder; K3_REGISTRY keeps its registry inside the temporary folder.
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("XDG_RUNTIME_DIR", folder.filePath("run"));
    environment.insert("K3_REGISTRY", folder.filePath("registry"));

    QProcess first;
    first.setProcessEnvironment(environment);
    first.start(program, {});
    QVERIFY(first.waitForStarted(5000));
    // The socket file appearing shows that the first launcher holds the place, so the second one
    // starts only after that.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(folder.filePath("run/k3-launcher.socket")), 10000);

    QProcess second;
    second.setProcessEnvironment(environment);
    second.start(program, {});
    QVERIFY(second.waitForStarted(5000));
    // The second process must end by itself with exit code 0 while the first keeps running.
    QVERIFY(second.waitForFinished(10000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(first.state(), QProcess::Running);

    // The first launcher does not end on its own here, so it is killed.
    first.kill();
    first.waitForFinished(5000);
}

QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "single_instance_test.moc"
