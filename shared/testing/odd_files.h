// Things a user or a damaged install can put where a program expects one of its files:
// a folder, a FIFO (open() blocks until a writer comes) and a link to /dev/zero (bytes
// without end). Tests put each in a file's place and check that the program treats it
// as a damaged file instead of hanging or filling its memory; run such tests with a
// timeout so that a regression fails instead of hanging.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace k3::test_support {

enum class OddFile { Folder, Fifo, LinkToDevZero };

inline const std::vector<OddFile>& AllOddFiles() {
    static const std::vector<OddFile> kinds{OddFile::Folder, OddFile::Fifo,
                                            OddFile::LinkToDevZero};
    return kinds;
}

inline std::string OddFileName(OddFile kind) {
    switch (kind) {
        case OddFile::Folder:
            return "folder";
        case OddFile::Fifo:
            return "FIFO";
        case OddFile::LinkToDevZero:
            return "link to /dev/zero";
    }
    return "?";
}

// Replaces whatever is at `path` by `kind`; throws when that cannot be done.
inline void PlaceOddFile(const std::filesystem::path& path, OddFile kind) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::remove_all(path, ec);
    fs::create_directories(path.parent_path(), ec);
    bool ok = false;
    switch (kind) {
        case OddFile::Folder:
            ok = fs::create_directory(path, ec);
            break;
        case OddFile::Fifo:
            ok = ::mkfifo(path.c_str(), 0600) == 0;
            break;
        case OddFile::LinkToDevZero:
            fs::create_symlink("/dev/zero", path, ec);
            ok = !ec;
            break;
    }
    if (!ok) throw std::runtime_error("cannot place a " + OddFileName(kind) + " at " + path.string());
}

}  // namespace k3::test_support
