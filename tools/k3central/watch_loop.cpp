/*
 * Watches the incoming/ folders of every merge root and the news file's folder through inotify,
 * and signals through a signalfd, all waited on by one poll loop in RunWatch. Upload events start
 * a merge once the settle time has passed, and a periodic rescan does so too. News events
 * republish the news. MergeOnce runs one merge and reports it. In watch mode it keeps the last
 * error so that a repeated error is printed once. Files in incoming/ that outgrow the largest
 * usable upload are deleted while the events are drained.
 */
#include "tools/k3central/watch_loop.h"

#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/signalfd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <exception>
#include <vector>

#include "central/publish.h"
#include "central/replay_check.h"
#include "records/replay_file.h"
#include "records/upload_record.h"

namespace k3::tools {

namespace fs = std::filesystem;
using Steady = std::chrono::steady_clock;
using k3::central::MergeStatus;

namespace {

constexpr int kExitUnusable = 2;
constexpr int kExitWriteFailed = 3;

// Done maps to 0. An unusable root or damaged list maps to 2, and a failed write maps to 3.
int ExitStatusOf(MergeStatus status) {
    switch (status) {
        case MergeStatus::Done: return 0;
        case MergeStatus::RootUnusable:
        case MergeStatus::ListDamaged: return kExitUnusable;
        case MergeStatus::WriteFailed: return kExitWriteFailed;
    }
    // Reached only for a value outside the listed enumerators; it is treated as a failed write.
    return kExitWriteFailed;
}

// Owns one descriptor and closes it when destroyed. Copying is deleted so that the same descriptor
// is never closed twice. A negative value from a failed call is held without being closed, so
// callers check get() first.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

// An upload that has grown beyond an upload record (a replay beyond the largest replay)
// can never be used; it is removed at once so that a stream of bytes cannot fill the
// disk. Returns what was removed.
std::string RemoveIfTooLarge(const fs::path& incoming, const char* name) {
    struct stat st;
    const fs::path file = incoming / name;
    // lstat does not follow symbolic links, so a link or any non-regular file is never measured or
    // removed. An empty string means nothing was removed.
    if (::lstat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return "";
    const bool replay = k3::central::IsReplayName(name);
    const size_t limit = replay ? k3::records::kMaxReplayBytes : k3::records::kUploadRecordSize;
    // A file exactly at the limit stays; one byte more and it is unlinked.
    if (st.st_size <= static_cast<off_t>(limit)) return "";
    if (::unlink(file.c_str()) != 0) return "";
    return std::string(name) + ": removed at " + std::to_string(st.st_size) + " bytes, larger than " +
           (replay ? "a replay" : "an upload record");
}

// Reads every pending event; tells whether one concerned incoming/ and whether one
// concerned the news file, and removes uploads that grew too large.
void DrainEvents(int fd, const std::vector<int>& incomingWatches, const CentralCommand& command,
                 int newsWatch, const std::string& newsName, bool& upload, bool& news,
                 std::vector<std::string>& removed) {
    // Each record is an inotify_event header followed by event->len bytes of name. The alignment
    // makes the header cast valid, and `at` advances by header plus name length.
    alignas(inotify_event) char buffer[16 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // The descriptor is non-blocking, so once the queue is empty read returns -1 and the loop
        // ends.
        if (n <= 0) return;  // EAGAIN: drained
        for (ssize_t at = 0; at < n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            // With an overflowed queue, events were lost. Both a merge and, when a news file is
            // watched, a republish are assumed to be needed.
            if (event->mask & IN_Q_OVERFLOW) {
                upload = true;
                news = newsWatch >= 0;
                continue;
            }
            const auto watch = std::find(incomingWatches.begin(), incomingWatches.end(), event->wd);
            if (watch != incomingWatches.end()) {
                upload = true;
                if (event->len > 0 && (event->mask & (IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO))) {
                    // Watches were pushed in the order of Merge.Roots, so the position in
                    // incomingWatches is the index of the root the event belongs to.
                    const size_t root = static_cast<size_t>(watch - incomingWatches.begin());
                    std::string gone = RemoveIfTooLarge(command.Merge.Roots[root] / "incoming", event->name);
                    if (!gone.empty()) removed.push_back(std::move(gone));
                }
            }
            // The news watch covers the whole folder, so only events naming the news file itself
            // count.
            if (event->wd == newsWatch && event->len > 0 && newsName == event->name) news = true;
        }
    }
}

bool PublishNewsReported(const CentralCommand& command, std::ostream& out, std::ostream& err) {
    const std::string error = k3::central::PublishNews(command.NewsFile, command.Merge.Roots);
    if (!error.empty()) {
        err << "k3central: news not published: " << error << '\n';
        return false;
    }
    out << "k3central: news published from " << command.NewsFile << '\n';
    return true;
}

}  // namespace

int MergeOnce(const CentralCommand& command, const k3::records::DayClock& clock,
              std::ostream& out, std::ostream& err, std::string* lastError, bool* uploadsLeft) {
    k3::central::MergeResult result;
    try {
        // The merge is dated by the given DayClock, so a test clock can fix the date.
        result = k3::central::RunMerge(command.Merge, clock.Now());
    } catch (const std::exception& e) {
        // A file-system error the run did not foresee. The list is published before any
        // upload moves, and an upload merged twice changes nothing, so the next run can
        // simply go on.
        result.Status = MergeStatus::WriteFailed;
        result.Message = std::string("merge broken off: ") + e.what();
    }
    // Left counts uploads the run did not handle; RunWatch uses it to schedule another merge.
    if (uploadsLeft) *uploadsLeft = result.Left > 0;
    // In one-shot use (no lastError) the summary is always printed. In watch mode it is printed
    // only when the run did something, so idle rescans stay silent.
    if (result.Accepted + result.Refused + result.UnusableReports.size() > 0 ||
        result.ListPublished || !lastError) {
        out << "k3central: " << result.Accepted << " accepted, " << result.Refused << " refused, ";
        if (result.Unusable > 0) out << result.Unusable << " unusable, ";
        out << result.Left << " left for a later run";
        if (result.ListPublished) out << "; list " << result.ListCount << " published";
        out << '\n';
        for (const std::string& report : result.UnusableReports)
            out << "k3central: unusable: " << report << '\n';
    }
    if (!result.Message.empty()) {
        // An error is printed only when it differs from the previous run's.
        if (!lastError || *lastError != result.Message) err << "k3central: " << result.Message << '\n';
    }
    // Stored even when empty, so an error that returns after a clean run is reported again.
    if (lastError) *lastError = result.Message;
    return ExitStatusOf(result.Status);
}

int RunWatch(const CentralCommand& command, const k3::records::DayClock& clock,
             std::ostream& out, std::ostream& err) {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGHUP);
    // The signals must be blocked so that they queue on the signalfd instead of taking their
    // default action and ending the process.
    if (sigprocmask(SIG_BLOCK, &signals, nullptr) != 0) {
        err << "k3central: cannot block signals\n";
        return kExitUnusable;
    }
    FileDescriptor signalFd(signalfd(-1, &signals, SFD_NONBLOCK | SFD_CLOEXEC));
    FileDescriptor notifyFd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC));
    if (signalFd.get() < 0 || notifyFd.get() < 0) {
        err << "k3central: cannot watch for uploads: " << std::strerror(errno) << '\n';
        return kExitUnusable;
    }
    std::vector<int> incomingWatches;
    for (const fs::path& root : command.Merge.Roots) {
        const fs::path incoming = root / "incoming";
        const int wd = inotify_add_watch(notifyFd.get(), incoming.c_str(),
                                         IN_CLOSE_WRITE | IN_MOVED_TO | IN_CREATE | IN_MODIFY);
        if (wd < 0) {
            err << "k3central: cannot watch " << incoming.string() << ": " << std::strerror(errno)
                << '\n';
            return kExitUnusable;
        }
        incomingWatches.push_back(wd);
    }
    int newsWatch = -1;
    std::string newsName;
    if (!command.NewsFile.empty()) {
        const fs::path news = fs::absolute(command.NewsFile);
        newsName = news.filename().string();
        // The folder is watched rather than the file, so a replacement by rename (IN_MOVED_TO) is
        // still seen after the old file's inode is gone.
        newsWatch = inotify_add_watch(notifyFd.get(), news.parent_path().c_str(),
                                      IN_CLOSE_WRITE | IN_MOVED_TO);
        if (newsWatch < 0) {
            err << "k3central: cannot watch " << news.parent_path().string() << '\n';
            return kExitUnusable;
        }
        // Published once at start; a failure is only reported.
        PublishNewsReported(command, out, err);
    }

    const auto settle = std::chrono::duration_cast<Steady::duration>(
        std::chrono::duration<double>(std::clamp(command.Merge.SettleSeconds, 0.2, 30.0)));
    const auto rescan = std::chrono::duration_cast<Steady::duration>(
        std::chrono::duration<double>(command.RescanSeconds));
    std::string lastError;
    // Pending and due now: the first loop pass merges at once.
    bool mergePending = true;
    Steady::time_point mergeDue = Steady::now();
    Steady::time_point nextRescan = Steady::now() + rescan;
    out << "k3central: watching " << command.Merge.Roots.size() << " root(s)\n" << std::flush;

    for (;;) {
        const auto now = Steady::now();
        // The rescan forces a merge even without events, covering anything the event queue missed.
        if (now >= nextRescan) {
            mergePending = true;
            mergeDue = now;
        }
        if (mergePending && now >= mergeDue) {
            bool left = false;
            MergeOnce(command, clock, out, err, &lastError, &left);
            out.flush();
            err.flush();
            // While uploads remain, another merge follows after one settle time.
            mergePending = left;
            mergeDue = Steady::now() + settle;
            nextRescan = Steady::now() + rescan;
        }
        const auto wakeAt = mergePending ? std::min(mergeDue, nextRescan) : nextRescan;
        const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(wakeAt - Steady::now());
        pollfd fds[2] = {{signalFd.get(), POLLIN, 0}, {notifyFd.get(), POLLIN, 0}};
        // The duration_cast truncates, so one millisecond is added to avoid waking just before the
        // due time. For example, 2.7 ms becomes 2 and then 3. The cap of 60 seconds makes the loop
        // check the clock at least once a minute. EINTR falls through to `continue`, and the loop
        // recomputes.
        const int ready = ::poll(fds, 2, static_cast<int>(std::clamp<long long>(wait.count() + 1, 0, 60'000)));
        if (ready < 0 && errno != EINTR) {
            err << "k3central: waiting failed: " << std::strerror(errno) << '\n';
            return kExitUnusable;
        }
        if (ready <= 0) continue;
        if (fds[0].revents & POLLIN) {
            signalfd_siginfo info{};
            bool end = false;
            // Every queued signal is read. Any signal other than SIGHUP ends the watch, even if
            // SIGHUP also arrived.
            while (::read(signalFd.get(), &info, sizeof info) == static_cast<ssize_t>(sizeof info))
                end = end || info.ssi_signo != SIGHUP;
            if (end) {
                out << "k3central: ending\n" << std::flush;
                return 0;
            }
            // SIGHUP (systemctl reload): merge and publish what moderation stored, now.
            mergePending = true;
            mergeDue = Steady::now();
        }
        if (fds[1].revents & POLLIN) {
            bool upload = false;
            bool news = false;
            std::vector<std::string> removed;
            DrainEvents(notifyFd.get(), incomingWatches, command, newsWatch, newsName, upload, news, removed);
            for (const std::string& what : removed) out << "k3central: " << what << '\n' << std::flush;
            if (news) PublishNewsReported(command, out, err);
            // The first arrival sets the time; later ones within the settle time ride along.
            if (upload && !mergePending) {
                mergePending = true;
                mergeDue = Steady::now() + settle;
            }
        }
    }
}

}  // namespace k3::tools
