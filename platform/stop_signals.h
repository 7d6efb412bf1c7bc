// The requests to end that a desktop session, a service manager or a terminal sends a
// program: SIGTERM, SIGINT and SIGHUP. The handlers only note the signal, the one thing a
// handler may safely do; the event loop hands the note to the program (EventLoop::
// SetStopHandler), which closes as at a normal close and then ends with the status
// ExitStatusForSignal, as a shell reports a program ended by that signal.
#pragma once

namespace k3::platform {

// Installs the handlers. Called first in main: SDL, started later, then leaves them in
// place instead of turning the signals into a window close.
void CatchStopSignals();

// The first stop signal caught, 0 while none came.
int CaughtStopSignal();

// Forgets a caught signal (tests that send themselves one).
void ForgetStopSignal();

// A descriptor that becomes readable when a stop signal is caught (-1 before
// CatchStopSignals): a back end whose wait a signal does not end watches it and wakes
// its loop. Whoever sees it readable reads it empty.
int StopSignalWakeFd();

// The exit status of a program that closed because of `signo`: 128 + signo.
constexpr int ExitStatusForSignal(int signo) {
    return 128 + signo;
}

}  // namespace k3::platform
