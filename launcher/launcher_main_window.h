// LauncherMainWindow: the launcher's main window. A borderless 516 x 409 picture with the
// Older name: TKTmain, unit KThaupt.
// buttons "Start" (starts the game program and ends the launcher), "Highscores"
// (opens the highscore exchange window) and quit, a window-mode check box and an
// invisible link area that opens the maker's web site. Beside the window-mode box a
// small language choice (Nederlands / English) stores the player's language in the
// registry store ("Language") and switches every caption of the launcher at once:
// the tool text table is read again from the file of that language, and the
// background and the wait picture, which carry words, follow the shown language.
//
// It owns the launcher's configuration "K3Tool.cfg" (loaded when the window is
// shown, written when it closes) and the registry value "windowmode" (written at
// close only when the box changed it), and reads the game's "Release" value.
#pragma once

#include "launcher/K3_ToolText.h"
#include "launcher/box_reporter.h"
#include "launcher/launcher_pictures.h"
#include "launcher/launcher_settings.h"
#include "records/language.h"
#include "records/registry.h"
#include "records/tool_config.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QWidget>

#include <functional>
#include <memory>

namespace k3::launcher {

class PictureButton;
class SingleInstance;
class WaitDialog;
class MessageDialog;

// The application title, also the main window's title.
inline constexpr char kApplicationTitle[] = "Korvane 3";

// Registry value names of the launcher.
inline constexpr char kWindowModeValueName[] = "windowmode";
inline constexpr char kReleaseValueName[] = "Release";

// An invisible click area (the main window's link to the maker's web site).
class LinkArea : public QLabel {
    Q_OBJECT
  public:
    explicit LinkArea(QWidget* parent);
  signals:
    void clicked();

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

class LauncherMainWindow : public QWidget {
    Q_OBJECT
  public:
    // Opens the highscore exchange window over the main window (modal); the
    // exchange code installs it. Without it the "Highscores" button does nothing.
    using ExchangeWindowHook = std::function<void(LauncherMainWindow& owner)>;

    // Window creation (FormCreate): layout, the tool texts read into `texts`
    // (problems reported through `boxes`), captions and the window-mode box.
    // launcherDir: the folder of the launcher's program file.
    LauncherMainWindow(const QString& launcherDir, ToolTextTable& texts, const LauncherPictures& pictures,
            const LauncherSettings& settings, BoxReporter& boxes, const records::Registry& registry,
            QWidget* parent = nullptr);
    ~LauncherMainWindow() override;

    // Window shown (FormShow): single-instance check (when a guard is set),
    // SaveDir, ToolConfig, ReleaseNumber, centring, then the window shows. Returns
    // false, without showing, when another launcher runs: that one was asked to
    // come to the front and this one should end.
    bool showLauncher();

    void setSingleInstance(SingleInstance* guard) { singleInstance_ = guard; }
    void setExchangeWindowHook(ExchangeWindowHook hook) { exchangeHook_ = std::move(hook); }
    void setMessageDialog(MessageDialog* dialog) { messageDialog_ = dialog; }

    // State used by the exchange window.
    const QString& LauncherDir() const { return launcherDir_; }
    const QString& SaveDir() const { return SaveDir_; }
    int32_t ReleaseNumber() const { return ReleaseNumber_; }
    // ReleaseNumber := registry "Release" as a number (0 when missing or not a number).
    void ReadReleaseNumber();
    records::TToolConfig& ToolConfig() { return ToolConfig_; }
    const ToolTextTable& texts() const { return texts_; }
    const LauncherPictures& pictures() const { return pictures_; }
    MessageDialog* messageDialog() const { return messageDialog_; }

    const QString& WindowModeValue() const { return WindowModeValue_; }

    PictureButton* Startbutton() const { return Startbutton_; }
    PictureButton* HighButton() const { return HighButton_; }
    PictureButton* BeendenButton() const { return BeendenButton_; }
    QCheckBox* Fenstercheck() const { return Fenstercheck_; }
    // The language choice: item 0 Dutch, item 1 English.
    QComboBox* languageChoice() const { return languageChoice_; }
    // The language whose texts are shown (Dutch when the English file could not be used).
    records::Language shownLanguage() const { return shownLanguage_; }
    LinkArea* jumplabel() const { return jumplabel_; }
    QLabel* image() const { return image_; }

    // The wait window shown by the start of the game (null before).
    WaitDialog* waitWindow() const { return waitWindow_.get(); }

  signals:
    // The main window closed: the launcher ends.
    void launcherFinished();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void FormShow();
    void StartbuttonClick();
    void HighButtonClick();
    void jumplabelClick();
    void FormClose();
    void bringToFront();
    // Reads the tool texts for `language` and sets the captions of this window.
    void applyLanguage(records::Language language);
    void languageChosen(int index);

    QString launcherDir_;
    ToolTextTable& texts_;
    const LauncherPictures& pictures_;
    LauncherSettings settings_;
    BoxReporter& boxes_;
    const records::Registry& registry_;

    QLabel* image_;
    PictureButton* Startbutton_;
    PictureButton* HighButton_;
    PictureButton* BeendenButton_;
    QCheckBox* Fenstercheck_;
    QComboBox* languageChoice_;
    records::Language shownLanguage_ = records::Language::Dutch;
    LinkArea* jumplabel_;

    QString SaveDir_;
    int32_t ReleaseNumber_ = 0;
    QString WindowModeValue_;
    int screenWidth_ = 0;
    int screenHeight_ = 0;
    records::TToolConfig ToolConfig_;
    bool closed_ = false;

    SingleInstance* singleInstance_ = nullptr;
    MessageDialog* messageDialog_ = nullptr;
    ExchangeWindowHook exchangeHook_;
    std::unique_ptr<WaitDialog> waitWindow_;
};

}  // namespace k3::launcher
