/*
 * Thin POSIX wrappers for the atomic record writes: exclusive private file creation, fsync of a
 * file and of its folder, and a test of whether a process exists.
 */
#include "records/durable_io.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>

namespace k3::records {

std::FILE* CreateNewPrivateFile(const std::filesystem::path& path) {
    int fd = -1;
    do {
        // With O_CREAT, O_EXCL fails when the name exists, a symbolic link included; a call
        // interrupted by a signal is retried.
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return nullptr;
    std::FILE* file = ::fdopen(fd, "wb");
    // On success the stream owns the descriptor and fclose releases it; otherwise the descriptor
    // is closed here.
    if (!file) ::close(fd);
    return file;
}

bool FlushToDisk(std::FILE* file) {
    // fflush moves the stream's buffer to the system first; fsync alone would not cover bytes
    // still held in that buffer.
    if (std::fflush(file) != 0) return false;
    return ::fsync(::fileno(file)) == 0;
}

bool FlushFolderToDisk(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

long CurrentProcessId() {
    return static_cast<long>(::getpid());
}

bool ProcessMayBeRunning(long processId) {
    // kill reads 0 and negative ids as process groups, so such ids are never asked about.
    if (processId <= 0) return true;
    if (::kill(static_cast<pid_t>(processId), 0) == 0) return true;
    // EPERM means that the process exists but belongs to another user.
    return errno != ESRCH;
}

}  // namespace k3::records
