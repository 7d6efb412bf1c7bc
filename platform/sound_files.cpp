#include "platform/sound_files.h"

#include "platform/image_files.h"
#include "shared/regular_file.h"

namespace k3::platform {

bool ReadSoundFile(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t>& bytes,
                   std::string& error) {
    const std::string resolved = ResolvePathIgnoringCase(path);
    if (resolved.empty()) {
        error = path + ": file not found";
        return false;
    }
    shared::TFileBytes read = shared::ReadWholeRegularFile(resolved, maxBytes);
    if (!read) {
        error = resolved + ": " + shared::DescribeFileProblem(read.Problem);
        return false;
    }
    bytes = std::move(read.Bytes);
    return true;
}

}  // namespace k3::platform
