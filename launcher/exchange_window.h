// ExchangeWindow: the highscore exchange window and its protocol.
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
// The exchange itself runs in the exchange library (exchange/exchange_run.h) on a
// worker thread, so the window stays responsive; the window shows its steps and
// progress and ends every exchange on the result page: the completion texts, or what
// failed and what that means for the player's highscores. Closing the window stops
// a running exchange and waits for it to end.
#pragma once

#include "exchange/curl_ftp_transport.h"
#include "exchange/exchange_run.h"
#include "launcher/k3_own.h"
#include "launcher/launcher_settings.h"
#include "records/day_clock.h"
#include "records/highscores.h"
#include "records/record_status.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTimer>

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <thread>
#include <vector>

namespace k3::launcher {

class LinkArea;
class PictureButton;
class CategoryDialog;
class LauncherMainWindow;

// The password of the anonymous login is a setting; the user is always this.
inline constexpr char kExchangeUser[] = "anonymous";
inline constexpr int kExchangeTimeOutMs = 60'000;
// Port of a proxy named without one.
inline constexpr int kDefaultProxyPort = 21;

using exchange::ExchangeStep;

// The exchange state of the launcher's run, shared by every exchange window: all
// zero when the launcher starts; the flags persist between windows.
struct ExchangeState {
    bool FtpReady = false;        // the FTP transport of the current window exists
    bool ExchangeFailed = false;  // set before connecting, cleared only by a complete exchange
    ExchangeStep Step = ExchangeStep::Idle;
    int32_t BytesMoved = 0;     // bytes of the running transfer
    int32_t ExpectedBytes = 0;  // what the progress bar counts against
    int32_t ServerRelease = 0;  // newest release named by the central list
};

// The name field: upper case, at most 25 characters; entering it selects nothing.
class NameLineEdit : public QLineEdit {
    Q_OBJECT
  public:
    using QLineEdit::QLineEdit;

  protected:
    void focusInEvent(QFocusEvent* event) override;
};

class ExchangeWindow : public TOwnFenster {
    Q_OBJECT
  public:
    // FormCreate. `owner` supplies the folders, the release number, the texts and
    // the configuration (name, e-mail, list stamp); `categories` the chosen
    // categories; `settings` the server; `state` the run's exchange state.
    ExchangeWindow(LauncherMainWindow& owner, CategoryDialog& categories,
                    const LauncherSettings& settings, ExchangeState& state,
                    const records::DayClock& clock = records::SystemClock());
    ~ExchangeWindow() override;

    // Start page.
    QWidget* Panel1() const { return Panel1_; }
    LinkArea* LMDSimpleLabel6() const { return LMDSimpleLabel6_; }
    QLabel* hl9() const { return hl9_; }
    QLabel* Label3() const { return Label3_; }
    QLineEdit* NameEdit() const { return NameEdit_; }
    PictureButton* Erweitertbutton() const { return Erweitertbutton_; }
    QLabel* Label4() const { return Label4_; }
    QLineEdit* EMailEdit() const { return EMailEdit_; }
    QLabel* Fehler() const { return Fehler_; }
    bool fehlerBlinking() const { return blinkTimer_->isActive(); }
    QLabel* InternetHinweis() const { return InternetHinweis_; }
    PictureButton* startbutton() const { return startbutton_; }
    PictureButton* cancelButton() const { return cancelButton_; }
    // Progress page.
    QWidget* panel2() const { return panel2_; }
    QProgressBar* Balken() const { return Balken_; }
    QLabel* wl() const { return wl_; }
    PictureButton* closebutton2() const { return closebutton2_; }
    // Result page.
    QWidget* panel3() const { return panel3_; }
    QLabel* Ende1() const { return Ende1_; }
    QLabel* Ende2() const { return Ende2_; }
    QLabel* ende3() const { return ende3_; }
    PictureButton* closebutton3() const { return closebutton3_; }

    QTimer* Timer() const { return Timer_; }
    // The FTP transport; null once the window has closed.
    exchange::FtpTransport* transport() const { return transport_.get(); }
    // Whether an exchange runs (between the connection and the result page).
    bool exchangeRunning() const { return worker_.joinable() && !reportApplied_; }
    // The report of the last exchange of this window, once it has ended.
    const std::optional<exchange::ExchangeReport>& lastReport() const { return report_; }
    // The local tables as last loaded, and whether that load failed.
    const records::THighscores& localTables() const { return local_; }
    bool localTablesUnreadable() const { return localStatus_ == records::RecordStatus::ReadFailed; }
    // How often FormActivate ran.
    int activations() const { return activations_; }

    // Called when the window is activated: on opening and whenever a dialog opened
    // over it has closed.
    void FormActivate();

    // Ends the window's exchange with `report` as the worker's end does: the result
    // page with the completion texts, or with what failed and what that means for the
    // highscores. Ignored while an exchange runs. The result pages can so be shown
    // and checked for every outcome without a server that fails in each way.
    void showReport(const exchange::ExchangeReport& report);

  protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

  private:
    void buildStartPage();
    void buildProgressPage();
    void buildResultPage();
    void showPage(QWidget* page);
    QString text(int id) const;
    QString savePath(const char* name) const;

    // Window handlers.
    void FormShow();
    void NameEditChange();
    void EMailEditChange();
    void startbuttonClick();
    void TimerTimer();
    void ErweitertButtonClick();
    void LinkLabelClick();
    void FormClose();
    void setFehler(const QString& message, bool blink);

    // The protocol (exchange_window_protocol.cpp).
    class Observer;
    void BeginExchange();
    void stepStarted(ExchangeStep step);
    void commandEnded(ExchangeStep step, bool ok);
    void showBytesMoved(int64_t bytes, int32_t expected);
    void applyReport();
    void showFailure(const exchange::ExchangeReport& report);
    void ShowResultPage();
    void stopExchange();

    LauncherMainWindow& owner_;
    CategoryDialog& categories_;
    LauncherSettings settings_;
    ExchangeState& state_;
    const records::DayClock& clock_;

    std::unique_ptr<exchange::CurlFtpTransport> transport_;
    std::thread worker_;
    // Written by the worker before it posts the end; read on this thread after that.
    std::optional<exchange::ExchangeReport> report_;
    bool reportApplied_ = false;
    std::mt19937 random_;
    records::THighscores local_;
    records::RecordStatus localStatus_ = records::RecordStatus::Ok;
    std::optional<std::vector<uint8_t>> localFileAtLoad_;
    int32_t programRuns_ = 1;
    bool activationMessageShown_ = false;
    bool shownOnce_ = false;
    bool closed_ = false;
    bool nameChanging_ = false;
    int activations_ = 0;

    QTimer* Timer_;
    QTimer* blinkTimer_;

    QWidget* Panel1_ = nullptr;
    LinkArea* LMDSimpleLabel6_ = nullptr;
    QLabel* hl9_ = nullptr;
    QLabel* Label3_ = nullptr;
    NameLineEdit* NameEdit_ = nullptr;
    PictureButton* Erweitertbutton_ = nullptr;
    QLabel* Label4_ = nullptr;
    QLineEdit* EMailEdit_ = nullptr;
    QLabel* Fehler_ = nullptr;
    QLabel* InternetHinweis_ = nullptr;
    PictureButton* startbutton_ = nullptr;
    PictureButton* cancelButton_ = nullptr;

    QWidget* panel2_ = nullptr;
    QLabel* HL8_ = nullptr;
    QProgressBar* Balken_ = nullptr;
    QLabel* wl_ = nullptr;
    PictureButton* closebutton2_ = nullptr;

    QWidget* panel3_ = nullptr;
    QLabel* Ende1_ = nullptr;
    QLabel* Ende2_ = nullptr;
    QLabel* ende3_ = nullptr;
    PictureButton* closebutton3_ = nullptr;
};

}  // namespace k3::launcher
