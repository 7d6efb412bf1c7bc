// Helpers shared by the launcher's tests: a box recorder standing in for the user
// who presses OK, and small file writers.
#pragma once

#include "launcher/box_reporter.h"
#include "shared/testing/process_limits.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>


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

using k3::test_support::FileSizeLimit;

}  // namespace k3::launcher::test
