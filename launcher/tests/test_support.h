// Helpers shared by the launcher's tests: a box recorder standing in for the user
// who presses OK, and small file writers.
#pragma once

#include "launcher/box_reporter.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <sys/resource.h>

#include <csignal>

namespace k3::launcher::test {

// Records every box as "M:<text>" (plain message) or "E:<text>" (error box).
class RecordingBoxes : public BoxReporter {
  public:
    void messageBox(const QString& text) override { boxes << QStringLiteral("M:") + text; }
    void errorBox(const QString& text) override { boxes << QStringLiteral("E:") + text; }
    QStringList boxes;
};

inline bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return file.write(bytes) == bytes.size();
}

inline QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

// A plain tool text file: the header line, then `lines`, each ended by CR LF.
inline QByteArray PlainToolTextFile(const QList<QByteArray>& lines) {
    QByteArray file = "K3 texts - ERSTE ZEILE\r\n";
    for (const QByteArray& line : lines) file += line + "\r\n";
    return file;
}

// While it lives, files this process writes stop at `bytes` (the write fails, with
// no signal): a full disk as far as this process goes.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = old_;
        small.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

}  // namespace k3::launcher::test
