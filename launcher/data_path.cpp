#include "launcher/data_path.h"

#include <QDir>
#include <QFileInfo>

namespace k3::launcher {

QString WithTrailingSlash(const QString& folder) {
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/'))) return folder;
    return folder + QLatin1Char('/');
}

QString FindDataFile(const QString& base, const QString& relative) {
    const QString asWritten = WithTrailingSlash(base) + relative;
    if (QFileInfo::exists(asWritten)) return asWritten;

    QString current = base.isEmpty() ? QStringLiteral(".") : base;
    const QStringList parts = relative.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        const QString exact = WithTrailingSlash(current) + part;
        if (QFileInfo::exists(exact)) {
            current = exact;
            continue;
        }
        const QStringList entries =
            QDir(current).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        QString found;
        for (const QString& entry : entries) {
            if (entry.compare(part, Qt::CaseInsensitive) == 0) {
                found = entry;
                break;
            }
        }
        if (found.isEmpty()) return asWritten;
        current = WithTrailingSlash(current) + found;
    }
    return current;
}

}  // namespace k3::launcher
