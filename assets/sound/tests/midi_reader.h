// A small Standard MIDI File reader for the tests, written apart from the generator's
// writer: header, track chunks, delta times, running status, meta events, tempo map.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace k3::assets::testing {

struct MidiNote {
    int channel;
    int key;
    uint32_t start;
    uint32_t end;
};

struct MidiTrackInfo {
    std::string name;
    std::vector<MidiNote> notes;
    std::vector<int> channelsUsed;  // channels of any channel message
    int unmatchedReleases = 0;      // note-offs without a sounding note
    int notesLeftSounding = 0;      // note-ons never released before the end
    bool endOfTrackLast = false;    // the end-of-track marker closes the chunk
    uint32_t endTick = 0;
};

struct MidiSong {
    bool valid = false;
    std::string problem;
    int format = -1;
    int trackCountInHeader = 0;
    int division = 0;
    std::vector<MidiTrackInfo> tracks;
    std::vector<std::pair<uint32_t, uint32_t>> tempoChanges;  // tick, microseconds a quarter
    uint32_t lastTick = 0;

    // Seconds from the start to `tick`, following the tempo map (120 bpm until the first
    // tempo event, as the standard says).
    double SecondsAt(uint32_t tick) const;
};

MidiSong ReadMidi(const std::vector<uint8_t>& bytes);

}  // namespace k3::assets::testing
