/*
 * Writes the game's sounds as 16-bit stereo PCM wave bytes, reads 16-bit PCM wave bytes back as
 * floats, and reads and writes whole files. EncodeWav always emits a 44-byte header followed by
 * interleaved left/right samples. DecodeWav walks the RIFF chunks, requires the format chunk
 * before the data chunk and returns at the first data chunk. The little-endian helpers in the
 * anonymous namespace serve both directions.
 */
#include "assets/sound/wav_io.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <system_error>

namespace k3::assets {
namespace {

// Low byte first; only the low 16 bits of value are written. PutU32 writes the low half and then
// the high half, so 0x12345678 becomes 78 56 34 12.
void PutU16(std::vector<uint8_t>& out, uint32_t value) {
    out.push_back(static_cast<uint8_t>(value & 0xFF));
    out.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
}

void PutU32(std::vector<uint8_t>& out, uint32_t value) {
    PutU16(out, value & 0xFFFF);
    PutU16(out, value >> 16);
}

// Copies exactly four characters and no terminator.
void PutTag(std::vector<uint8_t>& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}

int16_t ToPcm16(float value) {
    const double scaled = std::round(static_cast<double>(value) * 32767.0);
    return static_cast<int16_t>(std::clamp(scaled, -32767.0, 32767.0));
}

uint32_t GetU32(const std::vector<uint8_t>& bytes, std::size_t at) {
    return static_cast<uint32_t>(bytes[at]) | (static_cast<uint32_t>(bytes[at + 1]) << 8) |
           (static_cast<uint32_t>(bytes[at + 2]) << 16) |
           (static_cast<uint32_t>(bytes[at + 3]) << 24);
}

uint16_t GetU16(const std::vector<uint8_t>& bytes, std::size_t at) {
    return static_cast<uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

// The caller must ensure at + 4 <= size; DecodeWav checks for 12 bytes first and for at + 8 <=
// size in its loop.
bool TagAt(const std::vector<uint8_t>& bytes, std::size_t at, const char* tag) {
    return std::equal(tag, tag + 4, bytes.begin() + static_cast<std::ptrdiff_t>(at));
}

}  // namespace

std::vector<uint8_t> EncodeWav(const StereoBuffer& sound) {
    constexpr uint32_t kChannels = 2;
    constexpr uint32_t kBytesPerSample = 2;
    // For example, 22050 frames give 22050 * 2 * 2 = 88200 data bytes.
    const auto dataBytes = static_cast<uint32_t>(sound.Frames() * kChannels * kBytesPerSample);

    std::vector<uint8_t> out;
    // 44 = 12 for the RIFF header + 8 for the fmt header + 16 for the fmt body + 8 for the data
    // header.
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size counts everything after this field: 4 for "WAVE" + 24 for fmt + 8 for the data
    // header, plus the data.
    PutU32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, 1);  // PCM
    PutU16(out, kChannels);
    PutU32(out, kSampleRate);
    // The byte rate; at 22050 Hz stereo 16-bit this is 88200.
    PutU32(out, kSampleRate * kChannels * kBytesPerSample);
    PutU16(out, kChannels * kBytesPerSample);
    PutU16(out, 8 * kBytesPerSample);
    PutTag(out, "data");
    PutU32(out, dataBytes);
    // For each frame the left sample is written before the right one.
    for (std::size_t i = 0; i < sound.Frames(); ++i) {
        PutU16(out, static_cast<uint16_t>(ToPcm16(sound.left[i])));
        PutU16(out, static_cast<uint16_t>(ToPcm16(sound.right[i])));
    }
    return out;
}

std::optional<PcmAudio> DecodeWav(const std::vector<uint8_t>& bytes, std::string* error) {
    // The reason is stored only when error is non-null.
    auto fail = [error](const char* why) -> std::optional<PcmAudio> {
        if (error) *error = why;
        return std::nullopt;
    };
    if (bytes.size() < 12 || !TagAt(bytes, 0, "RIFF") || !TagAt(bytes, 8, "WAVE"))
        return fail("not a RIFF/WAVE file");

    PcmAudio audio;
    bool haveFormat = false;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const uint32_t chunkSize = GetU32(bytes, at + 4);
        const std::size_t body = at + 8;
        // The loop condition guarantees body <= size, so this cannot underflow; it may be smaller
        // than chunkSize.
        const std::size_t available = bytes.size() - body;
        if (TagAt(bytes, at, "fmt ")) {
            // The fields are read only once both the stated size and the bytes left reach 16.
            if (chunkSize < 16 || available < 16) return fail("format chunk too short");
            const uint16_t format = GetU16(bytes, body);
            audio.channels = GetU16(bytes, body + 2);
            audio.sampleRate = static_cast<int>(GetU32(bytes, body + 4));
            const uint16_t bits = GetU16(bytes, body + 14);
            if (format != 1 || bits != 16) return fail("not 16-bit PCM");
            // Requiring at least one channel also keeps frameBytes non-zero for the modulo below.
            if (audio.channels < 1 || audio.channels > 8 || audio.sampleRate < 1000 ||
                audio.sampleRate > 384000)
                return fail("implausible channel count or sample rate");
            haveFormat = true;
        } else if (TagAt(bytes, at, "data")) {
            if (!haveFormat) return fail("data chunk before format chunk");
            const std::size_t frameBytes = 2u * static_cast<std::size_t>(audio.channels);
            // Clamps the size to what is present, then drops any partial frame. For example,
            // stereo with 10 bytes left and a huge stated size keeps 10 - 10 % 4 = 8 bytes, which
            // is 4 samples.
            std::size_t size = std::min<std::size_t>(chunkSize, available);
            size -= size % frameBytes;
            audio.samples.resize(size / 2);
            for (std::size_t i = 0; i < audio.samples.size(); ++i) {
                const auto raw = static_cast<int16_t>(GetU16(bytes, body + 2 * i));
                // Dividing by 32768 maps -32768 to exactly -1.0 and 32767 to just under 1.0.
                audio.samples[i] = static_cast<float>(raw / 32768.0);
            }
            return audio;
        }
        // Chunks are padded to an even size.
        const std::size_t next = body + static_cast<std::size_t>(chunkSize) + (chunkSize & 1u);
        // Ends the walk when the next header would not start after this one or would lie past the
        // end.
        if (next <= at || next > bytes.size()) break;
        at = next;
    }
    // The message depends on whether a format chunk was seen.
    return fail(haveFormat ? "no data chunk" : "no format chunk");
}

bool WriteFileBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    // Written beside the target and renamed into place, so an interrupted build never
    // leaves a truncated file that a later build would take as up to date.
    std::filesystem::path temporary = path;
    temporary += ".part";
    {
        // trunc discards whatever an earlier interrupted write left in the ".part" file.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        // The stream closes at the end of this block, before the rename.
        if (!out.flush()) return false;
    }
    std::error_code ec;
    // The rename replaces any existing file at path.
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        // The error from removing the temporary file is ignored; the failure is already reported
        // by returning false.
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

std::optional<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // The extra parentheses keep this a variable definition rather than a function declaration; it
    // reads to the end of the file.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    // Only bad() counts as failure, because reading to the end sets eofbit.
    if (in.bad()) return std::nullopt;
    return bytes;
}

}  // namespace k3::assets
