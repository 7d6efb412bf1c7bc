// LauncherController: what the launcher's main window stands for, without the window.
// It owns the launcher's configuration "K3Tool.cfg" (loaded when the window is shown,
// written when it closes), the registry value "windowmode" (written at close only
// when the player changed it), reads the game's "Release" value, keeps the player's
// language ("Language" in the registry store) with the tool texts read for it, and
// starts the game program.
#pragma once

#include "launcher/box_reporter.h"
#include "launcher/launcher_pictures.h"
#include "launcher/launcher_settings.h"
#include "launcher/tool_text.h"
#include "records/language.h"
#include "records/registry.h"
#include "records/tool_config.h"

#include <QObject>
#include <QString>

#include <cstdint>

namespace k3::launcher {

// Registry value names of the launcher.
inline constexpr char kWindowModeValueName[] = "windowmode";
inline constexpr char kReleaseValueName[] = "Release";

class LauncherController : public QObject {
    Q_OBJECT
  public:
    // Reads the tool texts of the stored language into `texts` (problems reported
    // through `boxes`) and the stored window mode. launcherDir: the folder of the
    // launcher's program file.
    LauncherController(const QString& launcherDir, ToolTextTable& texts,
                       const LauncherPictures& pictures, const LauncherSettings& settings,
                       BoxReporter& boxes, const records::Registry& registry,
                       QObject* parent = nullptr);

    const QString& launcherDir() const { return launcherDir_; }
    const ToolTextTable& texts() const { return texts_; }
    const LauncherPictures& pictures() const { return pictures_; }
    BoxReporter& boxes() const { return boxes_; }

    // The language chosen at start (stored, or from the environment).
    records::Language chosenLanguage() const { return chosenLanguage_; }
    // The language whose texts are shown (Dutch when the English file could not be used).
    records::Language shownLanguage() const { return shownLanguage_; }
    // Stores `language` for the launcher's next start and for the game, and reads its
    // texts; the dialogs' texts come from the same table, so they follow as well.
    void chooseLanguage(records::Language language);

    // The stored window mode: "1" is a window.
    const QString& windowModeValue() const { return windowModeValue_; }
    bool windowMode() const { return windowModeValue_ == QLatin1String("1"); }

    // At show: the save folder, "K3Tool.cfg" and the release number.
    void loadRecords();
    const QString& saveDir() const { return saveDir_; }
    records::TToolConfig& toolConfig() { return toolConfig_; }
    int32_t releaseNumber() const { return releaseNumber_; }
    // releaseNumber := registry "Release" as a number (0 when missing or not a number).
    void readReleaseNumber();

    // Starts the game program in the window mode `inWindow`; whether it started
    // changes nothing for the launcher.
    void startGame(bool inWindow) const;
    // Hands the maker's web address to the browser, when it is a web address.
    void openWebSite() const;

    // At close: "K3Tool.cfg" whole (a write error is ignored) and the window
    // mode when `inWindow` changed it.
    void saveRecords(bool inWindow);

  private:
    void readTexts(records::Language language);

    QString launcherDir_;
    ToolTextTable& texts_;
    const LauncherPictures& pictures_;
    LauncherSettings settings_;
    BoxReporter& boxes_;
    const records::Registry& registry_;

    records::Language chosenLanguage_ = records::Language::Dutch;
    records::Language shownLanguage_ = records::Language::Dutch;
    QString windowModeValue_;
    QString saveDir_;
    int32_t releaseNumber_ = 0;
    records::TToolConfig toolConfig_;
};

// Opens `address` in the browser when it is an http or https address.
void OpenWebAddress(const QString& address);

}  // namespace k3::launcher
