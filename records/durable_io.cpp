#include "records/durable_io.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>

namespace k3::records {

bool FlushToDisk(std::FILE* file) {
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
    if (processId <= 0) return true;
    if (::kill(static_cast<pid_t>(processId), 0) == 0) return true;
    return errno != ESRCH;
}

}  // namespace k3::records
