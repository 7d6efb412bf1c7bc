// A minimal RIFF/WAVE reader for the tests, written apart from the generator's own
// code so that a fault in the writer cannot hide itself.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace k3::assets::testing {

// Holds what ReadWave found: the format fields exactly as stored, and the interleaved samples.
// valid becomes true only once a 16-bit data chunk has been read; otherwise problem says where
// reading stopped.
struct WaveFile {
    bool valid = false;
    std::string problem;
    uint16_t format = 0;
    uint16_t channels = 0;
    uint32_t sampleRate = 0;
    uint32_t byteRate = 0;
    uint16_t blockAlign = 0;
    uint16_t bitsPerSample = 0;
    uint32_t riffSize = 0;
    std::vector<int16_t> samples;  // interleaved

    // Counts whole frames and guards against a zero channel count or rate. For example, 44100
    // samples in 2 channels are 22050 frames, which at 22050 Hz is 1.0 seconds.
    std::size_t Frames() const { return channels ? samples.size() / channels : 0; }
    double Seconds() const { return sampleRate ? static_cast<double>(Frames()) / sampleRate : 0.0; }
};

// Assembles a little-endian value. The top byte is widened to uint32_t before the 24-bit shift, so
// a byte above 0x7F does not shift into the sign of an int.
inline uint32_t Le32(const std::vector<uint8_t>& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
inline uint16_t Le16(const std::vector<uint8_t>& b, std::size_t at) {
    return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}

// Walks the chunks from offset 12, keeps the format and stops at the first data chunk. A chunk
// whose stated size passes the end is an error here, where DecodeWav would read up to the end
// instead.
inline WaveFile ReadWave(const std::vector<uint8_t>& bytes) {
    WaveFile wave;
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        wave.problem = "no RIFF/WAVE header";
        return wave;
    }
    // Recorded but not checked, so a test can compare it with the real length.
    wave.riffSize = Le32(bytes, 4);
    bool haveFormat = false;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::string id(reinterpret_cast<const char*>(bytes.data() + at), 4);
        const uint32_t size = Le32(bytes, at + 4);
        const std::size_t body = at + 8;
        if (body + size > bytes.size()) {
            wave.problem = "chunk " + id + " runs past the end";
            return wave;
        }
        if (id == "fmt ") {
            wave.format = Le16(bytes, body);
            wave.channels = Le16(bytes, body + 2);
            wave.sampleRate = Le32(bytes, body + 4);
            wave.byteRate = Le32(bytes, body + 8);
            wave.blockAlign = Le16(bytes, body + 12);
            wave.bitsPerSample = Le16(bytes, body + 14);
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat || wave.bitsPerSample != 16) {
                wave.problem = "data without a 16-bit format";
                return wave;
            }
            // size / 2 samples, so an odd trailing byte is not read.
            wave.samples.resize(size / 2);
            for (std::size_t i = 0; i < wave.samples.size(); ++i)
                wave.samples[i] = static_cast<int16_t>(Le16(bytes, body + 2 * i));
            wave.valid = true;
            return wave;
        }
        // Skips the body plus a pad byte after an odd size. For example, a 5-byte chunk at 12 puts
        // the next header at 12 + 8 + 5 + 1 = 26.
        at = body + size + (size & 1u);
    }
    // Reached when no whole 8-byte chunk header is left.
    wave.problem = "no data chunk";
    return wave;
}

}  // namespace k3::assets::testing
