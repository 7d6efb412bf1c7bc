#include "platform/stop_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <initializer_list>

namespace k3::platform {
namespace {

volatile std::sig_atomic_t caught = 0;
// The pipe a caught signal writes a byte into (write is safe in a handler).
int wake_pipe[2] = {-1, -1};

void NoteStopSignal(int signo) {
    if (caught == 0) caught = signo;
    if (wake_pipe[1] >= 0) {
        const int saved = errno;
        const char byte = 1;
        [[maybe_unused]] const ssize_t written = write(wake_pipe[1], &byte, 1);
        errno = saved;
    }
}

}  // namespace

void CatchStopSignals() {
    if (wake_pipe[0] < 0 && pipe2(wake_pipe, O_NONBLOCK | O_CLOEXEC) != 0) {
        wake_pipe[0] = wake_pipe[1] = -1;  // no wake-up then; the note alone still works
    }
    struct sigaction action {};
    action.sa_handler = NoteStopSignal;
    sigemptyset(&action.sa_mask);
    // A wait of the main loop may end early; it is waited again.
    action.sa_flags = SA_RESTART;
    for (const int signo : {SIGTERM, SIGINT, SIGHUP}) sigaction(signo, &action, nullptr);
}

int CaughtStopSignal() {
    return caught;
}

void ForgetStopSignal() {
    caught = 0;
}

int StopSignalWakeFd() {
    return wake_pipe[0];
}

}  // namespace k3::platform
