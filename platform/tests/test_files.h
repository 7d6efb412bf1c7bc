// A scratch folder per test, removed afterwards.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace k3::platform::testing {

// Gives each test its own folder under the system temp directory. The name combines the process id
// with the suite and test names, so concurrent test processes and tests do not share files.
class ScratchDir {
  public:
    ScratchDir() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Parameterised test names contain '/', which would otherwise create nested folders.
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        for (char& ch : name)
            if (ch == '/') ch = '_';
        path_ = std::filesystem::temp_directory_path() /
                ("k3platform_" + std::to_string(::getpid()) + "_" + name);
        // Removes anything left under the same name by an earlier run before creating the folder.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchDir() {
        std::error_code ec;
        // The error_code form keeps a failed cleanup from throwing out of the destructor.
        std::filesystem::remove_all(path_, ec);
    }
    // Full path, as a string, of an entry inside the folder.
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

inline void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    // Creates missing parent folders first, so tests can write into sub-folders directly.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// Both helpers write little-endian, as the RIFF header needs; the vector must already be long
// enough.
inline void Put16(std::vector<std::uint8_t>& b, std::size_t at, unsigned v) {
    b[at] = static_cast<std::uint8_t>(v);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}
inline void Put32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// A 16-bit PCM stereo wave file of `ms` milliseconds of silence at 22050 Hz.
inline std::vector<std::uint8_t> SilentWave(int ms, int rate = 22050) {
    // Four bytes per frame (2 channels of 2 bytes each): 1000 ms at 22050 Hz gives 88200 data
    // bytes.
    const std::uint32_t data = static_cast<std::uint32_t>(rate) * 4 * ms / 1000;
    // A 44-byte header followed by zeroed samples, which are silence in 16-bit PCM.
    std::vector<std::uint8_t> b(44 + data, 0);
    std::copy_n("RIFF", 4, b.begin());
    // The RIFF size excludes the first 8 bytes: 36 header bytes plus the data.
    Put32(b, 4, 36 + data);
    std::copy_n("WAVEfmt ", 8, b.begin() + 8);
    // fmt chunk size 16, format 1 (PCM), 2 channels.
    Put32(b, 16, 16);
    Put16(b, 20, 1);
    Put16(b, 22, 2);
    Put32(b, 24, static_cast<std::uint32_t>(rate));
    // Byte rate is rate * 4, block alignment 4 bytes and sample width 16 bits.
    Put32(b, 28, static_cast<std::uint32_t>(rate) * 4);
    Put16(b, 32, 4);
    Put16(b, 34, 16);
    std::copy_n("data", 4, b.begin() + 36);
    Put32(b, 40, data);
    return b;
}

// A format-0 MIDI file with one note of `note_ms` milliseconds (120 bpm,
// 480 ticks per quarter note: 1 ms is 0.96 ticks).
inline std::vector<std::uint8_t> OneNoteMidi(int note_ms) {
    // At 120 bpm a quarter note lasts 500 ms and holds 480 ticks, so 1000 ms gives 960 ticks.
    const unsigned ticks = static_cast<unsigned>(note_ms * 96 / 100);
    std::vector<std::uint8_t> track = {0x00, 0x90, 60, 100};  // note on
    // Variable-length delta time.
    std::vector<std::uint8_t> vlq;
    unsigned v = ticks;
    // Builds the variable-length quantity from the lowest 7 bits upward, and every byte but the
    // last has 0x80 set: 960 becomes 0x87 0x40.
    vlq.insert(vlq.begin(), static_cast<std::uint8_t>(v & 0x7F));
    while (v >>= 7) vlq.insert(vlq.begin(), static_cast<std::uint8_t>(0x80 | (v & 0x7F)));
    track.insert(track.end(), vlq.begin(), vlq.end());
    track.insert(track.end(), {0x80, 60, 0, 0x00, 0xFF, 0x2F, 0x00});  // note off, end
    // Header chunk of length 6 with format 0, one track and 0x01E0 = 480 ticks per quarter note,
    // followed by the track header, whose length stays zero until set below.
    std::vector<std::uint8_t> b = {'M', 'T',  'h',  'd', 0,   0,   0,   6, 0, 0, 0,
                                   1,   0x01, 0xE0, 'M', 'T', 'r', 'k', 0, 0, 0, 0};
    const std::size_t len = track.size();
    // The track length is written big-endian, as MIDI requires.
    b[18] = static_cast<std::uint8_t>(len >> 24);
    b[19] = static_cast<std::uint8_t>(len >> 16);
    b[20] = static_cast<std::uint8_t>(len >> 8);
    b[21] = static_cast<std::uint8_t>(len);
    b.insert(b.end(), track.begin(), track.end());
    return b;
}

}  // namespace k3::platform::testing
