#include "launcher/launcher_settings.h"

#include "launcher/data_path.h"

#include <QFileInfo>
#include <QSettings>
#include <QUrl>

namespace k3::launcher {

LauncherSettings LauncherSettings::Load(const QString& launcherDir) {
    LauncherSettings settings;
    const QString path = FindDataFile(launcherDir, QString::fromLatin1(kLauncherSettingsFile));
    if (QFileInfo::exists(path)) {
        QSettings file(path, QSettings::IniFormat);
        settings.makerWebAddress =
            file.value(QStringLiteral("Maker/WebAddress"), settings.makerWebAddress).toString();
        settings.exchangeServer =
            file.value(QStringLiteral("Exchange/Server"), settings.exchangeServer).toString();
        settings.exchangePassword =
            file.value(QStringLiteral("Exchange/Password"), settings.exchangePassword).toString();
        settings.exchangePassiveMode =
            file.value(QStringLiteral("Exchange/PassiveMode"), settings.exchangePassiveMode)
                .toBool();
    }
    const QString server = qEnvironmentVariable(kExchangeServerVariable);
    if (!server.isEmpty()) settings.exchangeServer = server;
    return settings;
}

ServerAddress ParseServerAddress(const QString& address) {
    const QString trimmed = address.trimmed();
    const QUrl url(trimmed.contains(QLatin1String("://")) ? trimmed
                                                          : QStringLiteral("ftp://") + trimmed);
    ServerAddress server;
    if (!url.isValid() || url.scheme() != QLatin1String("ftp") || url.host().isEmpty() ||
        (!url.path().isEmpty() && url.path() != QLatin1String("/")) || url.hasQuery() ||
        !url.userInfo().isEmpty()) {
        return server;
    }
    const int port = url.port(21);
    if (port < 1 || port > 65535) return server;
    server.host = url.host();
    server.port = port;
    return server;
}

}  // namespace k3::launcher
