#include "platform/wave_length.h"

#include <cstring>
#include <vector>

#include "shared/regular_file.h"

namespace k3::platform {
namespace {

std::uint32_t Le32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// The chunks before the sound data are short; the header is looked for in this much.
constexpr std::size_t kWaveHeaderSearchBytes = std::size_t{1} << 20;

}  // namespace

std::int64_t WaveLengthMs(const std::string& path) {
    const shared::TFileBytes read = shared::ReadRegularFile(path, kWaveHeaderSearchBytes);
    if (!read) return -1;
    const std::vector<std::uint8_t>& bytes = read.Bytes;
    const unsigned char* header = bytes.data();
    if (bytes.size() < 12 || std::memcmp(header, "RIFF", 4) != 0 ||
        std::memcmp(header + 8, "WAVE", 4) != 0) {
        return -1;
    }
    std::uint32_t byte_rate = 0;
    // Walk the chunks; a damaged size simply ends the walk at the end of what was read.
    std::uint64_t at = 12;
    for (int guard = 0; guard < 64; ++guard) {
        if (at + 8 > bytes.size()) return -1;
        const unsigned char* chunk = header + at;
        const std::uint32_t size = Le32(chunk + 4);
        at += 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16 || at + 16 > bytes.size()) return -1;
            byte_rate = Le32(header + at + 8);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (byte_rate == 0) return -1;
            return (static_cast<std::int64_t>(size) * 1000 + byte_rate - 1) / byte_rate;
        }
        at += static_cast<std::uint64_t>(size) + (size & 1);
    }
    return -1;
}

}  // namespace k3::platform
