/*
 * Runs a program through posix_spawnp with its standard output on a pipe, reads that pipe until
 * the program closes it or a deadline passes, and then reaps the program with waitpid. `ran` and
 * `exitCode` are set only when the program exited by itself; every other outcome leaves a reason
 * in `error`.
 */
#include "assets/sound/program_runner.h"

#include <poll.h>
#include <signal.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

extern char** environ;

namespace k3::assets {

ProgramResult RunProgramCapturingOutput(const std::vector<std::string>& argv,
                                        double timeoutSeconds) {
    ProgramResult result;
    if (argv.empty() || argv[0].empty()) {
        result.error = "no program given";
        return result;
    }
    // Close-on-exec: a program started at the same time from another thread must not
    // inherit this pipe (its end would keep ours from seeing the end of the output).
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        result.error = std::string("pipe: ") + std::strerror(errno);
        return result;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's standard output becomes the pipe's write end, and both original descriptors are
    // then closed in the child so only that duplicate stays open.
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);

    std::vector<char*> args;
    // The exec interface needs non-const char* and a closing null; the c_str pointers stay valid
    // as long as `argv` does.
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);

    pid_t pid = 0;
    const int spawnError = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end is closed at once; while it stays open, read would never return 0
    // after the child exits.
    close(fds[1]);
    if (spawnError != 0) {
        close(fds[0]);
        result.error = "cannot start " + argv[0] + ": " + std::strerror(spawnError);
        return result;
    }

    // The timeout becomes whole milliseconds, so 2.5 seconds gives 2500 ms.
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::milliseconds(static_cast<long>(timeoutSeconds * 1000));
    bool timedOut = false;
    char chunk[65536];
    for (;;) {
        pollfd waitFor{fds[0], POLLIN, 0};
        // Waiting at most 100 ms at a time means the deadline is checked even while the program
        // writes nothing.
        const int ready = poll(&waitFor, 1, 100);
        if (ready > 0) {
            const ssize_t got = read(fds[0], chunk, sizeof chunk);
            if (got > 0) {
                result.output.insert(result.output.end(), chunk, chunk + got);
                continue;
            }
            if (got == 0) break;  // the program closed its output
            if (errno != EINTR) break;
        } else if (ready < 0 && errno != EINTR) {
            break;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            timedOut = true;
            // After SIGKILL the process is still reaped by the waitpid below.
            kill(pid, SIGKILL);
            break;
        }
    }
    close(fds[0]);

    int status = 0;
    // Retried only when a signal interrupts the wait.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (timedOut) {
        result.error = argv[0] + " did not finish in time and was stopped";
        return result;
    }
    if (WIFEXITED(status)) {
        result.ran = true;
        result.exitCode = WEXITSTATUS(status);
    } else {
        result.error = argv[0] + " ended abnormally";
    }
    return result;
}

}  // namespace k3::assets
