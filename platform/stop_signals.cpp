#include "platform/stop_signals.h"

#include <csignal>
#include <initializer_list>

namespace k3::platform {
namespace {

volatile std::sig_atomic_t caught = 0;

void NoteStopSignal(int signo) {
    if (caught == 0) caught = signo;
}

}  // namespace

void CatchStopSignals() {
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

}  // namespace k3::platform
