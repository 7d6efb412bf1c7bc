#include "launcher/launcher_settings.h"

#include "launcher/data_path.h"

#include <QFileInfo>
#include <QSettings>

namespace k3::launcher {

LauncherSettings LauncherSettings::Load(const QString& launcherDir) {
    LauncherSettings settings;
    const QString path = FindDataFile(launcherDir, QString::fromLatin1(kLauncherSettingsFile));
    if (!QFileInfo::exists(path)) return settings;
    QSettings file(path, QSettings::IniFormat);
    settings.makerWebAddress =
        file.value(QStringLiteral("Maker/WebAddress"), settings.makerWebAddress).toString();
    return settings;
}

}  // namespace k3::launcher
