/*
 * Builds the game's start command from the launcher folder and the window-mode choice, then
 * launches it detached. Building and launching are separate steps, so the command can be made and
 * checked without starting anything.
 */
#include "launcher/game_command.h"

#include "records/glyphs.h"

#include <QProcess>

namespace k3::launcher {

GameCommand BuildGameCommand(const QString& launcherDir, bool windowMode) {
    const QByteArray folder = launcherDir.toUtf8();
    // The path goes in as UTF-8 bytes because the bar exchange works on a byte string; for example
    // "/home/a b/" becomes "/home/a|b/".
    const std::string barred = records::ExchangeSpacesAndBars(
        std::string_view(folder.constData(), static_cast<size_t>(folder.size())),
        records::BarExchange::SpacesToBars);

    GameCommand command;
    command.program = launcherDir + QString::fromLatin1(kGameProgramName);
    command.arguments << QString::fromLatin1(kGameMarkerWord)
                      << QString::fromUtf8(barred.data(), static_cast<qsizetype>(barred.size()));
    if (windowMode) command.arguments << QString::fromLatin1(kWindowModeWord);
    return command;
}

bool StartGameProgram(const GameCommand& command) {
    // The launcher does not wait for the game; the return value only says whether the process
    // could be created.
    return QProcess::startDetached(command.program, command.arguments);
}

}  // namespace k3::launcher
