// Whole-file reads and crash-safe whole-file writes for the record files.
//
// A record file is written to a fresh temporary file in the same folder and then
// renamed over the old one, so a crash, a full disk or an I/O error never leaves a
// truncated record behind: either the new file is complete or the old one is
// untouched. The new bytes and the rename are flushed to the disk before a write
// reports success. A temporary file that a killed write left behind is removed by the
// next write of the same file (once its process has ended).
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace k3::records {

// Reads the first `maxBytes` bytes of a regular file (fewer when the file is shorter).
// nullopt when the path is not a regular file or cannot be opened or read. Never
// blocks on pipes or devices.
std::optional<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& path,
                                                  size_t maxBytes);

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
