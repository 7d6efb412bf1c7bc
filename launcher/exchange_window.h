// ExchangeWindow: the highscore exchange window.
// Older name: TKTInternetForm, unit KTInternet.
//
// The player types a name and an e-mail address, may narrow the categories in the
// category dialog, and starts the exchange with the maker's FTP server: download the
// central list "master2.k3h" and the news "k3mn.rtf" from "pub", merge the player's
// best results into the list, store its tables as the worldwide block of "K3.hsc",
// and upload the player's results as "<random number>.k3u" into "incoming". Three
// pages: start (name, e-mail), progress (bar and status line), result.
//
// Transfer files in the save folder: "down.tmp" (the central list, deleted at the
// end), "k3info.rtf" (the news, kept for the news dialog), "up.tmp" (the upload
// record, deleted at the end). "K3.hsc" is rewritten only after the whole list has
// arrived and passed its checks.
//
// The window only shows: its ExchangeController runs the exchange on a worker
// thread, so the window stays responsive; the window shows its steps and progress
// and ends every exchange on the result page: the completion texts, or what failed
// and what that means for the player's highscores. Closing the window stops a
// running exchange and waits for it to end.
#pragma once

#include "exchange/exchange_run.h"
#include "exchange/ftp_transport.h"
#include "launcher/exchange_controller.h"
#include "launcher/frame_window.h"
#include "launcher/launcher_settings.h"
#include "records/day_clock.h"

#include <memory>

namespace k3::launcher {

class CategoryDialog;
class ExchangeProgressPage;
class ExchangeResultPage;
class ExchangeStartPage;
class LauncherController;
class LauncherMainWindow;

class ExchangeWindow : public FrameWindow {
    Q_OBJECT
  public:
    // `owner` supplies the launcher's folders, release number, texts, configuration
    // and message dialog; `categories` the chosen categories; `settings` the server;
    // `state` the run's exchange state; `transport` the FTP client (null: none).
    ExchangeWindow(LauncherMainWindow& owner, CategoryDialog& categories,
                   const LauncherSettings& settings, ExchangeState& state,
                   const records::DayClock& clock = records::SystemClock(),
                   std::unique_ptr<exchange::FtpTransport> transport = MakeFtpTransport());
    ~ExchangeWindow() override;

    ExchangeController& controller() const { return *controller_; }
    ExchangeStartPage* startPage() const { return startPage_; }
    ExchangeProgressPage* progressPage() const { return progressPage_; }
    ExchangeResultPage* resultPage() const { return resultPage_; }

    // Called when the window is activated: on opening and whenever a dialog opened
    // over it has closed. Loads the local highscores and shows what they allow.
    void activate();

  protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

  private:
    QString text(int id) const;
    void showPage(QWidget* page);
    void fillFields();
    void start();
    void chooseCategories();
    void openWebSite();
    void showResult(const exchange::ExchangeReport& report);
    void closeWindow();

    LauncherMainWindow& owner_;
    LauncherController& launcher_;
    CategoryDialog& categories_;
    std::unique_ptr<ExchangeController> controller_;
    ExchangeStartPage* startPage_;
    ExchangeProgressPage* progressPage_;
    ExchangeResultPage* resultPage_;
    bool activationMessageShown_ = false;
    bool shownOnce_ = false;
    bool closed_ = false;
};

}  // namespace k3::launcher
