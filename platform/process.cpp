#include "platform/process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace k3::platform {
namespace {

void SetError(std::string* error, const std::string& text) {
    if (error) *error = text;
}

bool IsExecutableFile(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}

// A name without a slash is looked up in PATH, like a shell would, but here in
// the parent so that the child only calls async-signal-safe functions.
std::string ResolveProgram(const std::string& program) {
    if (program.find('/') != std::string::npos) return program;
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= dirs.size()) {
        const std::size_t end = dirs.find(':', start);
        std::string dir =
            dirs.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (dir.empty()) dir = ".";
        const std::string candidate = dir + "/" + program;
        if (IsExecutableFile(candidate)) return candidate;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return {};
}

bool WriteAll(int fd, const void* data, std::size_t size) {
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = write(fd, p, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

std::string ProgramDir() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // A packed program runs from an anonymous memory file; its unpacking front names the
    // real program file. The name is only believed for such a memory file.
    const char* packed = std::getenv("K3_PACKED_PROGRAM");
    if (!ec && exe.string().rfind("/memfd:", 0) == 0 && packed != nullptr && *packed == '/') {
        exe = packed;
    }
    if (!ec && exe.has_parent_path()) return exe.parent_path().string();
    const std::filesystem::path cwd = std::filesystem::current_path(ec);
    return ec ? std::string(".") : cwd.string();
}

bool StartProgram(const std::string& program, const std::vector<std::string>& args,
                  std::string* error) {
    if (program.empty()) {
        SetError(error, "no program given");
        return false;
    }
    const std::string resolved = ResolveProgram(program);
    if (resolved.empty() || !IsExecutableFile(resolved)) {
        SetError(error, program + ": not found or not executable");
        return false;
    }
    // Everything the child needs is prepared before fork.
    std::vector<std::string> argv_text;
    argv_text.push_back(program);
    argv_text.insert(argv_text.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : argv_text) argv.push_back(a.data());
    argv.push_back(nullptr);
    const char* exe = resolved.c_str();

    // The child's exec result comes back through a close-on-exec pipe: end of file
    // means the exec succeeded, an int means its errno.
    int status_pipe[2];
    if (pipe2(status_pipe, O_CLOEXEC) != 0) {
        SetError(error, std::string("pipe: ") + std::strerror(errno));
        return false;
    }
    // Two forks: the middle process ends at once, so the program is adopted by
    // init and never becomes our zombie or depends on our lifetime.
    const pid_t middle = fork();
    if (middle < 0) {
        const int err = errno;
        close(status_pipe[0]);
        close(status_pipe[1]);
        SetError(error, std::string("fork: ") + std::strerror(err));
        return false;
    }
    if (middle == 0) {
        close(status_pipe[0]);
        const pid_t child = fork();
        if (child < 0) {
            const int err = errno;
            WriteAll(status_pipe[1], &err, sizeof err);
            _exit(1);
        }
        if (child > 0) _exit(0);
        // Start the program with default signal handling and nothing blocked.
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        signal(SIGPIPE, SIG_DFL);
        signal(SIGCHLD, SIG_DFL);
        execv(exe, argv.data());
        const int err = errno;
        WriteAll(status_pipe[1], &err, sizeof err);
        _exit(127);
    }
    close(status_pipe[1]);
    int status = 0;
    while (waitpid(middle, &status, 0) < 0 && errno == EINTR) {
    }
    int child_errno = 0;
    ssize_t n;
    do {
        n = read(status_pipe[0], &child_errno, sizeof child_errno);
    } while (n < 0 && errno == EINTR);
    close(status_pipe[0]);
    if (n > 0) {
        SetError(error, program + ": " + std::strerror(child_errno));
        return false;
    }
    return true;
}

bool OpenUrl(const std::string& url, std::string* error) {
    static const char* const kAllowed[] = {"http://", "https://", "mailto:", "file://"};
    bool allowed = false;
    for (const char* prefix : kAllowed) {
        if (url.rfind(prefix, 0) == 0) allowed = true;
    }
    if (!allowed) {
        SetError(error, "refusing to open '" + url + "': not a web, mail or file address");
        return false;
    }
    return StartProgram("xdg-open", {url}, error);
}

}  // namespace k3::platform
