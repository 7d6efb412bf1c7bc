/*
 * Keeps one launcher per session with a non-blocking QLockFile, and only the lock holder listens
 * on the local socket. A process that finds the lock held elsewhere connects to that socket, sends
 * an activate request and returns false so it can end. The server's newConnection signal feeds
 * acceptConnections, which turns any received "activate" text into activationRequested.
 */
#include "launcher/single_instance.h"

#include <QLocalSocket>
#include <QStandardPaths>

namespace k3::launcher {

namespace {
constexpr int kConnectTimeoutMs = 2000;
const char kActivateRequest[] = "activate\n";
}  // namespace

QString DefaultInstancePath() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    return folder + QStringLiteral("/k3-launcher");
}

SingleInstance::SingleInstance(const QString& basePath, QObject* parent)
    : QObject(parent),
      socketPath_(basePath + QStringLiteral(".socket")),
      lock_(basePath + QStringLiteral(".lock")) {
    connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
}

bool SingleInstance::claim() {
    // A repeated claim by the holder succeeds without touching the server again.
    if (lock_.isLocked()) return true;
    if (lock_.tryLock(0)) {
        // A socket left behind by a launcher that died is ours to replace.
        QLocalServer::removeServer(socketPath_);
        // Only the same user may connect to the socket.
        server_.setSocketOptions(QLocalServer::UserAccessOption);
        server_.listen(socketPath_);
        return true;
    }
    if (lock_.error() != QLockFile::LockFailedError) return true;

    QLocalSocket socket;
    socket.connectToServer(socketPath_);
    // If the holder does not answer within two seconds, nothing is sent and false is still
    // returned.
    if (socket.waitForConnected(kConnectTimeoutMs)) {
        socket.write(kActivateRequest);
        socket.waitForBytesWritten(kConnectTimeoutMs);
        socket.disconnectFromServer();
    }
    return false;
}

void SingleInstance::acceptConnections() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        // Each connection deletes itself once the peer disconnects.
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (socket->readAll().contains("activate")) emit activationRequested();
        });
        // Data that arrived before the readyRead connection would raise no further signal, so it
        // is read here.
        if (socket->bytesAvailable() > 0 && socket->readAll().contains("activate")) {
            emit activationRequested();
        }
    }
}

}  // namespace k3::launcher
