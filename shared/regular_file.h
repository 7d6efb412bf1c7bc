// Reading and appending to files whose place a user or a damaged install controls: the
// programs' data files, record files and logs. Only regular files are touched, and a
// read never takes more than the caller's cap, whatever the file claims to hold.
//
// A FIFO, a device or a folder in a file's place would otherwise block in open() for
// ever, deliver bytes without end (/dev/zero) or fail with a misleading reason. The
// file is opened without blocking and its type checked on the opened descriptor, so
// a file swapped after a look at its name cannot slip through. POSIX.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace k3::shared {

enum class FileProblem {
    None,
    Missing,         // no such file
    NotRegularFile,  // a folder, a FIFO, a device, a socket
    CannotOpen,      // permissions or another error of open()
    ReadError,       // an error while reading or writing
    TooLarge,        // more bytes than the caller's cap (ReadWholeRegularFile only)
};

// A short English reason for messages: "file not found", "not a regular file", ...
// None of the reasons contains the word "directory".
std::string DescribeFileProblem(FileProblem problem);

struct TFileBytes {
    FileProblem Problem = FileProblem::None;
    std::vector<std::uint8_t> Bytes;
    explicit operator bool() const { return Problem == FileProblem::None; }
};

// The first `maxBytes` bytes of the regular file at `path` (fewer when it is shorter).
TFileBytes ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes);

// The whole regular file, refused with TooLarge when it holds more than `maxBytes`.
TFileBytes ReadWholeRegularFile(const std::filesystem::path& path, std::size_t maxBytes);

// Appends `size` bytes to the regular file at `path`, created with `newFileMode` when
// missing; with `truncate` the file is emptied first. Writes nothing and returns the
// problem when the path is something else than a regular file (or cannot be opened).
FileProblem AppendToRegularFile(const std::filesystem::path& path, const void* data,
                                std::size_t size, bool truncate = false,
                                unsigned newFileMode = 0600);

}  // namespace k3::shared
