/*
 * Turns a MIDI track's path into the path of its Ogg rendering, and reads a sound file whole under
 * a byte cap. Both steps find the file with ResolvePathIgnoringCase before anything else.
 */
#include "platform/sound_files.h"

#include "platform/image_files.h"
#include "shared/regular_file.h"

namespace k3::platform {

// Lower-cases only ASCII letters in the last four characters and compares them with ".mid". For
// example, "Music/GAME01.MID" becomes "Music/GAME01.ogg", which is then looked up ignoring case. A
// path shorter than four characters, or one with another ending, gives empty.
std::string RenderedTrackPath(const std::string& path) {
    static const char kMid[] = ".mid";
    if (path.size() < 4) return {};
    for (std::size_t i = 0; i < 4; ++i) {
        const char c = path[path.size() - 4 + i];
        if ((c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c) != kMid[i]) return {};
    }
    return ResolvePathIgnoringCase(path.substr(0, path.size() - 4) + ".ogg");
}

bool ReadSoundFile(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t>& bytes,
                   std::string& error) {
    const std::string resolved = ResolvePathIgnoringCase(path);
    // Until the name resolves, the error names the path as given; after that, errors name the
    // resolved path.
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
