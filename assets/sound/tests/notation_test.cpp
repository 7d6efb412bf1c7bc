/*
 * Checks the text notations for music: chord symbols, bar-split chord charts, melodies and scale
 * steps. Each test feeds fixed strings to a parser and compares pitches and tick positions with
 * hand-worked values, or expects std::invalid_argument for text that must be refused. The expected
 * values imply 480 ticks to a quarter note, so a four-four bar is 1920.
 */
#include "assets/sound/music_notation.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace k3::assets {
namespace {

TEST(ChordSymbolTest, ReadsRootQualityAndBass) {
    // Pitch classes run from the root up, with C as 0. A slash chord keeps its root's notes and
    // moves only the bass, so D7/F# has bass 6, and Cb wraps below zero to 11.
    const struct {
        const char* symbol;
        std::vector<int> pitchClasses;
        int bass;
    } cases[] = {
        {"C", {0, 4, 7}, 0},          {"F#m", {6, 9, 1}, 6},       {"Bb7", {10, 2, 5, 8}, 10},
        {"Ebmaj7", {3, 7, 10, 2}, 3}, {"Dm7b5", {2, 5, 8, 0}, 2},  {"D7/F#", {2, 6, 9, 0}, 6},
        {"Asus4", {9, 2, 4}, 9},      {"Gdim7", {7, 10, 1, 4}, 7}, {"Cb", {11, 3, 6}, 11},
    };
    for (const auto& c : cases) {
        const Chord chord = ParseChordSymbol(c.symbol);
        EXPECT_EQ(chord.PitchClasses(), c.pitchClasses) << c.symbol;
        EXPECT_EQ(chord.bass, c.bass) << c.symbol;
    }
    // Each bad symbol fails differently: an empty string, an unknown letter, an unknown quality, a
    // slash with no bass, and a quality with no root.
    for (const char* bad : {"", "H", "Cxyz", "C/", "m7"})
        EXPECT_THROW(ParseChordSymbol(bad), std::invalid_argument) << bad;
}

TEST(ChordChartTest, SplitsBarsEvenlyOrAsWritten) {
    // Bars split evenly unless beats are written. From tick 100 the first bar is 1920 long. G7 and
    // F get 960 each. Am:1 and D7:3 get 480 and 1440. The last bar may stop short after C:2's 960.
    const std::vector<ChordSpan> spans =
        ParseChordChart("C | G7 F | Am:1 D7:3 | C:2", Meter::FourFour(), 100, "test");
    const std::vector<std::pair<uint32_t, uint32_t>> expected = {
        {100, 1920}, {2020, 960}, {2980, 960}, {3940, 480}, {4420, 1440}, {5860, 960}};
    ASSERT_EQ(spans.size(), expected.size());
    for (std::size_t i = 0; i < spans.size(); ++i) {
        EXPECT_EQ(spans[i].start, expected[i].first) << i;
        EXPECT_EQ(spans[i].length, expected[i].second) << i;
    }
    // Tick 3000 lies in F's span, from 2980 up to 3940, so the root is 5.
    EXPECT_EQ(ChordAt(spans, 3000).root, 5);  // F
}

TEST(ChordChartTest, RejectsBarsThatDoNotFitTheMetre) {
    // A short bar only at the end; nothing longer than a bar; known chords only.
    for (const char* chart : {"C:2 | G", "C:3 G:3", "C:5", "C | X"})
        EXPECT_THROW(ParseChordChart(chart, Meter::FourFour(), 0, "test"), std::invalid_argument)
            << chart;
}

TEST(MelodyTest, ReadsPitchesLengthsAndRests) {
    // A rest emits no note but takes its time, so F#4e. starts at 1440 and lasts 360. Cb4 and B#3
    // cross the octave to keys 59 and 60.
    const std::vector<NoteEvent> notes =
        ParseMelody("C4q D4e E4e Rq F#4e. Bb3s | Cb4h. B#3q", Meter::FourFour(), 0, "test");
    const std::vector<std::pair<uint32_t, int>> expected = {
        {0, 60}, {480, 62}, {720, 64}, {1440, 66}, {1800, 58}, {1920, 59}, {3360, 60}};
    ASSERT_EQ(notes.size(), expected.size());
    for (std::size_t i = 0; i < notes.size(); ++i) {
        EXPECT_EQ(notes[i].start, expected[i].first) << i;
        EXPECT_EQ(notes[i].key, expected[i].second) << i;
    }
    EXPECT_EQ(notes[3].length, 360u) << "dotted eighth";
}

TEST(MelodyTest, ChecksEveryBarAgainstTheMetreAndThePickup) {
    // Three-four bars are 1440 ticks. The third argument is the pickup, so with 480 the first bar
    // must be one quarter exactly: G4h fails, and with 0 the short first bar fails. Only the last
    // bar may be short, and C5w at 1920 overruns.
    const Meter waltz = Meter::ThreeFour();
    EXPECT_NO_THROW(ParseMelody("G4q | C5h. | C5h", waltz, 480, "test")) << "short last bar";
    EXPECT_THROW(ParseMelody("G4q | C5h. | C5h", waltz, 0, "test"), std::invalid_argument);
    EXPECT_THROW(ParseMelody("G4h | C5h. | C5h", waltz, 480, "test"), std::invalid_argument);
    EXPECT_THROW(ParseMelody("C5h. | C5w", waltz, 0, "test"), std::invalid_argument);
    EXPECT_THROW(ParseMelody("C5x", waltz, 0, "test"), std::invalid_argument);
    EXPECT_THROW(ParseMelody("H4q", waltz, 0, "test"), std::invalid_argument);
    EXPECT_THROW(ParseMelody("Cq", waltz, 0, "test"), std::invalid_argument);
}

TEST(ScaleTest, MovesBySteps) {
    // An off-scale key steps onto the scale, so C# 61 up one gives 62. Seven steps make an octave,
    // and D Dorian up two steps from 62 reaches 65.
    const Scale cMajor = Scale::Major(0);
    const Scale dDorian = Scale::Dorian(2);
    const struct {
        const Scale* scale;
        int from;
        int degrees;
        int to;
    } cases[] = {
        {&cMajor, 60, 1, 62}, {&cMajor, 64, 1, 65},  {&cMajor, 60, -1, 59}, {&cMajor, 61, 1, 62},
        {&cMajor, 60, 7, 72}, {&cMajor, 72, -7, 60}, {&dDorian, 62, 2, 65}, {&dDorian, 62, 0, 62},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.scale->Move(c.from, c.degrees), c.to) << c.from << " by " << c.degrees;
}

}  // namespace
}  // namespace k3::assets
