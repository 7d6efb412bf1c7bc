// RIFF/WAVE files with 16-bit PCM samples: writing the game's sound files and reading
// the speech synthesiser's output.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "assets/sound/audio_buffer.h"

namespace k3::assets {

// The bytes of a 22050 Hz, 16-bit, stereo PCM wave file holding `sound`. Samples are
// rounded and limited to +-32767, so a sound that stays within +-1.0 is stored exactly
// and never wraps around.
std::vector<uint8_t> EncodeWav(const StereoBuffer& sound);

// PCM audio as read from a wave file: interleaved samples scaled to +-1.0.
struct PcmAudio {
    int sampleRate = 0;
    int channels = 0;
    std::vector<float> samples;  // frames * channels values
    std::size_t Frames() const { return channels > 0 ? samples.size() / channels : 0; }
};

// Reads a 16-bit PCM wave file from memory. Unknown chunks are skipped; a data chunk
// whose stated size runs past the end (as streaming writers leave it) is read up to
// the end. Returns nothing and sets `error` when the bytes are not such a file.
std::optional<PcmAudio> DecodeWav(const std::vector<uint8_t>& bytes, std::string* error);

// Writes `bytes` to `path`, replacing the file. False when the file cannot be written.
bool WriteFileBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);

// Reads a whole file; nothing when it cannot be read.
std::optional<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& path);

}  // namespace k3::assets
