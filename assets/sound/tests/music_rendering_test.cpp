// The music's Ogg Vorbis renderings: the encoder keeps length, pitch and the stereo
// picture, the rendering follows the MIDI file's timing and is the same on every run,
// damaged inputs are refused with a reason, and every generated track keeps the
// character of the live synthesiser's rendering of its MIDI file.
#include "assets/sound/music_rendering.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>

#include "assets/sound/game_tracks.h"
#include "assets/sound/midi_file.h"
#include "assets/sound/band_energies.h"
#include "shared/testing/temp_folder.h"

namespace k3::assets {
namespace {

std::vector<uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), {});
}

void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

// A tone of `hz` on the left at `left` and on the right at `right` amplitude.
StereoSamples Tone(double hz, float left, float right, double seconds) {
    StereoSamples s;
    s.sampleRate = 22050;
    const auto frames = static_cast<std::size_t>(seconds * s.sampleRate);
    for (std::size_t i = 0; i < frames; ++i) {
        const auto v =
            static_cast<float>(std::sin(2 * M_PI * hz * static_cast<double>(i) / s.sampleRate));
        s.interleaved.push_back(left * v);
        s.interleaved.push_back(right * v);
    }
    return s;
}

double ChannelEnergy(const StereoSamples& s, int channel) {
    double e = 0;
    for (std::size_t i = static_cast<std::size_t>(channel); i < s.interleaved.size(); i += 2)
        e += static_cast<double>(s.interleaved[i]) * s.interleaved[i];
    return e;
}

// One piano note on the first beat, the track ending after `quarters` beats at 120 bpm.
std::vector<uint8_t> ShortMidi(int quarters) {
    MidiTrack tempo;
    tempo.Tempo(0, 120);
    MidiTrack part;
    part.ProgramChange(0, 0, 0);
    part.Note(0, 480, 0, 60, 100);
    part.SetEnd(static_cast<uint32_t>(480 * quarters));
    return MidiFileBytes({tempo, part}, 480);
}

std::vector<uint8_t> Prefix(std::vector<uint8_t> bytes, std::size_t n) {
    bytes.resize(n);
    return bytes;
}

TEST(OggVorbis, KeepsLengthPitchAndStereoPicture) {
    struct Case {
        double hz;
        float left, right;
        double seconds;
    };
    const Case cases[] = {
        {220, 0.5f, 0.5f, 1.0},
        {1000, 0.6f, 0.1f, 0.75},
        {3000, 0.05f, 0.4f, 1.3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hz);
        const StereoSamples tone = Tone(c.hz, c.left, c.right, c.seconds);
        std::string error;
        const auto bytes = EncodeOggVorbis(tone, kMusicQuality, 7, "tone", &error);
        ASSERT_TRUE(bytes) << error;
        const auto decoded = DecodeOggVorbis(*bytes, &error);
        ASSERT_TRUE(decoded) << error;
        EXPECT_EQ(decoded->sampleRate, tone.sampleRate);
        EXPECT_EQ(decoded->Frames(), tone.Frames());
        EXPECT_NEAR(MeasureSpectrum(*decoded).centroidHz / c.hz, 1.0, 0.05);
        const double wanted = 20 * std::log10(c.left / c.right);
        const double got = 10 * std::log10(ChannelEnergy(*decoded, 0) / ChannelEnergy(*decoded, 1));
        // Within what the encoder's lossy stereo coupling moves; swapped or mixed
        // channels lie tens of dB off.
        EXPECT_NEAR(got, wanted, 1.5);
    }
}

TEST(OggVorbis, RefusesWhatItCannotReadOrWrite) {
    std::string error;
    const std::vector<std::vector<uint8_t>> damaged = {
        {}, std::vector<uint8_t>(200, 0x4f), {'O', 'g', 'g', 'S', 0, 2, 0, 0}};
    for (const auto& bytes : damaged) {
        error.clear();
        EXPECT_FALSE(DecodeOggVorbis(bytes, &error));
        EXPECT_FALSE(error.empty());
    }
    StereoSamples odd = Tone(440, 0.5f, 0.5f, 0.1);
    odd.sampleRate = 1;
    error.clear();
    EXPECT_FALSE(EncodeOggVorbis(odd, kMusicQuality, 1, "odd", &error));
    EXPECT_FALSE(error.empty());
}

TEST(MusicRendering, EndsWithTheLastEventOfTheTrack) {
    for (int quarters : {2, 5, 9}) {
        SCOPED_TRACE(quarters);
        std::string error;
        const auto audio = RenderMidi(ShortMidi(quarters), kGameSoundFont, {}, &error);
        ASSERT_TRUE(audio) << error;
        EXPECT_NEAR(audio->Seconds(), quarters * 0.5, 0.02);
        EXPECT_GT(ChannelEnergy(*audio, 0), 0.0);
    }
}

TEST(MusicRendering, RefusesDamagedTracksAndMissingSoundFonts) {
    struct Case {
        const char* what;
        std::vector<uint8_t> midi;
        std::string soundFont;
    };
    const Case cases[] = {
        {"not a MIDI file", std::vector<uint8_t>(100, 0x21), kGameSoundFont},
        {"empty", {}, kGameSoundFont},
        {"cut off after the header", Prefix(ShortMidi(2), 22), kGameSoundFont},
        {"no sound font", ShortMidi(2), "/nonexistent/font.sf2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_FALSE(RenderMidi(c.midi, c.soundFont, {}, &error));
        EXPECT_FALSE(error.empty());
    }
}

// Two runs (the folder spread over the worker threads) give the same bytes, and a
// missing track is reported by name.
TEST(MusicRendering, FolderIsTheSameOnEveryRun) {
    std::vector<std::vector<uint8_t>> runs;
    const std::vector<std::string> names = {"game01.mid", "xmas01.mid"};
    for (int run = 0; run < 2; ++run) {
        test_support::TempFolder folder;
        WriteBytes(folder.path() / "game01.mid", ShortMidi(4));
        WriteBytes(folder.path() / "xmas01.mid", ShortMidi(3));
        std::ostringstream log;
        std::string error;
        ASSERT_TRUE(RenderMusicFolder(folder.path(), names, kGameSoundFont, log, &error)) << error;
        EXPECT_NE(log.str().find("game01.ogg"), std::string::npos);
        runs.push_back(ReadBytes(folder.path() / "game01.ogg"));
        const auto xmas = ReadBytes(folder.path() / "xmas01.ogg");
        runs.back().insert(runs.back().end(), xmas.begin(), xmas.end());
        std::filesystem::remove(folder.path() / "xmas01.mid");
        error.clear();
        EXPECT_FALSE(RenderMusicFolder(folder.path(), names, kGameSoundFont, log, &error));
        EXPECT_NE(error.find("xmas01.mid"), std::string::npos) << error;
    }
    ASSERT_FALSE(runs[0].empty());
    EXPECT_EQ(runs[0], runs[1]);
}

// Every generated track against the live synthesiser's rendering of its MIDI file
// (the game's settings, at the mixer's rate): the same length, band energies within a
// little of each other and the same brightness. Figures for all tracks:
// k3_compare_music <DATA/SOUND>.
class GeneratedTrack : public ::testing::TestWithParam<std::string> {};

TEST_P(GeneratedTrack, KeepsTheCharacterOfTheLiveRendering) {
    const std::filesystem::path folder = K3_GENERATED_SOUND_DIR;
    const std::string name = GetParam();
    const std::vector<uint8_t> midi = ReadBytes(folder / name);
    const std::vector<uint8_t> ogg = ReadBytes(folder / RenderingFileName(name));
    ASSERT_FALSE(midi.empty()) << (folder / name) << " is generated by the build";
    std::string error;
    const auto live = RenderMidi(midi, kGameSoundFont, {}, &error);
    ASSERT_TRUE(live) << error;
    const auto rendered = DecodeOggVorbis(ogg, &error);
    ASSERT_TRUE(rendered) << error;
    EXPECT_NEAR(rendered->Seconds(), live->Seconds(), 0.01);
    const SpectrumDifference d = CompareSpectra(MeasureSpectrum(*live), MeasureSpectrum(*rendered));
    // The encoder lifts quiet high bands by a few dB (its noise floor), which moves
    // the centroid up; a lost effect, voice or octave moves the loud bands.
    EXPECT_LT(d.meanDb, 0.5);
    EXPECT_LT(d.worstDb, 5.0) << "at " << d.worstBandHz << " Hz";
    EXPECT_GT(d.centroidRatio, 0.9);
    EXPECT_LT(d.centroidRatio, 1.35);
}

std::vector<std::string> TrackNames() {
    std::vector<std::string> names;
    for (const char* prefix : {"game", "xmas"})
        for (int n = 1; n <= kGameTrackCount; ++n) {
            char name[16];
            std::snprintf(name, sizeof name, "%s%02d.mid", prefix, n);
            names.push_back(name);
        }
    return names;
}

INSTANTIATE_TEST_SUITE_P(Music, GeneratedTrack, ::testing::ValuesIn(TrackNames()),
                         [](const ::testing::TestParamInfo<std::string>& track) {
                             return track.param.substr(0, 6);
                         });

}  // namespace
}  // namespace k3::assets
