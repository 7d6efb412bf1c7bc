/*
 * Writes files into a root's pub/ by way of a hidden temporary file that is forced to disk and
 * then renamed over the target. RemoveStaleTemporaries deletes the temporaries of the four
 * published names that killed runs left behind. PublishNews checks the size of the news text, then
 * cleans up and publishes it in each root in turn.
 */
#include "central/publish.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <string>
#include <system_error>

#include "records/atomic_file.h"
#include "records/durable_io.h"

namespace k3::central {

namespace fs = std::filesystem;

namespace {

const char* const kPublishedNames[] = {kCentralListName, kNewsName, kWebPageName, kWebListName};

// The process id plus a per-process counter keeps two writes of the same name, whether in one
// process or in two, from choosing the same temporary name.
std::string TempName(const fs::path& path) {
    static std::atomic<unsigned> counter{0};
    return "." + path.filename().string() + ".tmp-" +
           std::to_string(k3::records::CurrentProcessId()) + "-" + std::to_string(counter++);
}

bool WriteAll(int fd, const std::vector<uint8_t>& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        // write may store fewer bytes than asked, so the loop continues from where it stopped. It
        // retries an interrupted call and gives up on an error or on a write of zero bytes.
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

std::string PublishFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
    const fs::path temp = path.parent_path() / TempName(path);
    // O_EXCL fails rather than reuse an existing file, and O_NOFOLLOW refuses a symbolic link at
    // the temporary name.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return "cannot create " + temp.string();
    // fchmod: the service's umask must not take the read right from the FTP user.
    bool ok = ::fchmod(fd, 0644) == 0;
    ok = ok && WriteAll(fd, bytes);
    ok = ok && ::fsync(fd) == 0;
    // close runs even after an earlier failure, because `ok` is tested only after the call.
    ok = ::close(fd) == 0 && ok;
    std::error_code ec;
    if (ok) {
        // The rename comes after fsync, so the published name points only to bytes that are
        // already on the disk.
        fs::rename(temp, path, ec);
        ok = !ec;
    }
    if (!ok) {
        fs::remove(temp, ec);
        return "cannot write " + path.string();
    }
    // This is reached only after the rename; flushing the folder makes the new name itself survive
    // a power cut.
    if (!k3::records::FlushFolderToDisk(path.parent_path()))
        return "cannot put " + path.parent_path().string() + " on the disk";
    return "";
}

size_t RemoveStaleTemporaries(const fs::path& folder) {
    std::error_code ec;
    size_t removed = 0;
    fs::directory_iterator it(folder, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        for (const char* published : kPublishedNames) {
            const std::string prefix = "." + std::string(published) + ".tmp-";
            // Only names that begin with "." plus a published name plus ".tmp-" count, e.g.
            // ".index.html.tmp-4711-0"; a removal that fails is not counted.
            if (name.compare(0, prefix.size(), prefix) != 0) continue;
            std::error_code typeError;
            if (!it->is_regular_file(typeError) || it->is_symlink(typeError)) continue;
            std::error_code removeError;
            if (fs::remove(it->path(), removeError)) ++removed;
        }
    }
    return removed;
}

std::string PublishNews(const fs::path& source, const std::vector<fs::path>& roots) {
    const auto size = k3::records::RegularFileSize(source);
    if (!size) return source.string() + ": not a readable file";
    if (*size > kNewsMaxBytes)
        return source.string() + ": the news text has " + std::to_string(*size) +
               " bytes; launchers accept at most " + std::to_string(kNewsMaxBytes);
    // Reading at most kNewsMaxBytes + 1 bytes catches a file that grew after its size was checked:
    // 65537 bytes read means it is now too large.
    const auto bytes = k3::records::ReadFileBytes(source, kNewsMaxBytes + 1);
    if (!bytes) return source.string() + ": cannot be read";
    if (bytes->size() > kNewsMaxBytes) return source.string() + ": grew while being read";
    // The first root that fails stops the loop, and the roots before it already serve the new
    // text.
    for (const fs::path& root : roots) {
        RemoveStaleTemporaries(root / "pub");
        std::string error = PublishFile(root / "pub" / kNewsName, *bytes);
        if (!error.empty()) return error;
    }
    return "";
}

}  // namespace k3::central
