/*
 * Reads the optional proxy settings. ReadProxyIni opens the file and gives empty settings for a
 * missing, unreadable or oversized one. ParseProxyIni decodes the bytes as Windows-1252 and scans
 * each line for the host and port keys, keeping the last valid value of each.
 */
#include "launcher/proxy_ini.h"

#include "launcher/windows1252.h"

#include <QFile>

namespace k3::launcher {

namespace {
// Longer files are not proxy settings.
constexpr qint64 kMaxProxyFileBytes = 64 * 1024;
// A host needs at least 5 characters; a shorter value leaves the earlier host, or none.
constexpr int kShortestProxyHost = 5;
}  // namespace

ProxySetting ParseProxyIni(const QByteArray& content) {
    ProxySetting setting;
    const QString text =
        FromWindows1252(std::string_view(content.constData(), static_cast<size_t>(content.size())));
    for (const QString& rawLine : text.split(QLatin1Char('\n'))) {
        // The whole line is lower-cased, which makes the keys case-insensitive but also
        // lower-cases the host name.
        const QString line = rawLine.trimmed().toLower();
        static const QString hostKey = QStringLiteral("ftpproxy=");
        static const QString portKey = QStringLiteral("proxyport=");
        if (line.startsWith(hostKey)) {
            const QString host = line.mid(hostKey.size()).trimmed();
            if (host.size() >= kShortestProxyHost) setting.host = host;
        } else if (line.startsWith(portKey)) {
            bool ok = false;
            // Base 10 only: a value such as "2100x" fails toInt and keeps the earlier port.
            const int port = line.mid(portKey.size()).trimmed().toInt(&ok, 10);
            if (ok && port >= 1 && port <= 65535) setting.port = port;
        }
    }
    return setting;
}

ProxySetting ReadProxyIni(const QString& path) {
    QFile file(path);
    // An oversized file is refused before any byte is read.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxProxyFileBytes) return {};
    return ParseProxyIni(file.readAll());
}

}  // namespace k3::launcher
