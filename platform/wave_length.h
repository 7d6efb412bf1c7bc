// Playing time of a RIFF wave file, read from its header (no decoding).
#pragma once

#include <cstdint>
#include <string>

namespace k3::platform {

// Milliseconds of sound in the file (data size / byte rate), rounded up; -1 when
// the file is missing or is not a readable PCM wave file.
std::int64_t WaveLengthMs(const std::string& path);

}  // namespace k3::platform
