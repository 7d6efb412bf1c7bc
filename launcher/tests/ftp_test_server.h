// A real FTP server for the exchange tests: ftp_test_server.py (pyftpdlib) on
// 127.0.0.1 and a free port, serving a temporary root with "pub" (read-only for the
// anonymous user) and "incoming" (writable). Every command it receives is logged.
#pragma once

#include "launcher/tests/test_support.h"

#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

namespace k3::launcher::test {

class FtpTestServer {
  public:
    FtpTestServer() {
        QDir().mkpath(root() + "/pub");
        QDir().mkpath(root() + "/incoming");
    }
    ~FtpTestServer() { stop(); }

    QString root() const { return dir_.path() + "/root"; }
    void putPub(const QString& name, const QByteArray& bytes) const {
        QVERIFY(WriteBytes(root() + "/pub/" + name, bytes));
    }

    // Starts the server; `users` are extra logins "name:password", `extra` further
    // arguments such as faults ("--fault", "STOR=reply:553"). False when it did not
    // come up.
    bool start(const QStringList& users = {}, const QStringList& extra = {}) {
        QStringList arguments{QStringLiteral(K3_FTP_TEST_SERVER), root(), "--log", logPath()};
        for (const QString& user : users) arguments << "--user" << user;
        arguments << extra;
        process_.setProgram(QStringLiteral("/usr/bin/python3"));
        process_.setArguments(arguments);
        process_.setProcessChannelMode(QProcess::SeparateChannels);
        process_.start();
        if (!process_.waitForStarted(5000)) return false;
        while (!process_.canReadLine()) {
            if (!process_.waitForReadyRead(10000)) return false;
        }
        port_ = process_.readLine().trimmed().toInt();
        return port_ > 0;
    }

    void stop() {
        if (process_.state() == QProcess::NotRunning) return;
        process_.kill();
        process_.waitForFinished(5000);
    }

    int port() const { return port_; }
    QString address() const { return QStringLiteral("ftp://127.0.0.1:%1").arg(port_); }
    QString logPath() const { return dir_.path() + "/commands.log"; }
    // The commands received so far, one per entry.
    QStringList commands() const {
        return QString::fromUtf8(ReadBytes(logPath())).split('\n', Qt::SkipEmptyParts);
    }
    QStringList incomingFiles() const {
        return QDir(root() + "/incoming").entryList(QDir::Files, QDir::Name);
    }

  private:
    QTemporaryDir dir_;
    QProcess process_;
    int port_ = 0;
};

// A port on 127.0.0.1 where nothing listens: connections are refused.
inline int ClosedPort() {
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0)) return 1;
    const int port = probe.serverPort();
    probe.close();
    return port;
}

}  // namespace k3::launcher::test
