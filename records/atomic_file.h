// Whole-file reads and crash-safe whole-file writes for the record files.
//
// A record file is written to a fresh temporary file in the same folder and then
// renamed over the old one, so a crash, a full disk or an I/O error never leaves a
// truncated record behind: either the new file is complete or the old one is
// untouched. The new bytes and the rename are flushed to the disk before a write
// reports success. A temporary file that a killed write left behind is removed by the
// next write of the same file (once its process has ended). Written files are readable
// by their owner only (0600): record files hold the player's name and e-mail address.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace k3::records {

// Reads the first `maxBytes` bytes of a regular file (fewer when the file is shorter).
// nullopt when the path is not a regular file or cannot be opened or read. Never
// blocks on pipes or devices.
std::optional<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& path,
                                                  size_t maxBytes);

// The record file `name` in `folder`. A program that stores nothing in this run has no
// record folder (an empty one): the result is then an empty path, which reads as a
// missing file and cannot be written, so nothing falls back to the current folder.
std::filesystem::path RecordFilePath(const std::filesystem::path& folder, std::string_view name);

// Size of a regular file; nullopt when the path is not one.
std::optional<uint64_t> RegularFileSize(const std::filesystem::path& path);

// Replaces `path` with exactly `size` bytes. Returns false when anything failed; the
// file that was there before is then left as it was and no temporary file remains.
bool WriteFileAtomically(const std::filesystem::path& path, const uint8_t* data, size_t size);

inline bool WriteFileAtomically(const std::filesystem::path& path,
                                const std::vector<uint8_t>& bytes) {
    return WriteFileAtomically(path, bytes.data(), bytes.size());
}

}  // namespace k3::records
