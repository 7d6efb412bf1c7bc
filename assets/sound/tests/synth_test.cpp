/*
 * Checks the synthesiser's envelope, tone rendering and seeded noise. The envelope is sampled once
 * per frame through its release. Tones are judged by zero crossings and peaks in the rendered
 * buffer.
 */
#include "assets/sound/synth.h"

#include <gtest/gtest.h>

#include <cmath>

namespace k3::assets {
namespace {

TEST(EnvelopeTest, EveryStageJoinsTheNextWithoutAStep) {
    const struct {
        Envelope envelope;
        double held;
    } cases[] = {
        {{0.004, 0.25, 0.0, 0.04}, 0.2},   // struck note, released while ringing
        {{0.5, 2.0, 0.7, 0.7}, 1.8},       // pad
        {{0.01, 0.6, 0.55, 0.15}, 0.002},  // released during the attack
        {{0.0, 0.05, 0.0, 0.0}, 0.1},      // no attack, no release
    };
    for (const auto& c : cases) {
        const Envelope& e = c.envelope;
        // With an attack the gain starts at 0; without one it starts at full.
        EXPECT_EQ(EnvelopeGain(e, 0.0, c.held), e.attack > 0.0 ? 0.0 : 1.0);
        double previous = EnvelopeGain(e, 0.0, c.held);
        double largestStep = 0.0;
        const double end = c.held + e.release;
        for (double t = 1.0 / kSampleRate; t < end; t += 1.0 / kSampleRate) {
            const double gain = EnvelopeGain(e, t, c.held);
            EXPECT_GE(gain, 0.0);
            EXPECT_LE(gain, 1.0);
            // Frames inside the attack are skipped, because a 0.004 s attack lasts about 88 frames
            // at 22050 Hz and so rises about 0.011 per frame. The step limit applies only when
            // there is a release.
            if (t > e.attack + 1.0 / kSampleRate)
                largestStep = std::max(largestStep, std::abs(gain - previous));
            previous = gain;
        }
        if (e.release > 0.0) {
            EXPECT_LT(largestStep, 0.01) << "attack " << e.attack << " held " << c.held;
        }
        EXPECT_EQ(EnvelopeGain(e, end + 0.001, c.held), 0.0);
    }
}

// A sample of exactly zero counts as non-negative.
int ZeroCrossings(const std::vector<float>& samples) {
    int crossings = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        if ((samples[i - 1] < 0.0f) != (samples[i] < 0.0f)) ++crossings;
    return crossings;
}

TEST(RenderToneTest, PlaysTheAskedPitchAndLeavesOutPartialsAboveNyquist) {
    StereoBuffer sound;
    ToneSpec tone;
    tone.frequency = 441.0;
    tone.held = 1.0;
    tone.envelope = {0.01, 10.0, 1.0, 0.01};
    tone.partials = {{1.0, 1.0, 1.0}, {30.0, 1.0, 1.0}};  // 13230 Hz: above 0.45 * 22050
    // The 441 Hz partial alone gives 882 crossings in a second. If the 13230 Hz partial were
    // rendered, its crossings would go far past the tolerance of 3.
    RenderTone(sound, tone);
    // Over the first second: 441 periods, two crossings each.
    const std::vector<float> left(sound.left.begin(), sound.left.begin() + kSampleRate);
    const std::vector<float> right(sound.right.begin(), sound.right.begin() + kSampleRate);
    EXPECT_NEAR(ZeroCrossings(left), 2 * 441, 3);
    EXPECT_NEAR(ZeroCrossings(right), 2 * 441, 3);
}

TEST(RenderToneTest, WrappedToneContinuesAtTheStartOfTheBuffer) {
    // The tone runs from 0.9 s through its hold and release to 1.22 s. The part past 1.0 s lands
    // at the start of the one-second ring, and 0.4 to 0.8 s stays silent.
    StereoBuffer ring(SecondsToFrames(1.0));
    ToneSpec tone;
    tone.start = 0.9;
    tone.frequency = 300.0;
    tone.held = 0.3;
    tone.envelope = {0.005, 10.0, 1.0, 0.02};
    tone.wrap = true;
    RenderTone(ring, tone);
    EXPECT_EQ(ring.Frames(), SecondsToFrames(1.0)) << "a ring keeps its length";
    double early = 0.0;
    for (std::size_t i = 0; i < SecondsToFrames(0.1); ++i)
        early = std::max(early, std::abs(double(ring.left[i])));
    EXPECT_GT(early, 0.3) << "the tail sounds at the start";
    double middle = 0.0;
    for (std::size_t i = SecondsToFrames(0.4); i < SecondsToFrames(0.8); ++i)
        middle = std::max(middle, std::abs(double(ring.left[i])));
    EXPECT_EQ(middle, 0.0);
}

TEST(RenderNoiseTest, TheSameSeedGivesTheSameNoise) {
    // Equal seeds must give equal samples, and different seeds different samples.
    auto render = [](uint64_t seed) {
        StereoBuffer sound;
        NoiseSpec noise;
        noise.seed = seed;
        RenderNoise(sound, noise);
        return sound.left;
    };
    EXPECT_EQ(render(3), render(3));
    EXPECT_NE(render(3), render(4));
}

}  // namespace
}  // namespace k3::assets
