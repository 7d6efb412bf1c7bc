#include "shared/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace k3::shared {
namespace {

// Reads grow the buffer by at most this much beyond what the file claimed, so a file
// that grows while it is read costs memory step by step, never its cap at once.
constexpr std::size_t kGrowthStep = 1 << 16;

class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    int release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

  private:
    int fd_;
};

FileProblem ProblemOfOpenError(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR:
            return FileProblem::Missing;
        case EISDIR:
        case ENXIO:  // a FIFO without a reader, opened for writing without blocking
        case ELOOP:
            return FileProblem::NotRegularFile;
        default:
            return FileProblem::CannotOpen;
    }
}

// Opens `path` with `flags` plus O_NONBLOCK and O_CLOEXEC and keeps it only when it is
// a regular file; then switches blocking back on (it means nothing for regular files,
// but later writes should not see EAGAIN from a lock). -1 with the problem otherwise.
int OpenRegular(const std::filesystem::path& path, int flags, unsigned mode, FileProblem& problem,
                struct stat* info) {
    int fd = -1;
    do {
        fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, static_cast<mode_t>(mode));
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        problem = ProblemOfOpenError(errno);
        return -1;
    }
    Descriptor guard(fd);
    if (::fstat(fd, info) != 0) {
        problem = FileProblem::CannotOpen;
        return -1;
    }
    if (!S_ISREG(info->st_mode)) {
        problem = FileProblem::NotRegularFile;
        return -1;
    }
    const int status = ::fcntl(fd, F_GETFL);
    if (status >= 0) ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
    problem = FileProblem::None;
    return guard.release();
}

}  // namespace

std::string DescribeFileProblem(FileProblem problem) {
    switch (problem) {
        case FileProblem::None:
            return "ok";
        case FileProblem::Missing:
            return "file not found";
        case FileProblem::NotRegularFile:
            return "not a regular file";
        case FileProblem::CannotOpen:
            return "cannot be opened";
        case FileProblem::ReadError:
            return "read or write error";
        case FileProblem::TooLarge:
            return "larger than such a file can be";
    }
    return "unknown problem";
}

TFileBytes ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes) {
    TFileBytes result;
    struct stat info {};
    Descriptor file(OpenRegular(path, O_RDONLY, 0, result.Problem, &info));
    if (file.get() < 0) return result;

    // One read of the size the file claims; more only if it grew meanwhile.
    const auto claimed = static_cast<std::uint64_t>(std::max<off_t>(info.st_size, 0));
    std::size_t capacity = static_cast<std::size_t>(std::min<std::uint64_t>(claimed, maxBytes));
    std::vector<std::uint8_t>& bytes = result.Bytes;
    std::size_t got = 0;
    bool endOfFile = false;
    while (got < maxBytes && !endOfFile) {
        if (got == capacity) capacity = std::min(maxBytes, capacity + kGrowthStep);
        bytes.resize(capacity);
        const ssize_t n = ::read(file.get(), bytes.data() + got, capacity - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            result.Problem = FileProblem::ReadError;
            bytes.clear();
            return result;
        }
        if (n == 0) endOfFile = true;
        got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    return result;
}

TFileBytes ReadWholeRegularFile(const std::filesystem::path& path, std::size_t maxBytes) {
    const std::size_t probe = maxBytes == SIZE_MAX ? maxBytes : maxBytes + 1;
    TFileBytes result = ReadRegularFile(path, probe);
    if (result && result.Bytes.size() > maxBytes) {
        result.Problem = FileProblem::TooLarge;
        result.Bytes.clear();
    }
    return result;
}

FileProblem AppendToRegularFile(const std::filesystem::path& path, const void* data,
                                std::size_t size, bool truncate, unsigned newFileMode) {
    FileProblem problem = FileProblem::None;
    struct stat info {};
    // O_TRUNC is applied only after the type check: truncating a device is not ours.
    Descriptor file(OpenRegular(path, O_WRONLY | O_APPEND | O_CREAT | O_NOCTTY, newFileMode,
                                problem, &info));
    if (file.get() < 0) return problem;
    if (truncate && ::ftruncate(file.get(), 0) != 0) return FileProblem::ReadError;
    const auto* at = static_cast<const std::uint8_t*>(data);
    std::size_t left = size;
    while (left > 0) {
        const ssize_t n = ::write(file.get(), at, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return FileProblem::ReadError;
        }
        at += n;
        left -= static_cast<std::size_t>(n);
    }
    return FileProblem::None;
}

}  // namespace k3::shared
