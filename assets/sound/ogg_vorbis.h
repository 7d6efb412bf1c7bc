// Ogg Vorbis files of the game's music: writing them from rendered stereo audio, and
// reading them back (for the checks that compare a file with its source).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace k3::assets {

// Interleaved stereo samples (left, right, ...) at `sampleRate`, full scale 1.0.
struct StereoSamples {
    int sampleRate = 0;
    std::vector<float> interleaved;
    std::size_t Frames() const { return interleaved.size() / 2; }
    double Seconds() const {
        return sampleRate > 0 ? static_cast<double>(Frames()) / sampleRate : 0.0;
    }
};

// A variable-bit-rate Ogg Vorbis stream of `audio` at `quality` (-0.1 .. 1.0 as
// libvorbis counts it) with `title` as its TITLE comment. The stream's serial number
// is `serial`, so the same audio always gives the same bytes. Nothing is returned
// (reason in `error`) when the encoder refuses the rate or quality.
std::optional<std::vector<uint8_t>> EncodeOggVorbis(const StereoSamples& audio, float quality,
                                                    int serial, const std::string& title,
                                                    std::string* error);

// Decodes a whole Ogg Vorbis stream of one or two channels (mono comes back as two
// equal channels). Nothing (reason in `error`) when the bytes are not such a stream.
std::optional<StereoSamples> DecodeOggVorbis(const std::vector<uint8_t>& bytes, std::string* error);

}  // namespace k3::assets
