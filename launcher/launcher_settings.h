// Settings of the launcher that are not user choices: the maker's addresses. They
// come from the optional file DATA/K3Tool.ini below the launcher's folder
// (section [Maker]); every key that is missing keeps its default.
#pragma once

#include <QString>

namespace k3::launcher {

struct LauncherSettings {
    // Opened in the browser by the invisible link area of the main window.
    QString makerWebAddress = QStringLiteral("https://www.davlo.example/");

    static LauncherSettings Load(const QString& launcherDir);
};

inline constexpr char kLauncherSettingsFile[] = "DATA/K3Tool.ini";

}  // namespace k3::launcher
