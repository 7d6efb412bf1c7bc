// LauncherMainWindow: the launcher's main window. A borderless 516 x 409 picture with the
// Older name: TKTmain, unit KThaupt.
// buttons "Start" (starts the game program and ends the launcher), "Highscores"
// (opens the highscore exchange window) and quit, a window-mode check box and an
// invisible link area that opens the maker's web site. Beside the window-mode box a
// small language choice (Nederlands / English) switches every caption of the launcher
// at once; the background and the wait picture, which carry words, follow the shown
// language.
//
// The window only shows: the records, the language and the game start are its
// LauncherController's.
#pragma once

#include "launcher/box_reporter.h"
#include "launcher/tool_text.h"
#include "launcher/launcher_controller.h"
#include "launcher/launcher_pictures.h"
#include "launcher/launcher_settings.h"
#include "records/registry.h"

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

    // Layout, the tool texts read into `texts` (problems reported through `boxes`),
    // captions and the window-mode box. launcherDir: the folder of the launcher's
    // program file.
    LauncherMainWindow(const QString& launcherDir, ToolTextTable& texts, const LauncherPictures& pictures,
            const LauncherSettings& settings, BoxReporter& boxes, const records::Registry& registry,
            QWidget* parent = nullptr);
    ~LauncherMainWindow() override;

    // Single-instance check (when a guard is set), the records, centring, then the
    // window shows. Returns false, without showing, when another launcher runs: that
    // one was asked to come to the front and this one should end.
    bool showLauncher();

    void setSingleInstance(SingleInstance* guard) { singleInstance_ = guard; }
    void setExchangeWindowHook(ExchangeWindowHook hook) { exchangeHook_ = std::move(hook); }
    void setMessageDialog(MessageDialog* dialog) { messageDialog_ = dialog; }
    MessageDialog* messageDialog() const { return messageDialog_; }

    LauncherController& controller() const { return *controller_; }

    PictureButton* startButton() const { return startButton_; }
    PictureButton* highscoresButton() const { return highscoresButton_; }
    PictureButton* quitButton() const { return quitButton_; }
    QCheckBox* windowModeBox() const { return windowModeBox_; }
    // The language choice: item 0 Dutch, item 1 English.
    QComboBox* languageChoice() const { return languageChoice_; }
    LinkArea* webSiteArea() const { return webSiteArea_; }
    QLabel* background() const { return background_; }

    // The wait window shown by the start of the game (null before).
    WaitDialog* waitWindow() const { return waitWindow_.get(); }

  signals:
    // The main window closed: the launcher ends.
    void launcherFinished();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void startGame();
    void openExchange();
    void bringToFront();
    // The background and the captions in the shown language.
    void showTexts();
    void languageChosen(int index);

    LauncherController* controller_;
    QLabel* background_;
    PictureButton* startButton_;
    PictureButton* highscoresButton_;
    PictureButton* quitButton_;
    QCheckBox* windowModeBox_;
    QComboBox* languageChoice_;
    LinkArea* webSiteArea_;

    QSize screenSize_;
    bool closed_ = false;
    SingleInstance* singleInstance_ = nullptr;
    MessageDialog* messageDialog_ = nullptr;
    ExchangeWindowHook exchangeHook_;
    std::unique_ptr<WaitDialog> waitWindow_;
};

}  // namespace k3::launcher
