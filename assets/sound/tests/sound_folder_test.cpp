// The generated sound folder as the game reads it: every file present, in the mixer's
// format, of a sensible length and level, and the music parseable and of the right
// length. The files are checked with readers of the tests' own.
#include "assets/sound/sound_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>

#include "assets/sound/tests/midi_reader.h"
#include "shared/testing/temp_folder.h"
#include "assets/sound/tests/wave_reader.h"

namespace k3::assets {
namespace {

using testing::MidiSong;
using testing::ReadMidi;
using testing::ReadWave;
using test_support::TempFolder;
using testing::WaveFile;

// The extra parentheses stop the vector construction from being parsed as a function declaration.
std::vector<uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), {});
}

// Numbers are padded to two digits, so 7 gives sound07.wav.
std::string WaveName(int number) {
    char name[16];
    std::snprintf(name, sizeof name, "sound%02d.wav", number);
    return name;
}

// Generates the folder once for the whole suite, because generation runs the speech synthesiser,
// and every test reads that one folder. SetUp fails each test with the generation error instead of
// letting it read missing files.
class SoundFolderTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        folder_ = std::make_unique<TempFolder>();
        std::ostringstream log;
        // K3_ESPEAK_NG names the synthesiser program; the failure test below passes a missing path
        // in its place. The log is not examined.
        generated_ = GenerateSoundFolder(folder_->path(), K3_ESPEAK_NG, log, &error_);
    }
    static void TearDownTestSuite() { folder_.reset(); }

    void SetUp() override { ASSERT_TRUE(generated_) << error_; }

    static WaveFile Wave(int number) {
        return ReadWave(ReadBytes(folder_->path() / WaveName(number)));
    }
    static MidiSong Midi(const std::string& name) {
        return ReadMidi(ReadBytes(folder_->path() / name));
    }

    static std::unique_ptr<TempFolder> folder_;
    static bool generated_;
    static std::string error_;
};

// These static members outlive each test. The folder is deleted when TearDownTestSuite resets the
// pointer.
std::unique_ptr<TempFolder> SoundFolderTest::folder_;
bool SoundFolderTest::generated_ = false;
std::string SoundFolderTest::error_;

TEST_F(SoundFolderTest, WritesEveryFileTheGameLoadsAndNothingElse) {
    std::vector<std::string> expected;
    for (int n = 1; n <= 22; ++n) expected.push_back(WaveName(n));
    for (int n = 1; n <= 10; ++n) {
        char game[16], xmas[16];
        std::snprintf(game, sizeof game, "game%02d.mid", n);
        std::snprintf(xmas, sizeof xmas, "xmas%02d.mid", n);
        expected.push_back(game);
        expected.push_back(xmas);
    }
    for (int n : {14, 15, 16, 17}) expected.push_back("en/" + WaveName(n));
    std::vector<std::string> found;
    // Paths are made relative and both lists are sorted, so the order of the directory walk does
    // not matter.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_->path()))
        if (entry.is_regular_file())
            found.push_back(entry.path().lexically_relative(folder_->path()).string());
    std::sort(expected.begin(), expected.end());
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, expected);
}

// Holds the length bounds in seconds for one wave number. The voice flag marks synthesised speech,
// which gets the mono check.
struct WaveExpectation {
    int number;
    double minSeconds;
    double maxSeconds;
    bool voice;
};

// Interface sounds are short, events of play up to a few seconds, the voice lines a
// sentence long, the menu loop several bars.
const WaveExpectation kWaves[] = {
    {1, 0.4, 2.5, false},  {2, 0.6, 2.0, false},   {3, 0.03, 0.4, false},  {4, 0.08, 0.5, false},
    {5, 0.2, 1.0, false},  {6, 0.3, 1.2, false},   {7, 1.0, 3.5, false},   {8, 1.0, 3.0, false},
    {9, 0.3, 1.2, false},  {10, 1.5, 4.0, false},  {11, 4.0, 20.0, false}, {12, 0.08, 0.6, false},
    {13, 0.6, 2.5, false}, {14, 0.8, 6.0, true},   {15, 0.8, 6.0, true},   {16, 0.8, 6.0, true},
    {17, 2.0, 10.0, true}, {18, 0.02, 0.3, false}, {19, 1.0, 3.5, false},  {20, 1.5, 4.0, false},
    {21, 0.1, 0.7, false}, {22, 0.2, 0.8, false},
};

TEST_F(SoundFolderTest, EveryWaveHasTheMixerFormatASensibleLengthAndLevel) {
    for (const WaveExpectation& expected : kWaves) {
        SCOPED_TRACE(WaveName(expected.number));
        const std::vector<uint8_t> bytes = ReadBytes(folder_->path() / WaveName(expected.number));
        const WaveFile wave = ReadWave(bytes);
        ASSERT_TRUE(wave.valid) << wave.problem;
        // Format 1 is uncompressed PCM. 16-bit stereo makes a 4-byte block per frame, so the byte
        // rate is 22050 * 4 = 88200. The RIFF size counts everything after its own 8-byte id and
        // size.
        EXPECT_EQ(wave.format, 1);
        EXPECT_EQ(wave.channels, 2);
        EXPECT_EQ(wave.sampleRate, 22050u);
        EXPECT_EQ(wave.bitsPerSample, 16);
        EXPECT_EQ(wave.blockAlign, 4);
        EXPECT_EQ(wave.byteRate, 22050u * 4);
        EXPECT_EQ(wave.riffSize, bytes.size() - 8);
        EXPECT_GE(wave.Seconds(), expected.minSeconds);
        EXPECT_LE(wave.Seconds(), expected.maxSeconds);

        double sumSquares = 0.0;
        int peak = 0;
        for (int16_t sample : wave.samples) {
            sumSquares += static_cast<double>(sample) * sample;
            peak = std::max(peak, std::abs(static_cast<int>(sample)));
        }
        // Levels are measured against a full scale of 32768. The RMS must exceed 2%, and the peak
        // must lie between 30% and 95%, about 9830 and 31130.
        const double rms = std::sqrt(sumSquares / wave.samples.size()) / 32768.0;
        EXPECT_GT(rms, 0.02) << "too quiet";
        EXPECT_GT(peak, 0.3 * 32768) << "too quiet";
        EXPECT_LT(peak, 0.95 * 32768) << "too close to clipping";

        // Wave 11 is the menu loop, whose join is tested separately. Samples are interleaved left
        // then right, so the first two and last two entries are the first and last frames. 600 is
        // under 2% of full scale.
        if (expected.number != 11) {
            // One-shots start and end at rest, so they neither click on nor off.
            for (std::size_t channel = 0; channel < 2; ++channel) {
                EXPECT_LT(std::abs(wave.samples[channel]), 600);
                EXPECT_LT(std::abs(wave.samples[wave.samples.size() - 2 + channel]), 600);
            }
        }
        if (expected.voice) {
            // The synthesiser's mono speech, the same on both sides.
            for (std::size_t i = 0; i + 1 < wave.samples.size(); i += 2)
                ASSERT_EQ(wave.samples[i], wave.samples[i + 1]) << "frame " << i / 2;
        }
    }
}

TEST_F(SoundFolderTest, EnglishVoiceLinesAreSpeechOfTheirOwnInTheMixerFormat) {
    for (int number : {14, 15, 16, 17}) {
        SCOPED_TRACE(number);
        const std::vector<uint8_t> english = ReadBytes(folder_->path() / "en" / WaveName(number));
        const WaveFile wave = ReadWave(english);
        ASSERT_TRUE(wave.valid) << wave.problem;
        EXPECT_EQ(wave.channels, 2);
        EXPECT_EQ(wave.sampleRate, 22050u);
        EXPECT_GE(wave.Seconds(), 0.8);
        EXPECT_LE(wave.Seconds(), 10.0);
        EXPECT_NE(english, ReadBytes(folder_->path() / WaveName(number)));
    }
}

TEST_F(SoundFolderTest, MenuLoopJoinsItsEndToItsStartWithoutAStep) {
    const WaveFile wave = Wave(11);
    ASSERT_TRUE(wave.valid) << wave.problem;
    const long frames = static_cast<long>(wave.Frames());
    for (int channel = 0; channel < 2; ++channel) {
        SCOPED_TRACE(channel == 0 ? "left" : "right");
        auto at = [&](long frame) {
            // C++ % keeps the dividend's sign, so adding frames again maps -1 to the last frame.
            // This lets step(0), bend(0) and bend(1) straddle the join.
            const long wrapped = (frame % frames + frames) % frames;
            return static_cast<double>(
                wave.samples[static_cast<std::size_t>(2 * wrapped + channel)]);
        };
        // The join is measured like every other place in the file: by the step between
        // neighbouring samples and by the change of that step (the second difference,
        // which shows a kink even where the step itself is small).
        auto step = [&](long frame) { return at(frame) - at(frame - 1); };
        auto bend = [&](long frame) { return step(frame) - step(frame - 1); };
        double stepSquares = 0.0;
        double bendSquares = 0.0;
        // From frame 2 onward no step or bend reaches across the join, so these root mean squares
        // describe the sound itself. The join passes if it stays within three times them.
        for (long i = 2; i < frames; ++i) {
            stepSquares += step(i) * step(i);
            bendSquares += bend(i) * bend(i);
        }
        const double typicalStep = std::sqrt(stepSquares / (frames - 2));
        const double typicalBend = std::sqrt(bendSquares / (frames - 2));
        EXPECT_LE(std::abs(step(0)), 3.0 * typicalStep) << "typical step " << typicalStep;
        EXPECT_LE(std::abs(bend(0)), 3.0 * typicalBend) << "typical bend " << typicalBend;
        EXPECT_LE(std::abs(bend(1)), 3.0 * typicalBend) << "typical bend " << typicalBend;

        // And no gap of silence at the join: both ends keep sounding.
        auto rms = [&](long from, long count) {
            double sum = 0.0;
            for (long i = from; i < from + count; ++i) sum += at(i) * at(i);
            return std::sqrt(sum / count) / 32768.0;
        };
        // 2205 frames are a tenth of a second at 22050 Hz. An RMS above 1% at each end shows that
        // the loop does not fade to silence at the join.
        const long tenth = 2205;
        EXPECT_GT(rms(0, tenth), 0.01);
        EXPECT_GT(rms(frames - tenth, tenth), 0.01);
    }
}

// Returns the 20 track names, game01.mid to game10.mid and then xmas01.mid to xmas10.mid.
std::vector<std::string> MidiNames() {
    std::vector<std::string> names;
    for (const char* prefix : {"game", "xmas"}) {
        for (int n = 1; n <= 10; ++n) {
            char name[16];
            std::snprintf(name, sizeof name, "%s%02d.mid", prefix, n);
            names.push_back(name);
        }
    }
    return names;
}

TEST_F(SoundFolderTest, EveryTrackIsAWellFormedFormatOneFileOfOneToThreeMinutes) {
    for (const std::string& name : MidiNames()) {
        SCOPED_TRACE(name);
        const MidiSong song = Midi(name);
        ASSERT_TRUE(song.valid) << song.problem;
        EXPECT_EQ(song.format, 1);
        ASSERT_GE(song.tracks.size(), 5u) << "tempo, melody, chords, bass and drums";
        ASSERT_FALSE(song.tempoChanges.empty());
        EXPECT_EQ(song.tempoChanges.front().first, 0u) << "tempo set at the start";
        EXPECT_TRUE(song.tracks.front().channelsUsed.empty()) << "the first track holds only tempo";

        // Seconds are reckoned through the tempo changes up to the last tick.
        const double seconds = song.SecondsAt(song.lastTick);
        EXPECT_GE(seconds, 60.0);
        EXPECT_LE(seconds, 180.0);

        std::size_t notes = 0;
        for (const auto& track : song.tracks) {
            SCOPED_TRACE(track.name);
            // Every note-on needs a matching release, and no release may come without one.
            EXPECT_EQ(track.notesLeftSounding, 0) << "a note is never released";
            EXPECT_EQ(track.unmatchedReleases, 0);
            notes += track.notes.size();
        }
        EXPECT_GT(notes, 300u);
    }
}

TEST_F(SoundFolderTest, DrumsPlayOnChannelTenAndNothingElseDoes) {
    for (const std::string& name : MidiNames()) {
        SCOPED_TRACE(name);
        const MidiSong song = Midi(name);
        ASSERT_TRUE(song.valid) << song.problem;
        int drumNotes = 0;
        for (const auto& track : song.tracks) {
            // Channels are zero-based here, so 9 is MIDI channel 10, the General MIDI percussion
            // channel. Drums must use only that channel, and no other track may use it.
            const bool usesChannelTen =
                std::find(track.channelsUsed.begin(), track.channelsUsed.end(), 9) !=
                track.channelsUsed.end();
            if (track.name == "Drums") {
                EXPECT_EQ(track.channelsUsed, std::vector<int>{9});
                drumNotes += static_cast<int>(track.notes.size());
            } else {
                EXPECT_FALSE(usesChannelTen) << track.name << " plays on the drum channel";
            }
        }
        EXPECT_GT(drumNotes, 50);
    }
}

TEST_F(SoundFolderTest, MelodyAndBassCarryTheTrack) {
    for (const std::string& name : MidiNames()) {
        SCOPED_TRACE(name);
        const MidiSong song = Midi(name);
        ASSERT_TRUE(song.valid) << song.problem;
        // Returns the notes of the first track with that name, or null if no track has it.
        auto notesOf = [&](const std::string& part) -> const std::vector<testing::MidiNote>* {
            for (const auto& track : song.tracks)
                if (track.name == part) return &track.notes;
            return nullptr;
        };
        for (const char* part : {"Melody", "Chords", "Bass"}) {
            const auto* notes = notesOf(part);
            ASSERT_NE(notes, nullptr) << part;
            EXPECT_GT(notes->size(), 40u) << part;
        }
        // The melody stays a single line: no two of its notes overlap.
        std::vector<testing::MidiNote> melody = *notesOf("Melody");
        std::sort(melody.begin(), melody.end(),
                  [](const auto& a, const auto& b) { return a.start < b.start; });
        for (std::size_t i = 1; i < melody.size(); ++i)
            EXPECT_LE(melody[i - 1].end, melody[i].start) << "at tick " << melody[i].start;
    }
}

// Generates a second folder from scratch and compares every file byte for byte, so generation must
// give the same output on every run.
TEST_F(SoundFolderTest, GeneratingAgainWritesTheSameBytes) {
    TempFolder again;
    std::ostringstream log;
    std::string error;
    ASSERT_TRUE(GenerateSoundFolder(again.path(), K3_ESPEAK_NG, log, &error)) << error;
    for (const std::string& name : SoundFolderFileNames()) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ReadBytes(folder_->path() / name), ReadBytes(again.path() / name));
    }
}

// Runs without the shared fixture. The call must return false, and its error must mention a voice
// line.
TEST(SoundFolderFailure, MissingSpeechSynthesiserIsReportedNotCrashed) {
    TempFolder folder;
    std::ostringstream log;
    std::string error;
    EXPECT_FALSE(GenerateSoundFolder(folder.path(), "/nonexistent/espeak-ng", log, &error));
    EXPECT_NE(error.find("voice line"), std::string::npos) << error;
}

}  // namespace
}  // namespace k3::assets
