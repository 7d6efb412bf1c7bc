/*
 * Finds and reads the files waiting in each root's incoming/ folder. ScanIncoming stats every
 * entry without following links and reports unusable entries and orphaned replays with a reason
 * and an identity key. It keeps the oldest settled uploads in a bounded heap, returned oldest
 * first. ReadUpload and ReadReplay open one file without following links, check the opened file
 * again and read at most one byte past the limit. The caller's group list is gathered once and
 * shared by every check.
 */
#include "central/incoming.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>

#include "central/replay_check.h"
#include "records/highscores.h"
#include "records/replay_file.h"
#include "records/upload_record.h"

namespace k3::central {

namespace fs = std::filesystem;

namespace {

int64_t ChangedNs(const struct stat& st) {
    // Modification time in nanoseconds: 2 s and 5 ns give 2000000005.
    return int64_t{st.st_mtim.tv_sec} * 1'000'000'000 + st.st_mtim.tv_nsec;
}

// Device, inode and change time together, so the same name holding another file, or the same file
// changed, gives another key.
std::string KeyOf(const struct stat& st) {
    return std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino) + ":" +
           std::to_string(ChangedNs(st));
}

class Groups {
  public:
    // A size of 0 only counts the groups; the second call may fill fewer or fail (taken as none),
    // so the vector is cut to its result. The effective group is added because the list need not
    // hold it.
    Groups() {
        const int n = ::getgroups(0, nullptr);
        if (n > 0) {
            groups_.resize(static_cast<size_t>(n));
            groups_.resize(static_cast<size_t>(std::max(::getgroups(n, groups_.data()), 0)));
        }
        groups_.push_back(::getegid());
    }
    bool Has(gid_t g) const { return std::find(groups_.begin(), groups_.end(), g) != groups_.end(); }

  private:
    std::vector<gid_t> groups_;
};

// The process's groups do not change while it runs.
const Groups& OurGroups() {
    static const Groups groups;
    return groups;
}

// The owner is judged only by the owner bits, a member of the file's group only by the group bits,
// anyone else by the others bits; an owner without read permission is refused even when others may
// read.
bool MayRead(const struct stat& st, const Groups& groups) {
    const uid_t me = ::geteuid();
    if (me == 0) return true;
    if (st.st_uid == me) return (st.st_mode & S_IRUSR) != 0;
    if (groups.Has(st.st_gid)) return (st.st_mode & S_IRGRP) != 0;
    return (st.st_mode & S_IROTH) != 0;
}

std::string ModeText(const struct stat& st) {
    char text[64];
    // Permission bits in octal with the owner and group ids, such as "mode 0640, user 1000, group
    // 1000".
    std::snprintf(text, sizeof text, "mode %04o, user %u, group %u",
                  static_cast<unsigned>(st.st_mode & 07777), static_cast<unsigned>(st.st_uid),
                  static_cast<unsigned>(st.st_gid));
    return text;
}

// Why the entry with status `st` can never be an upload (or replay, `maxBytes`), or "".
std::string UnusableReason(const struct stat& st, const Groups& groups,
                           size_t maxBytes = k3::records::kUploadRecordSize) {
    // Type comes first, so a link is reported as a link whatever it points to; size comes last and
    // its wording depends on whether the limit is the upload record's.
    if (S_ISLNK(st.st_mode)) return "a symbolic link";
    if (S_ISFIFO(st.st_mode)) return "a named pipe";
    if (S_ISDIR(st.st_mode)) return "a folder";
    if (!S_ISREG(st.st_mode)) return "a device or socket";
    if (st.st_nlink > 1) return "a hard link (the file has other names)";
    if (!MayRead(st, groups)) return "not readable by the service (" + ModeText(st) + ")";
    if (st.st_size > static_cast<off_t>(maxBytes))
        return std::string(maxBytes == k3::records::kUploadRecordSize ? "larger than an upload record ("
                                                                      : "larger than a replay (") +
               std::to_string(st.st_size) + " bytes)";
    return "";
}

struct Closedir {
    void operator()(DIR* d) const { ::closedir(d); }
};

// Change time, then root index, then name, so distinct entries never compare equal; as the heap's
// order it puts the youngest kept upload on top.
bool Older(const WaitingUpload& a, const WaitingUpload& b) {
    if (a.ChangedNs != b.ChangedNs) return a.ChangedNs < b.ChangedNs;
    if (a.Root != b.Root) return a.Root < b.Root;
    return a.Name < b.Name;
}

}  // namespace

std::string NamedReplayKey(size_t root, const std::string& name) {
    // Root index and name, as in "0/x-c01.k3r", so equal names in different roots stay apart.
    return std::to_string(root) + "/" + name;
}

IncomingScan ScanIncoming(const std::vector<fs::path>& roots, const ScanLimits& limits) {
    IncomingScan scan;
    const Groups& groups = OurGroups();
    const auto clockNow = std::chrono::system_clock::now().time_since_epoch();
    const int64_t nowNs = std::chrono::duration_cast<std::chrono::nanoseconds>(clockNow).count();
    const int64_t settleNs = static_cast<int64_t>(limits.SettleSeconds * 1e9);
    const int64_t staleNs = static_cast<int64_t>(limits.StaleSeconds * 1e9);
    // A max-heap on age: its top is the youngest kept upload, the first to give way.
    std::vector<WaitingUpload>& heap = scan.Batch;
    for (size_t r = 0; r < roots.size(); ++r) {
        const fs::path incoming = roots[r] / "incoming";
        std::unique_ptr<DIR, Closedir> dir(::opendir(incoming.c_str()));
        if (!dir) {
            // Only the last unreadable folder is reported; the scan goes on with the other roots.
            scan.Error = incoming.string() + ": cannot be read: " + std::strerror(errno);
            continue;
        }
        // Entries are looked up relative to the open directory stream, not by rebuilding the
        // folder's path.
        const int fd = ::dirfd(dir.get());
        while (const dirent* entry = ::readdir(dir.get())) {
            const char* name = entry->d_name;
            if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
            struct stat st;
            if (::fstatat(fd, name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;  // gone
            if (IsReplayName(name)) {
                // Collected only while the set is below MaxUploads times the categories; the first
                // named replay past that stops collecting for the rest of the scan.
                if (NamedReplayCategory(name) >= 0 && scan.NamedReplaysComplete) {
                    if (scan.NamedReplays.size() < limits.MaxUploads * static_cast<size_t>(k3::records::kCategories))
                        scan.NamedReplays.insert(NamedReplayKey(r, name));
                    else
                        scan.NamedReplaysComplete = false;
                }
                // Waits for its upload, which follows it, for the stale time.
                const int64_t age = nowNs - ChangedNs(st);
                // A replay changed within the stale time, or dated less than the settle time
                // ahead, still waits: with 600 s stale, one written 100 s ago is skipped here.
                if (age < staleNs && age > -settleNs) continue;
                struct stat upload;
                const auto uploadNames = UploadNamesFor(name);
                // Any existing entry under one of the upload's names keeps the replay out of the
                // unusable list.
                if (std::any_of(uploadNames.begin(), uploadNames.end(), [&](const std::string& u) {
                        return ::fstatat(fd, u.c_str(), &upload, AT_SYMLINK_NOFOLLOW) == 0;
                    }))
                    continue;
                if (scan.Unusable.size() < limits.MaxUnusable)
                    scan.Unusable.push_back({r, name, "a replay without its upload", KeyOf(st)});
                continue;
            }
            std::string why = UnusableReason(st, groups);
            if (!why.empty()) {
                if (scan.Unusable.size() < limits.MaxUnusable)
                    scan.Unusable.push_back({r, name, std::move(why), KeyOf(st)});
                continue;
            }
            const int64_t age = nowNs - ChangedNs(st);
            // A time up to the settle time ahead also counts as young: with 5 s, 3 s ahead gives
            // age -3 s and waits, 7 s ahead does not.
            const bool young = age > -settleNs && age < settleNs;
            // A file shorter than an upload record is taken as still being written until the stale
            // time has passed; then it enters the batch like any other.
            const bool cutShort = st.st_size < static_cast<off_t>(k3::records::kUploadRecordSize) &&
                                  age > -settleNs && age < staleNs;
            if (young || cutShort) {
                ++scan.Waiting;
                continue;
            }
            WaitingUpload upload{r, name, ChangedNs(st)};
            // Once MaxUploads are kept, each further upload counts as waiting and displaces the
            // top when older: with a limit of 2 and times 5, 9, 3, the batch ends as 3 and 5 with
            // one waiting.
            if (heap.size() < limits.MaxUploads) {
                heap.push_back(std::move(upload));
                std::push_heap(heap.begin(), heap.end(), Older);
            } else {
                ++scan.Waiting;
                if (!heap.empty() && Older(upload, heap.front())) {
                    std::pop_heap(heap.begin(), heap.end(), Older);
                    heap.back() = std::move(upload);
                    std::push_heap(heap.begin(), heap.end(), Older);
                }
            }
        }
    }
    // Sorting with the same order leaves the batch oldest first.
    std::sort_heap(heap.begin(), heap.end(), Older);
    return scan;
}

UploadBytes ReadUpload(const fs::path& incoming, const std::string& name, size_t maxBytes) {
    UploadBytes out;
    const fs::path path = incoming / name;
    // O_NOFOLLOW makes a link fail with ELOOP and O_NONBLOCK keeps a named pipe from blocking the
    // open; a name gone since the scan stays Vanished.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT) return out;
        out.Result = UploadBytes::Kind::Unusable;
        out.Reason = errno == ELOOP ? "a symbolic link"
                     : errno == EACCES ? "not readable by the service"
                                       : std::string("cannot be opened: ") + std::strerror(errno);
        return out;
    }
    struct stat st;
    const Groups& groups = OurGroups();
    // The checks are repeated on what was actually opened, so a file swapped in after the scan is
    // judged by its own status and key.
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return out;
    }
    out.Key = KeyOf(st);
    std::string why = UnusableReason(st, groups, maxBytes);
    if (why.empty()) {
        // The size it has now and one byte more; a file that grows meanwhile is read up
        // to one byte beyond the limit.
        out.Bytes.resize(std::min(static_cast<size_t>(st.st_size), maxBytes) + 1);
        size_t got = 0;
        for (;;) {
            if (got == out.Bytes.size()) {
                if (got > maxBytes) break;
                out.Bytes.resize(maxBytes + 1);
            }
            const ssize_t n = ::read(fd, out.Bytes.data() + got, out.Bytes.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                why = std::string("cannot be read: ") + std::strerror(errno);
                break;
            }
            if (n == 0) break;
            got += static_cast<size_t>(n);
        }
        out.Bytes.resize(got);
        if (why.empty() && got > maxBytes)
            why = maxBytes == k3::records::kUploadRecordSize ? "grew beyond an upload record after it had settled"
                                                             : "grew beyond a replay after it had settled";
    }
    ::close(fd);
    // An unusable file returns no bytes, not even those read before the problem was found.
    if (!why.empty()) {
        out.Result = UploadBytes::Kind::Unusable;
        out.Reason = std::move(why);
        out.Bytes.clear();
        return out;
    }
    out.Result = UploadBytes::Kind::Read;
    return out;
}

ReplayBytes ReadReplay(const fs::path& incoming, const std::string& name, double settleSeconds) {
    ReplayBytes out;
    struct stat st;
    if (::lstat((incoming / name).c_str(), &st) != 0) return out;
    const auto clockNow = std::chrono::system_clock::now().time_since_epoch();
    const int64_t age = std::chrono::duration_cast<std::chrono::nanoseconds>(clockNow).count() - ChangedNs(st);
    const int64_t settleNs = static_cast<int64_t>(settleSeconds * 1e9);
    // Only a regular file can be settling; a recently changed link or pipe goes on to ReadUpload,
    // which reports it unusable.
    if (S_ISREG(st.st_mode) && age > -settleNs && age < settleNs) {
        out.Result = ReplayBytes::Kind::Settling;
        return out;
    }
    UploadBytes bytes = ReadUpload(incoming, name, k3::records::kMaxReplayBytes);
    switch (bytes.Result) {
        case UploadBytes::Kind::Vanished: out.Result = ReplayBytes::Kind::Absent; break;
        case UploadBytes::Kind::Unusable:
            out.Result = ReplayBytes::Kind::Unusable;
            out.Reason = std::move(bytes.Reason);
            break;
        case UploadBytes::Kind::Read:
            out.Result = ReplayBytes::Kind::Read;
            out.Bytes = std::move(bytes.Bytes);
            break;
    }
    return out;
}

bool MoveWithoutReplacing(const fs::path& from, const std::string& name, const fs::path& to) {
    const fs::path source = from / name;
    const size_t dot = name.rfind('.');
    // Without a dot, or with only a leading one, the whole name is the stem: "a.k3u" tries
    // "a-1.k3u", ".hidden" tries ".hidden-1".
    const std::string stem = dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
    const std::string ext = dot == std::string::npos || dot == 0 ? "" : name.substr(dot);
    for (int n = 0; n < 10'000; ++n) {
        const fs::path target = to / (n == 0 ? name : stem + "-" + std::to_string(n) + ext);
        // RENAME_NOREPLACE fails with EEXIST instead of overwriting, in one step, so no other
        // process can take the name between a check and the move; any other error ends the
        // attempts.
        if (::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0)
            return true;
        if (errno != EEXIST) return false;
    }
    return false;
}

}  // namespace k3::central
