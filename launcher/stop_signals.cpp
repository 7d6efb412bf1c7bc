/*
 * Turns stop signals into a Qt signal through a self-pipe. CatchStopSignals creates a non-blocking
 * pipe and installs NoteStopSignal, which records the first signal number and writes one byte. A
 * StopSignalNotifier made afterwards watches the read end and emits stopRequested at most once.
 * The notifier only gets a socket notifier if the pipe exists when it is constructed.
 * EndQuietlyOnFatalMessages separately installs a message handler that passes ordinary messages on
 * and ends the process on fatal ones.
 */
#include "launcher/stop_signals.h"

#include <QSocketNotifier>

#include <csignal>
#include <initializer_list>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace k3::launcher {
namespace {

volatile std::sig_atomic_t caught = 0;
int wakePipe[2] = {-1, -1};

void NoteStopSignal(int signo) {
    // Only the first signal is kept; later ones still write a byte and wake the loop.
    if (caught == 0) caught = signo;
    if (wakePipe[1] >= 0) {
        const char byte = 1;
        // A full pipe already wakes the loop; the result does not matter.
        [[maybe_unused]] const ssize_t written = write(wakePipe[1], &byte, 1);
    }
}

QtMessageHandler previousHandler = nullptr;

void EndOnFatal(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        if (previousHandler) {
            previousHandler(type, context, message);
        } else {
            std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
        }
        return;
    }
    std::fprintf(stderr, "k3: no window can be opened: %s\n", qPrintable(message));
    std::fflush(stderr);
    // _Exit ends at once, without atexit handlers or destructors.
    std::_Exit(1);
}

}  // namespace

void CatchStopSignals() {
    // The pipe is made only once, so a second call just reinstalls the handlers. If the pipe
    // cannot be made, signals are still recorded but nothing wakes the loop.
    if (wakePipe[0] < 0 && pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        wakePipe[0] = wakePipe[1] = -1;
    }
    struct sigaction action {};
    action.sa_handler = NoteStopSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART restarts system calls that the signal interrupts instead of letting them fail
    // with EINTR.
    action.sa_flags = SA_RESTART;
    for (const int signo : {SIGTERM, SIGINT, SIGHUP}) sigaction(signo, &action, nullptr);
}

int CaughtStopSignal() {
    return caught;
}

StopSignalNotifier::StopSignalNotifier(QObject* parent) : QObject(parent) {
    if (wakePipe[0] >= 0) {
        notifier_ = new QSocketNotifier(wakePipe[0], QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, &StopSignalNotifier::readPipe);
    }
}

void StopSignalNotifier::readPipe() {
    char bytes[16];
    // Drains every pending byte so old signals do not fire the notifier again; the non-blocking
    // read end ends the loop when the pipe is empty.
    while (read(wakePipe[0], bytes, sizeof bytes) > 0) {
    }
    if (emitted_ || caught == 0) return;
    emitted_ = true;
    emit stopRequested(caught);
}

QtMessageHandler EndQuietlyOnFatalMessages() {
    previousHandler = qInstallMessageHandler(EndOnFatal);
    return previousHandler;
}

}  // namespace k3::launcher
