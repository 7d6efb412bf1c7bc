/*
 * Checks how synthesised speech is brought into the mixer's format, and checks the voice-line
 * table. Sine tones and near-silence are generated here and passed through Resample and
 * SpeechToMixerFormat, with pitch judged by zero crossings. Speak is tried with programs that
 * cannot give speech.
 */
#include "assets/sound/voice_lines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace k3::assets {
namespace {

constexpr double kPi = 3.14159265358979323846;

std::vector<float> Sine(double frequency, int rate, double seconds, double amplitude = 0.5) {
    std::vector<float> samples(static_cast<std::size_t>(rate * seconds));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<float>(amplitude * std::sin(2.0 * kPi * frequency * i / rate));
    return samples;
}

int ZeroCrossings(const std::vector<float>& samples) {
    int crossings = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        if ((samples[i - 1] < 0.0f) != (samples[i] < 0.0f)) ++crossings;
    return crossings;
}

TEST(ResampleTest, KeepsDurationAndPitch) {
    for (int rate : {8000, 16000, 22050, 44100}) {
        // A 500 Hz tone crosses zero 1000 times a second at any source rate, and one second must
        // come out as about kSampleRate frames.
        const std::vector<float> out = Resample(Sine(500.0, rate, 1.0), rate, kSampleRate);
        EXPECT_NEAR(static_cast<double>(out.size()), kSampleRate, 1.0) << rate;
        EXPECT_NEAR(ZeroCrossings(out), 1000, 4) << rate;
    }
    EXPECT_TRUE(Resample({}, 16000, 22050).empty());
}

TEST(SpeechToMixerFormatTest, TrimsSilenceNormalisesAndDuplicatesTheChannel) {
    PcmAudio speech;
    speech.sampleRate = 16000;
    speech.channels = 1;
    speech.samples.assign(8000, 0.0f);  // half a second of silence
    const std::vector<float> tone = Sine(300.0, 16000, 0.5, 0.2);
    speech.samples.insert(speech.samples.end(), tone.begin(), tone.end());
    speech.samples.insert(speech.samples.end(), 8000, 0.0f);

    const StereoBuffer voice = SpeechToMixerFormat(speech);
    // Trimming leaves the 0.5 s tone plus about 0.04 s on each side, 0.58 s in all. The tone's 0.2
    // peak is scaled to 0.8, and both ends are exactly zero.
    EXPECT_NEAR(FramesToSeconds(voice.Frames()), 0.5 + 2 * 0.04, 0.01);
    EXPECT_EQ(voice.left, voice.right);
    float peak = 0.0f;
    for (float sample : voice.left) peak = std::max(peak, std::abs(sample));
    EXPECT_NEAR(peak, 0.8f, 1e-4f);
    EXPECT_EQ(voice.left.front(), 0.0f);
    EXPECT_EQ(voice.left.back(), 0.0f);
}

TEST(SpeechToMixerFormatTest, SilenceGivesNothing) {
    PcmAudio speech;
    speech.sampleRate = 22050;
    speech.channels = 2;
    // A steady 0.001 over 22050 stereo frames still counts as silence and trims to nothing.
    speech.samples.assign(44100, 0.001f);
    EXPECT_EQ(SpeechToMixerFormat(speech).Frames(), 0u);
}

TEST(SpeakTest, ReportsASynthesiserThatCannotRunOrWritesNoWave) {
    std::string error;
    EXPECT_FALSE(Speak("/nonexistent/espeak-ng", "nl", "Hallo.", &error));
    EXPECT_NE(error.find("/nonexistent/espeak-ng"), std::string::npos) << error;
    // A program that writes text instead of a wave file.
    error.clear();
    // echo prints text rather than wave data, so the call fails on what it reads, not on starting
    // the program.
    EXPECT_FALSE(Speak("echo", "nl", "Hallo.", &error));
    EXPECT_NE(error.find("no usable wave data"), std::string::npos) << error;
}

TEST(VoiceLinesTest, EachVoiceCueHasItsFileAndASentence) {
    // Cues 30 to 33 map to wave files 17, 14, 15 and 16. at() throws for any other cue, which
    // fails the test.
    const std::map<int, int> fileOfCue = {{30, 17}, {31, 14}, {32, 15}, {33, 16}};
    ASSERT_EQ(VoiceLines().size(), fileOfCue.size());
    for (const VoiceLine& line : VoiceLines()) {
        EXPECT_EQ(fileOfCue.at(line.cue), line.fileNumber) << line.cue;
        EXPECT_GT(std::string(line.text).size(), 10u);
        EXPECT_GT(std::string(line.englishText).size(), 10u);
        EXPECT_STRNE(line.text, line.englishText);
    }
}

}  // namespace
}  // namespace k3::assets
