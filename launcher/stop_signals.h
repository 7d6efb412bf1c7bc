// The launcher's answer to SIGTERM, SIGINT and SIGHUP (a session that logs out, a service
// manager, Ctrl+C in a terminal): it closes as at a normal close and ends with the status
// 128 + the signal's number. The handler only writes the signal's number into a pipe (the
// one thing it may safely do); the event loop reads it and emits stopRequested.
#pragma once

#include <QObject>
#include <QtGlobal>

class QSocketNotifier;

namespace k3::launcher {

// Installs the handlers; call it first in main. Safe to call again.
void CatchStopSignals();
// The first stop signal caught, 0 while none came.
int CaughtStopSignal();
constexpr int ExitStatusForSignal(int signo) {
    return 128 + signo;
}

// Emits stopRequested once for the first signal caught, in the event loop (also in the
// loop of a modal dialog). Needs the application object.
class StopSignalNotifier : public QObject {
    Q_OBJECT
  public:
    explicit StopSignalNotifier(QObject* parent = nullptr);

  signals:
    void stopRequested(int signo);

  private:
    void readPipe();

    QSocketNotifier* notifier_ = nullptr;
    bool emitted_ = false;
};

// From the call on, a fatal message of Qt (while the application object is made: no
// platform plugin can open a window, there is no display) ends the launcher with the
// message on standard error and the status 1, instead of an abort with a core dump.
// Returns the handler it replaced, to be put back with qInstallMessageHandler.
QtMessageHandler EndQuietlyOnFatalMessages();

}  // namespace k3::launcher
