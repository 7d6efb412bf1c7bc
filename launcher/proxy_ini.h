// "PROXY.INI" in the launcher's folder: an optional FTP proxy for the highscore
// exchange, read at every connection attempt. Each line is trimmed and lower-cased;
// "ftpproxy=<host>" names the proxy host (taken only when longer than 4 characters),
// "proxyport=<number>" its port (taken only when it is a port number). Other lines
// are ignored; a later line overrides an earlier one.
#pragma once

#include <QByteArray>
#include <QString>

namespace k3::launcher {

inline constexpr char kProxyFileName[] = "PROXY.INI";

struct ProxySetting {
    QString host;  // empty: no proxy
    int port = 0;  // 0: not given
};

// The settings of a file's content (Windows-1252 text).
ProxySetting ParseProxyIni(const QByteArray& content);

// The settings of the file at `path`; a missing or unreadable file gives none.
ProxySetting ReadProxyIni(const QString& path);

}  // namespace k3::launcher
