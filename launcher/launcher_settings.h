// Settings of the launcher that are not user choices: the maker's addresses and the
// highscore server. They come from the optional file DATA/K3Tool.ini below the
// launcher's folder (sections [Maker] and [Exchange]); every key that is missing
// keeps its default. The environment variable K3_EXCHANGE_SERVER, when set and not
// empty, overrides the server address (tests point the exchange at a local server).
#pragma once

#include <QString>

namespace k3::launcher {

struct LauncherSettings {
    // Opened in the browser by the invisible link area of the main window.
    QString makerWebAddress = QStringLiteral("https://www.davlo.example/");

    // The maker's highscore server: "ftp://host", "ftp://host:port", "host" or
    // "host:port"; the port defaults to 21. Key Exchange/Server.
    QString exchangeServer = QStringLiteral("ftp://ftp.davlo.example");
    // Sent as the password of the anonymous login, as anonymous FTP expects: an
    // e-mail address of the maker. Key Exchange/Password.
    QString exchangePassword = QStringLiteral("highscores@davlo.example");
    // Data connections: active (PORT) unless this is set. Key Exchange/PassiveMode.
    bool exchangePassiveMode = false;

    static LauncherSettings load(const QString& launcherDir);
};

inline constexpr char kLauncherSettingsFile[] = "DATA/K3Tool.ini";
inline constexpr char kExchangeServerVariable[] = "K3_EXCHANGE_SERVER";

}  // namespace k3::launcher
