/*
 * Locks a set of root folders with exclusive, non-blocking flock calls, retrying every 50 ms until
 * a deadline, and keeps the open descriptors in fds_, since closing them is what drops the locks.
 * Roots are first made canonical, sorted and deduplicated, so every caller takes them in the same
 * order. Any failure releases the roots already locked. A move hands the descriptors over and
 * empties the source, so only one object closes them.
 */
#include "central/root_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

namespace k3::central {

namespace fs = std::filesystem;

RootLock::~RootLock() {
    Release();
}

// The source is left empty, so its destructor closes nothing this object now holds.
RootLock::RootLock(RootLock&& other) noexcept : fds_(std::move(other.fds_)) {
    other.fds_.clear();
}

RootLock& RootLock::operator=(RootLock&& other) noexcept {
    if (this != &other) {
        // This object's own locks are dropped first, or their descriptors would be lost when fds_
        // is overwritten.
        Release();
        fds_ = std::move(other.fds_);
        other.fds_.clear();
    }
    return *this;
}

void RootLock::Release() {
    for (int fd : fds_) ::close(fd);  // closing drops the flock
    fds_.clear();
}

RootLock::Outcome RootLock::Acquire(const std::vector<fs::path>& roots, double waitSeconds,
                                    std::string& message) {
    Release();
    std::vector<fs::path> order;
    for (const fs::path& root : roots) {
        std::error_code ec;
        fs::path canonical = fs::canonical(root, ec);
        // A path that cannot be made canonical, such as a missing folder, is kept as given so that
        // open below reports the error.
        order.push_back(ec ? root : canonical);
    }
    std::sort(order.begin(), order.end());
    // A second descriptor on the same folder would conflict with the first, because flock locks
    // belong to each open file.
    order.erase(std::unique(order.begin(), order.end()), order.end());

    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                              std::chrono::duration<double>(std::max(waitSeconds, 0.0)));
    for (const fs::path& root : order) {
        const int fd = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) {
            message = root.string() + ": cannot be opened to lock it: " + std::strerror(errno);
            Release();
            return Outcome::Failed;
        }
        // Kept before locking, so that Release also closes this descriptor on every failure path
        // below.
        fds_.push_back(fd);
        for (;;) {
            if (::flock(fd, LOCK_EX | LOCK_NB) == 0) break;
            // An interrupted call is retried like a held lock, within the same deadline.
            if (errno != EWOULDBLOCK && errno != EINTR) {
                message = root.string() + ": cannot be locked: " + std::strerror(errno);
                Release();
                return Outcome::Failed;
            }
            if (std::chrono::steady_clock::now() >= deadline) {
                message = root.string() +
                          ": another k3central (merge, watch or a moderation command) is "
                          "working on this root; nothing was done";
                Release();
                return Outcome::Busy;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    return Outcome::Locked;
}

}  // namespace k3::central
