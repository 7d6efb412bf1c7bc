/*
 * Checks the wave encoder, the decoder and the file writer. Test waves come from EncodeWav in its
 * 44-byte layout, and the tests edit that layout at fixed offsets. Decoding must accept loose but
 * common headers, and it must refuse damaged files with an error.
 */
#include "assets/sound/wav_io.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "assets/sound/synth.h"
#include "shared/testing/temp_folder.h"
#include "assets/sound/tests/wave_reader.h"

namespace k3::assets {

using k3::test_support::TempFolder;
namespace {

TEST(EncodeWavTest, RoundsAndLimitsSamplesInsteadOfWrappingThem) {
    StereoBuffer sound(4);
    sound.left = {0.5f, 1.5f, -1.5f, 0.0f};
    sound.right = {-0.5f, 1.0f, -1.0f, 1e-6f};
    const testing::WaveFile wave = testing::ReadWave(EncodeWav(sound));
    ASSERT_TRUE(wave.valid) << wave.problem;
    // Samples are interleaved left then right. Values beyond ±1 clamp to ±32767, -1.0 also gives
    // -32767, and 1e-6 rounds to 0.
    EXPECT_EQ(wave.samples,
              (std::vector<int16_t>{16384, -16384, 32767, 32767, -32767, -32767, 0, 0}));
}

std::vector<uint8_t> SmallWave() {
    StereoBuffer sound(100);
    for (std::size_t i = 0; i < 100; ++i)
        sound.left[i] = sound.right[i] = 0.01f * static_cast<float>(i % 7);
    return EncodeWav(sound);
}

TEST(DecodeWavTest, ReadsAStreamingHeaderWhoseSizesRunPastTheEnd) {
    std::vector<uint8_t> bytes = SmallWave();
    // Offsets 4 and 40 hold the RIFF and data sizes. Both are set past the end, and only the 100
    // frames present may be read.
    for (std::size_t at : {4u, 40u}) {  // RIFF size and data size as a streaming writer leaves them
        bytes[at] = 0x00;
        bytes[at + 1] = 0xF0;
        bytes[at + 2] = 0xFF;
        bytes[at + 3] = 0x7F;
    }
    std::string error;
    const auto audio = DecodeWav(bytes, &error);
    ASSERT_TRUE(audio) << error;
    EXPECT_EQ(audio->channels, 2);
    EXPECT_EQ(audio->sampleRate, 22050);
    EXPECT_EQ(audio->Frames(), 100u);
}

TEST(DecodeWavTest, SkipsUnknownChunksOfOddLength) {
    std::vector<uint8_t> bytes = SmallWave();
    const std::vector<uint8_t> list = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    // Offset 36 is where the data chunk starts, so LIST sits between fmt and data. Its odd size of
    // 3 is followed by one pad byte, since RIFF chunks are padded to even length.
    bytes.insert(bytes.begin() + 36, list.begin(), list.end());
    std::string error;
    const auto audio = DecodeWav(bytes, &error);
    ASSERT_TRUE(audio) << error;
    EXPECT_EQ(audio->Frames(), 100u);
}

TEST(DecodeWavTest, DamagedFilesAreRefusedWithoutCrashing) {
    const std::vector<uint8_t> good = SmallWave();
    for (std::size_t length = 0; length < 44; ++length) {
        std::string error;
        EXPECT_FALSE(DecodeWav(std::vector<uint8_t>(good.begin(), good.begin() + length), &error))
            << length;
        EXPECT_FALSE(error.empty());
    }
    std::vector<uint8_t> eightBit = good;
    // Offset 34 is the fmt chunk's bits per sample.
    eightBit[34] = 8;
    std::string error;
    EXPECT_FALSE(DecodeWav(eightBit, &error));
    EXPECT_EQ(error, "not 16-bit PCM");

    NoiseSource random(7);
    // A fixed seed gives the same 200 damaged files on every run, and a null error pointer must be
    // accepted. If a damaged file still decodes, its samples must fit within the file's bytes at
    // two bytes each.
    for (int round = 0; round < 200; ++round) {
        std::vector<uint8_t> bytes = good;
        for (int flips = 0; flips < 6; ++flips)
            bytes[random.Next() % bytes.size()] = static_cast<uint8_t>(random.Next());
        const auto audio = DecodeWav(bytes, nullptr);
        if (audio) {
            EXPECT_LE(audio->samples.size() * 2, bytes.size());
        }
    }
}

TEST(WriteFileBytesTest, ReplacesTheFileWholeAndLeavesNoTemporaryFile) {
    TempFolder folder;
    const auto path = folder.path() / "a.wav";
    // The second, shorter write must leave only its 2 bytes. A write into a missing folder fails,
    // and a.wav is then the folder's only entry.
    ASSERT_TRUE(WriteFileBytes(path, {1, 2, 3}));
    ASSERT_TRUE(WriteFileBytes(path, {4, 5}));
    EXPECT_EQ(ReadFileBytes(path), (std::vector<uint8_t>{4, 5}));
    EXPECT_FALSE(WriteFileBytes(folder.path() / "missing" / "b.wav", {1}));
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path()))
        ++entries;
    EXPECT_EQ(entries, 1u);
}

}  // namespace
}  // namespace k3::assets
