/*
 * Checks the note-level steps of building a song and its MIDI encoding. These are tidying repeated
 * strikes, keeping a line monophonic, swing, timing through tempo changes, and cutting notes at
 * the song's end. Notes are given as start, length, key and velocity in ticks. Encoded bytes are
 * read back with the tests' own MIDI reader.
 */
#include "assets/sound/song.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "assets/sound/tests/midi_reader.h"

namespace k3::assets {
namespace {

TEST(SongTest, TidyNotesEndsAKeyBeforeItIsStruckAgain) {
    Part part;
    // Key 60 is struck at 0 and twice at 200. The first strike is cut at 200, and the two strikes
    // at 200 merge. Key 64 is untouched, and the result comes back ordered by start.
    part.notes = {{0, 500, 60, 80}, {200, 100, 60, 90}, {100, 50, 64, 70}, {200, 300, 60, 100}};
    TidyNotes(part);
    ASSERT_EQ(part.notes.size(), 3u);
    EXPECT_EQ(part.notes[0].start, 0u);
    EXPECT_EQ(part.notes[0].length, 200u) << "cut where the key is struck again";
    EXPECT_EQ(part.notes[1].key, 64);
    EXPECT_EQ(part.notes[1].length, 50u) << "other keys are left alone";
    EXPECT_EQ(part.notes[2].start, 200u);
    EXPECT_EQ(part.notes[2].length, 300u) << "two strikes at once become the longer...";
    EXPECT_EQ(part.notes[2].velocity, 100) << "...and louder one";
}

TEST(SongTest, KeepSingleLineCutsANoteAtTheNextOne) {
    // Once sorted by start, the note at 0 ends at 480 where the next begins, and the two notes at
    // 480 leave one.
    std::vector<NoteEvent> line = {{480, 960, 67, 90}, {0, 960, 60, 90}, {480, 480, 64, 90}};
    KeepSingleLine(line);
    ASSERT_EQ(line.size(), 2u);
    EXPECT_EQ(line[0].length, 480u);
    EXPECT_EQ(line[1].start, 480u);
}

TEST(SongTest, SwingMovesTheOffBeatEighthToTwoThirdsOfTheBeat) {
    const struct {
        uint32_t start, length, swungStart, swungLength;
    } cases[] = {
        {0, 240, 0, 320},      // on-beat eighth grows
        {240, 240, 320, 160},  // off-beat eighth starts late and shrinks
        {480, 480, 480, 480},  // quarter notes keep their place
        {720, 480, 800, 480},  // an off-beat note across the beat keeps its length here
    };
    for (const auto& c : cases) {
        std::vector<NoteEvent> notes = {{c.start, c.length, 60, 90}};
        // With a 480-tick beat, two thirds is 320. The on-beat eighth grows to 320, and the
        // off-beat eighth starts there with the 160 left before the beat.
        ApplySwing(notes, 480);
        EXPECT_EQ(notes[0].start, c.swungStart) << c.start;
        EXPECT_EQ(notes[0].length, c.swungLength) << c.start;
    }
}

TEST(SongTest, SecondsFollowTheTempoChanges) {
    Song song;
    // At 480 ticks a beat, 960 ticks at 120 bpm take one second. The 480 ticks after the change at
    // 60 bpm take another second, which gives 2.0.
    song.tempo = {{0, 120.0}, {960, 60.0}};
    song.endTick = 960 + 480;
    EXPECT_DOUBLE_EQ(SongSeconds(song), 2.0);
}

TEST(SongTest, EncodedNotesNeverOutlastTheSong) {
    Song song;
    song.title = "test";
    song.tempo = {{0, 120.0}};
    song.endTick = 960;
    song.parts.push_back(
        {"Melody", 0, 0, 100, 64, 40, {{0, 5000, 60, 90}, {2000, 10, 62, 90}}, {}});
    // The song ends at 960, so the 5000-tick note is released there and the note at 2000 is
    // dropped. The first track carries tempo, which puts the melody in track 1.
    const testing::MidiSong read = testing::ReadMidi(EncodeSong(song));
    ASSERT_TRUE(read.valid) << read.problem;
    ASSERT_EQ(read.tracks.size(), 2u);
    const auto& notes = read.tracks[1].notes;
    ASSERT_EQ(notes.size(), 1u) << "a note after the end is dropped";
    EXPECT_EQ(notes[0].end, 960u) << "a long note is released at the end";
    EXPECT_EQ(read.tracks[1].notesLeftSounding, 0);
    EXPECT_EQ(read.lastTick, 960u);
}

TEST(SongTest, TempoMustBeSetAtTheStart) {
    Song song;
    // EncodeSong refuses a tempo list whose first entry comes after tick 0, because the start
    // would have no tempo.
    song.tempo = {{100, 120.0}};
    EXPECT_THROW(EncodeSong(song), std::invalid_argument);
}

}  // namespace
}  // namespace k3::assets
