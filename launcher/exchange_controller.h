// ExchangeController: one highscore exchange window's exchange, without the window.
//
// It loads the local highscores the exchange sends and merges, checks the player's
// name, waits the connect delay after the start (a second; the progress page shows
// meanwhile), builds the request (server, proxy, anonymous login, what is sent) and
// runs the exchange of the exchange library (exchange/exchange_run.h) on a worker
// thread that it owns together with the FTP transport. Its signals tell, on the
// thread that created it, each step, the progress of the running transfer and the
// result; the run's exchange state and the launcher's configuration follow the
// result. Stopping cancels the transport and waits for the worker.
#pragma once

#include "exchange/exchange_run.h"
#include "exchange/ftp_transport.h"
#include "launcher/launcher_settings.h"
#include "records/day_clock.h"
#include "records/highscores.h"
#include "records/record_status.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <thread>
#include <vector>

namespace k3::launcher {

class LauncherController;

// The password of the anonymous login is a setting; the user is always this.
inline constexpr char kExchangeUser[] = "anonymous";
inline constexpr int kExchangeTimeOutMs = 60'000;
// Port of a proxy named without one.
inline constexpr int kDefaultProxyPort = 21;
// Between the start and the connection.
inline constexpr std::chrono::milliseconds kConnectDelay{1000};

using exchange::ExchangeStep;

// The exchange state of the launcher's run, shared by every exchange window: all
// zero when the launcher starts; the flags persist between windows.
struct ExchangeState {
    bool ftpReady = false;        // the FTP transport of the current window exists
    bool exchangeFailed = false;  // set before connecting, cleared only by a complete exchange
    ExchangeStep step = ExchangeStep::Idle;
    int32_t bytesMoved = 0;     // bytes of the running transfer
    int32_t expectedBytes = 0;  // what the progress bar counts against
    int32_t serverRelease = 0;  // newest release named by the central list
};

// What the player entered for an exchange.
struct PlayerEntry {
    QString name;
    QString eMail;
};

// Why a start does not lead to a connection.
enum class StartRefusal {
    None,                  // the connection follows after the connect delay
    HighscoresUnreadable,  // nothing happens
    NoName,                // the name is empty or only blanks
    DisallowedCharacter,   // the name holds a character a name may not hold
};

struct StartCheck {
    StartRefusal refusal = StartRefusal::None;
    QChar disallowed;  // with DisallowedCharacter
};

// The FTP client of the launcher; null when libcurl could not be set up.
std::unique_ptr<exchange::FtpTransport> MakeFtpTransport();

class ExchangeController : public QObject {
    Q_OBJECT
  public:
    // `launcher` supplies the folders, the release number and the configuration;
    // `settings` the server; `state` the run's exchange state. `transport` null: no
    // FTP client, no exchange can start.
    ExchangeController(LauncherController& launcher, const LauncherSettings& settings,
                       ExchangeState& state, std::unique_ptr<exchange::FtpTransport> transport,
                       const records::DayClock& clock, QObject* parent = nullptr);
    ~ExchangeController() override;

    // Whether the FTP client exists (until the controller stops).
    bool hasTransport() const { return transport_ != nullptr; }

    // Before the window shows: the release number and the program runs of the
    // saved-game file; the stored name (emptied when wider than the highscore font
    // allows) and e-mail address.
    PlayerEntry readStoredPlayer();
    // Keeps what the player types for "K3Tool.cfg".
    void setPlayerName(const QString& name);
    void setPlayerEMail(const QString& eMail);

    // Loads "K3.hsc" as the exchange will send and merge it; an unreadable file
    // allows no exchange. Emits localHighscoresLoaded.
    void loadLocalHighscores();
    const records::THighscores& localHighscores() const { return localState_.tables; }
    bool localHighscoresUnreadable() const;
    // Only CLEAR MIDDEL LIMIT (or nothing) has a score: no choice of categories.
    bool hasCategoriesToChoose() const;

    // The start button: checks the name and, when it passes, connects after the
    // connect delay with `player` and the categories `sent`.
    StartCheck startExchange(const PlayerEntry& player,
                             const std::array<bool, records::kCategories>& sent);
    bool connectPending() const { return connectTimer_.isActive(); }
    std::chrono::milliseconds connectDelay() const { return connectTimer_.intervalAsDuration(); }
    void setConnectDelay(std::chrono::milliseconds delay) { connectTimer_.setInterval(delay); }
    // Between the connection and the end of the exchange.
    bool running() const { return worker_.joinable() && !reportApplied_; }

    // A successful exchange named a newer release than the installed one.
    bool newerReleaseAnnounced() const;

    // Stops: no pending connection, the running exchange cancelled and waited for
    // (its report still counts, but is not signalled), the transport gone.
    void stop();

  signals:
    void localHighscoresLoaded();
    // The connection could not begin: there is no FTP client.
    void noTransport();
    // The connection goes through the proxy `host`.
    void proxyUsed(const QString& host);
    void stepStarted(k3::exchange::ExchangeStep step);
    // Of the running transfer, 0..100.
    void progressChanged(int percent);
    // The exchange ended (not when cancelled or stopped).
    void finished(const k3::exchange::ExchangeReport& report);

  private:
    class Observer;
    void connectNow();
    exchange::ExchangeRequest buildRequest();
    void onStepStarted(ExchangeStep step);
    void onCommandEnded(ExchangeStep step, bool ok);
    void onBytesMoved(int64_t bytes, int32_t expected);
    void applyReport();

    LauncherController& launcher_;
    LauncherSettings settings_;
    ExchangeState& state_;
    const records::DayClock& clock_;
    std::unique_ptr<exchange::FtpTransport> transport_;
    std::thread worker_;
    // Written by the worker before it posts the end; read on this thread after that.
    std::optional<exchange::ExchangeReport> report_;
    bool reportApplied_ = false;
    bool stopped_ = false;
    QTimer connectTimer_;
    std::mt19937 random_;
    PlayerEntry player_;
    std::array<bool, records::kCategories> sent_{};
    int32_t programRuns_ = 1;
    exchange::LocalHighscoreState localState_;
};

}  // namespace k3::launcher
