// Publishing files in the FTP server's pub/ folder. A file is written under a hidden
// temporary name in the same folder, made readable for everyone (the anonymous FTP user
// downloads only world-readable files), put on the disk, renamed over the old one, and
// the folder is put on the disk as well: a download sees either the old or the new file
// whole, never a torn one, and after a power cut pub/ holds the old or the new file,
// never an empty one. Temporary names are ".<name>.tmp-<process id>-<n>".
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace k3::central {

inline constexpr const char* kCentralListName = "master2.k3h";
inline constexpr const char* kNewsName = "k3mn.rtf";
inline constexpr const char* kWebPageName = "index.html";
inline constexpr const char* kWebListName = "list.json";
// The launcher refuses a news text larger than this as damaged.
constexpr size_t kNewsMaxBytes = 64 * 1024;

// Replaces `path` with `bytes`, mode 0644. Returns "" or what failed; on failure the
// file that was there is unchanged and no temporary file remains.
std::string PublishFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);

// Removes the hidden temporary files of the published names that runs killed in the
// middle of a publication left in `folder`. Call it only while holding the root's lock:
// then no other publication can be under way. Returns how many were removed.
size_t RemoveStaleTemporaries(const std::filesystem::path& folder);

// Reads the news text `source` and publishes it as pub/k3mn.rtf of each root. Returns
// "" or what failed; a text larger than kNewsMaxBytes is refused and nothing is
// published.
std::string PublishNews(const std::filesystem::path& source,
                        const std::vector<std::filesystem::path>& roots);

}  // namespace k3::central
