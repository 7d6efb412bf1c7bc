// The start of the game program: `<LauncherDir>/rozov` with the marker word
// "DAVLO", the launcher's folder with every blank turned into "|" (so that the
// game sees it as one word and turns the bars back) and, for window mode, the word
// "window". Started as an argument vector, never through a shell.
#pragma once

#include <QString>
#include <QStringList>

namespace k3::launcher {

inline constexpr char kGameProgramName[] = "rozov";
inline constexpr char kGameMarkerWord[] = "DAVLO";
inline constexpr char kWindowModeWord[] = "window";

struct GameCommand {
    QString program;
    QStringList arguments;
};

// launcherDir: the launcher's folder with its trailing '/'.
GameCommand BuildGameCommand(const QString& launcherDir, bool windowMode);

// Starts the command as a new process without waiting for it; true when the
// process could be started (the launcher ends either way).
bool StartGameProgram(const GameCommand& command);

}  // namespace k3::launcher
