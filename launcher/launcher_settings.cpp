#include "launcher/launcher_settings.h"

#include "launcher/data_path.h"

#include <QFileInfo>
#include <QSettings>

namespace k3::launcher {

LauncherSettings LauncherSettings::load(const QString& launcherDir) {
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

}  // namespace k3::launcher
