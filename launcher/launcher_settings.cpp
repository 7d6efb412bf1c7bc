#include "launcher/launcher_settings.h"

#include "launcher/data_path.h"

#include <QFileInfo>
#include <QSettings>

namespace k3::launcher {
namespace {

constexpr std::size_t kMaxLauncherSettingsBytes = std::size_t{1} << 20;

}  // namespace

LauncherSettings LauncherSettings::load(const QString& launcherDir) {
    LauncherSettings settings;
    const QString path = FindDataFile(launcherDir, QString::fromLatin1(kLauncherSettingsFile));
    // Only a regular file of a sensible size is handed to the settings reader, which
    // would wait on a FIFO for ever and read a device without end.
    const QFileInfo info(path);
    if (info.isFile() && info.size() <= static_cast<qint64>(kMaxLauncherSettingsBytes)) {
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
