// Keeps one launcher per user session. The first launcher holds a lock file and
// listens on a local socket next to it; a second launcher finds the lock taken,
// asks the first one over the socket to come to the front, and ends.
#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

namespace k3::launcher {

class SingleInstance : public QObject {
    Q_OBJECT
  public:
    // `basePath`: lock file and socket are basePath + ".lock" and basePath + ".socket".
    explicit SingleInstance(const QString& basePath, QObject* parent = nullptr);

    // True when this process is now the running launcher. False when another
    // launcher holds the place: it has been asked to come to the front. When the
    // lock cannot be used at all (folder not writable), the launcher runs unguarded
    // and true is returned.
    bool claim();

  signals:
    // Another launcher was started and asks this one to come to the front.
    void activationRequested();

  private:
    void acceptConnections();

    QString socketPath_;
    QLockFile lock_;
    QLocalServer server_;
};

// Lock and socket of the current user: in the user's runtime folder.
QString DefaultInstancePath();

}  // namespace k3::launcher
