/*
 * Checks MidiTrack's bytes against hand-written expected bytes. The tests cover variable-length
 * delta times, running status broken by meta events, a release placed before a restrike of the
 * same key, an explicit track end, and the header written by MidiFileBytes.
 */
#include "assets/sound/midi_file.h"

#include <gtest/gtest.h>

namespace k3::assets {
namespace {

// The chunk's events, without "MTrk" and the length.
std::vector<uint8_t> Body(const MidiTrack& track) {
    // Skips eight bytes: the four-letter tag and the 32-bit length.
    const std::vector<uint8_t> chunk = track.Chunk();
    return std::vector<uint8_t>(chunk.begin() + 8, chunk.end());
}

TEST(MidiTrackTest, DeltaTimesUseTheVariableLengthFormOfTheStandard) {
    // Example: 0x2000 is 64·128, so its first byte is 0x80 | 64 = 0xC0, followed by 0x00.
    const struct {
        uint32_t ticks;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {0x00, {0x00}},
        {0x40, {0x40}},
        {0x7F, {0x7F}},
        {0x80, {0x81, 0x00}},
        {0x2000, {0xC0, 0x00}},
        {0x3FFF, {0xFF, 0x7F}},
        {0x4000, {0x81, 0x80, 0x00}},
        {0x100000, {0xC0, 0x80, 0x00}},
        {0x1FFFFF, {0xFF, 0xFF, 0x7F}},
        {0x200000, {0x81, 0x80, 0x80, 0x00}},
        {0x8000000, {0xC0, 0x80, 0x80, 0x00}},
        {0xFFFFFFF, {0xFF, 0xFF, 0xFF, 0x7F}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ticks);
        MidiTrack track;
        // Channel 0, controller 7, value 100 becomes B0 07 64, followed by the end marker at delta
        // 0.
        track.ControlChange(c.ticks, 0, 7, 100);
        std::vector<uint8_t> expected = c.bytes;
        expected.insert(expected.end(), {0xB0, 0x07, 0x64, 0x00, 0xFF, 0x2F, 0x00});
        EXPECT_EQ(Body(track), expected);
    }
}

TEST(MidiTrackTest, RepeatedStatusBytesAreLeftOutUntilAMetaEvent) {
    MidiTrack track;
    // The first argument is the start tick and the second the length. Both notes start at 0 and
    // release at 100, so the tempo at 200 falls 100 ticks after the releases.
    track.Note(0, 100, 0, 60, 90);
    track.Note(0, 100, 0, 64, 80);
    track.Tempo(200, 120.0);
    track.Note(200, 10, 0, 67, 70);
    const std::vector<uint8_t> expected = {
        0x00, 0x90, 0x3C, 0x5A,  // note on, status written
        0x00, 0x40, 0x50,        // running status
        0x64, 0x3C, 0x00,        // releases as note-on with velocity 0
        0x00, 0x40, 0x00, 0x64, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20,  // tempo 500000 us
        0x00, 0x90, 0x43, 0x46,  // status written again after the meta event
        0x0A, 0x43, 0x00, 0x00, 0xFF, 0x2F, 0x00,
    };
    EXPECT_EQ(Body(track), expected);
}

TEST(MidiTrackTest, ReleaseComesBeforeTheSameKeyStruckAgainAtThatTick) {
    MidiTrack track;
    // The note at tick 100 is added first, so the writer must order events by tick rather than by
    // call order.
    track.Note(100, 100, 1, 60, 90);
    track.Note(0, 100, 1, 60, 80);
    const std::vector<uint8_t> expected = {
        0x00, 0x91, 0x3C, 0x50,  //
        0x64, 0x3C, 0x00,        // the first note ends...
        0x00, 0x3C, 0x5A,        // ...before the second starts
        0x64, 0x3C, 0x00,        //
        0x00, 0xFF, 0x2F, 0x00,
    };
    EXPECT_EQ(Body(track), expected);
}

TEST(MidiTrackTest, EndOfTrackWaitsForTheGivenEnd) {
    MidiTrack track;
    track.Note(0, 10, 0, 60, 90);
    // 990 is 7·128 + 94, hence the bytes 0x87 0x5E.
    track.SetEnd(1000);
    const std::vector<uint8_t> body = Body(track);
    // ... release at 10, then 990 ticks (0x87 0x5E) to the end marker.
    const std::vector<uint8_t> tail = {0x87, 0x5E, 0xFF, 0x2F, 0x00};
    ASSERT_GE(body.size(), tail.size());
    // Only the tail is compared, so the note bytes before it are not pinned.
    EXPECT_TRUE(std::equal(tail.begin(), tail.end(), body.end() - tail.size()));
}

TEST(MidiFileTest, HeaderNamesFormatOneTheTrackCountAndDivision) {
    // 480 ticks a quarter is 0x01E0, the header's last two bytes.
    const std::vector<uint8_t> file = MidiFileBytes({MidiTrack(), MidiTrack()}, 480);
    const std::vector<uint8_t> header = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 2, 0x01, 0xE0};
    ASSERT_GE(file.size(), header.size());
    EXPECT_TRUE(std::equal(header.begin(), header.end(), file.begin()));
    // Two empty tracks: each "MTrk", length 4, end marker at delta 0.
    EXPECT_EQ(file.size(), header.size() + 2 * 12);
}

}  // namespace
}  // namespace k3::assets
