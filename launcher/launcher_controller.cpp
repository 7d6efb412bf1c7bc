/*
 * Holds the launcher's data apart from its window. The constructor reads the chosen language, its
 * tool texts and the stored window mode. loadRecords, run when the window shows, sets the save
 * folder, reads K3Tool.cfg and reads the release number; saveRecords writes them back at close. A
 * language choice goes to the registry at once, while the window mode is written only at close and
 * only when it differs from the value last read or written.
 */
#include "launcher/launcher_controller.h"

#include "launcher/data_path.h"
#include "launcher/game_command.h"
#include "launcher/launcher_folders.h"
#include "launcher/launcher_language.h"

#include <QDesktopServices>
#include <QUrl>

#include <filesystem>
#include <iostream>

namespace k3::launcher {

namespace {

// Hands the folder to std::filesystem as its UTF-8 bytes in a narrow string.
std::filesystem::path ToPath(const QString& folder) {
    const QByteArray utf8 = folder.toUtf8();
    return std::filesystem::path(std::string(utf8.constData(), static_cast<size_t>(utf8.size())));
}

}  // namespace

void OpenWebAddress(const QString& address) {
    // Only web addresses are handed to the browser.
    const QUrl url(address);
    // An invalid address, or any scheme other than http or https, is dropped without a message, so
    // the desktop is never asked to open it.
    if (url.isValid() &&
        (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"))) {
        QDesktopServices::openUrl(url);
    }
}

LauncherController::LauncherController(const QString& launcherDir, ToolTextTable& texts,
                                       const LauncherPictures& pictures,
                                       const LauncherSettings& settings, BoxReporter& boxes,
                                       const records::Registry& registry, QObject* parent)
    : QObject(parent),
      launcherDir_(WithTrailingSlash(launcherDir)),
      texts_(texts),
      pictures_(pictures),
      settings_(settings),
      boxes_(boxes),
      registry_(registry) {
    // The language must be known before readTexts, which sets shownLanguage_ to the language
    // actually read (Dutch after an English fallback).
    chosenLanguage_ = records::ChosenLanguage(registry_);
    readTexts(chosenLanguage_);
    // A missing value reads as "0", so the box starts unchecked; windowMode() treats any value
    // other than "1" as full screen.
    windowModeValue_ = QString::fromStdString(
        registry_.ReadString(records::RootKey::LocalMachine, records::kRegistryBasePath,
                             records::kRegistrySubKey, kWindowModeValueName, "0"));
}

void LauncherController::readTexts(records::Language language) {
    // The tool text folder is searched below the read-only data folder. Problems with the Dutch
    // file go to boxes_; the English fallback note goes to standard error.
    shownLanguage_ =
        ReadToolTextsFor(FindDataFile(ReadOnlyDataDir(launcherDir_),
                                      QString::fromLatin1(data_names::kToolTextFolder)),
                         language, texts_, boxes_, std::cerr);
}

void LauncherController::chooseLanguage(records::Language language) {
    // The choice is stored before reading, so it persists even if the English file then falls back
    // to Dutch; chosenLanguage_ keeps its value from the start.
    records::StoreLanguage(registry_, language);
    readTexts(language);
}

void LauncherController::loadRecords() {
    // This can be empty for an installed launcher without a usable user folder; saveRecords then
    // writes no configuration.
    saveDir_ = RecordDir(launcherDir_);
    records::LoadToolConfig(ToPath(saveDir_), toolConfig_);
    readReleaseNumber();
}

void LauncherController::readReleaseNumber() {
    const std::string release =
        registry_.ReadString(records::RootKey::LocalMachine, records::kRegistryBasePath,
                             records::kRegistrySubKey, kReleaseValueName, "0");
    releaseNumber_ = records::TextToNumber(release);
}

void LauncherController::startGame(bool inWindow) const {
    // The start result is ignored; the window closes the launcher whether or not the game started.
    StartGameProgram(BuildGameCommand(launcherDir_, inWindow));
}

void LauncherController::openWebSite() const {
    OpenWebAddress(settings_.makerWebAddress);
}

void LauncherController::saveRecords(bool inWindow) {
    // An empty saveDir_ means there is no record folder in this run, or loadRecords never ran, so
    // nothing is written.
    if (!saveDir_.isEmpty()) records::SaveToolConfig(ToPath(saveDir_), toolConfig_);
    const QString wanted = inWindow ? QStringLiteral("1") : QStringLiteral("0");
    // An unchanged mode causes no registry write; for example, a stored "0" with inWindow true
    // writes "1" once.
    if (windowModeValue_ != wanted) {
        windowModeValue_ = wanted;
        registry_.WriteString(records::RootKey::LocalMachine, records::kRegistryBasePath,
                              records::kRegistrySubKey, kWindowModeValueName, wanted.toStdString());
    }
}

}  // namespace k3::launcher
