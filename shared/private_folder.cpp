#include "shared/private_folder.h"

#include <sys/stat.h>
#include <sys/types.h>

#include <cerrno>
#include <system_error>
#include <vector>

namespace k3::shared {

bool CreatePrivateFolders(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    if (folder.empty()) return false;
    std::error_code ec;
    // The missing folders, from the deepest up to the first one that exists.
    std::vector<fs::path> missing;
    fs::path at = folder.lexically_normal();
    while (!at.empty() && at.has_relative_path() && !fs::exists(at, ec)) {
        missing.push_back(at);
        const fs::path parent = at.parent_path();
        if (parent == at) break;
        at = parent;
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        // mkdir with 0700 leaves no moment in which the folder is open to others.
        if (::mkdir(it->c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    return fs::is_directory(folder, ec);
}

}  // namespace k3::shared
