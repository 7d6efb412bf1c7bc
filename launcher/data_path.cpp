/*
 * Reads data files with a size limit and resolves relative data paths below a base folder. A
 * component of the path that does not exist as written is matched case-insensitively.
 * LoadDataPicture builds on ReadDataFile, and FindDataFile joins components with
 * WithTrailingSlash.
 */
#include "launcher/data_path.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace k3::launcher {

QByteArray ReadDataFile(const QString& path, std::size_t maxBytes, shared::FileProblem* problem) {
    const shared::TFileBytes read =
        shared::ReadWholeRegularFile(QFile::encodeName(path).toStdString(), maxBytes);
    // The problem is passed back even when the read succeeds.
    if (problem) *problem = read.Problem;
    if (!read) return {};
    return QByteArray(reinterpret_cast<const char*>(read.Bytes.data()),
                      static_cast<qsizetype>(read.Bytes.size()));
}

QImage LoadDataPicture(const QString& path) {
    const QByteArray bytes = ReadDataFile(path, kMaxPictureFileBytes);
    // A missing, too large or empty file gives a null image without any attempt to decode it.
    if (bytes.isEmpty()) return {};
    return QImage::fromData(bytes, "BMP");
}

QString WithTrailingSlash(const QString& folder) {
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/'))) return folder;
    return folder + QLatin1Char('/');
}

QString FindDataFile(const QString& base, const QString& relative) {
    const QString asWritten = WithTrailingSlash(base) + relative;
    if (QFileInfo::exists(asWritten)) return asWritten;

    // An empty base searches the current folder, while asWritten keeps no folder prefix.
    QString current = base.isEmpty() ? QStringLiteral(".") : base;
    const QStringList parts = relative.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        const QString exact = WithTrailingSlash(current) + part;
        if (QFileInfo::exists(exact)) {
            current = exact;
            continue;
        }
        // Hidden entries are listed too; when several names differ only by case, the first one
        // listed wins.
        const QStringList entries =
            QDir(current).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        QString found;
        for (const QString& entry : entries) {
            if (entry.compare(part, Qt::CaseInsensitive) == 0) {
                found = entry;
                break;
            }
        }
        // Any component that cannot be matched returns the whole path as written, not the part
        // found so far: with "data/" present but no intro file, "DATA/INTRO.DAT" gives base +
        // "DATA/INTRO.DAT".
        if (found.isEmpty()) return asWritten;
        current = WithTrailingSlash(current) + found;
    }
    return current;
}

}  // namespace k3::launcher
