/*
 * Prepares note lists (tidying, single lines, swing), turns a Song into Standard MIDI File bytes
 * through MidiTrack and MidiFileBytes, and computes a song's playing time from its tempo changes.
 * EncodeSong tidies a copy of each part, so the Song passed in is left unchanged.
 */
#include "assets/sound/song.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "assets/sound/midi_file.h"

namespace k3::assets {
namespace {

// MIDI controller numbers for channel volume, pan and reverb send; each part's track sets all
// three at tick 0.
constexpr int kControllerVolume = 7;
constexpr int kControllerPan = 10;
constexpr int kControllerReverb = 91;

}  // namespace

Meter Meter::FourFour() {
    return Meter{};
}

// Keeps the default quarter-note beat, with a bar of 1440 ticks.
Meter Meter::ThreeFour() {
    Meter meter;
    meter.numerator = 3;
    meter.ticksPerBar = 3 * kTicksPerQuarter;
    return meter;
}

// A bar is 1440 ticks and the felt beat a dotted quarter of 720. At 24 MIDI clocks per quarter, 36
// clocks per click is also a dotted quarter.
Meter Meter::SixEight() {
    Meter meter;
    meter.numerator = 6;
    meter.denominator = 8;
    meter.ticksPerBar = 3 * kTicksPerQuarter;
    meter.ticksPerBeat = 3 * kTicksPerQuarter / 2;
    meter.clocksPerClick = 36;
    return meter;
}

void TidyNotes(Part& part) {
    auto& notes = part.notes;
    // Zero-length notes go first. The stable sort keeps the listed order among equal starts, so of
    // two same-key notes struck together, the first listed survives the merge.
    notes.erase(std::remove_if(notes.begin(), notes.end(),
                               [](const NoteEvent& note) { return note.length == 0; }),
                notes.end());
    std::stable_sort(notes.begin(), notes.end(),
                     [](const NoteEvent& a, const NoteEvent& b) { return a.start < b.start; });
    std::map<int, std::size_t> lastOfKey;
    std::vector<bool> keep(notes.size(), true);
    for (std::size_t i = 0; i < notes.size(); ++i) {
        auto found = lastOfKey.find(notes[i].key);
        if (found != lastOfKey.end()) {
            NoteEvent& earlier = notes[found->second];
            if (earlier.start == notes[i].start) {
                // The same key struck twice at once: keep the louder, longer one.
                earlier.velocity = std::max(earlier.velocity, notes[i].velocity);
                earlier.length = std::max(earlier.length, notes[i].length);
                keep[i] = false;
                continue;
            }
            // Key 60 at tick 0 for 480 ticks, followed by key 60 at 240, shortens the earlier note
            // to 240. Starts here are sorted and unequal, so the new length is at least 1.
            if (earlier.start + earlier.length > notes[i].start)
                earlier.length = notes[i].start - earlier.start;
        }
        // A merged duplicate skips this step, so lastOfKey still points at the surviving note.
        lastOfKey[notes[i].key] = i;
    }
    std::vector<NoteEvent> kept;
    for (std::size_t i = 0; i < notes.size(); ++i)
        if (keep[i]) kept.push_back(notes[i]);
    notes = std::move(kept);
}

void KeepSingleLine(std::vector<NoteEvent>& notes) {
    std::stable_sort(notes.begin(), notes.end(),
                     [](const NoteEvent& a, const NoteEvent& b) { return a.start < b.start; });
    // Works across all keys, so chords are cut too. Two notes that start together leave the first
    // with length 0, and the erase below drops it.
    for (std::size_t i = 0; i + 1 < notes.size(); ++i) {
        const uint32_t next = notes[i + 1].start;
        if (notes[i].start + notes[i].length > next)
            notes[i].length = next > notes[i].start ? next - notes[i].start : 0;
    }
    notes.erase(std::remove_if(notes.begin(), notes.end(),
                               [](const NoteEvent& note) { return note.length == 0; }),
                notes.end());
}

void ApplySwing(std::vector<NoteEvent>& notes, uint32_t beatTicks) {
    // beatTicks must be at least 2 so that half is not zero. With 480, half is 240 and swung is
    // 320. The first half of the beat is stretched by 320/240 and the rest squeezed into 160
    // ticks: 240 becomes 320, 360 becomes 400, and 480 stays 480.
    const uint32_t half = beatTicks / 2;
    const uint32_t swung = beatTicks * 2 / 3;
    auto warp = [&](uint32_t tick) {
        const uint32_t beatStart = tick - tick % beatTicks;
        const uint32_t within = tick % beatTicks;
        if (within <= half) return beatStart + within * swung / half;
        return beatStart + swung + (within - half) * (beatTicks - swung) / (beatTicks - half);
    };
    for (NoteEvent& note : notes) {
        const uint32_t start = warp(note.start);
        const uint32_t end = warp(note.start + note.length);
        note.start = start;
        // A note whose two ends land on the same tick is kept with length 1 so it is not lost.
        note.length = end > start ? end - start : 1;
    }
}

std::vector<uint8_t> EncodeSong(const Song& song) {
    if (song.tempo.empty() || song.tempo.front().tick != 0)
        throw std::invalid_argument(song.title + ": the tempo must be set at the start");

    std::vector<MidiTrack> tracks;
    MidiTrack conductor;
    conductor.TrackName(song.title);
    conductor.TimeSignature(0, song.meter.numerator, song.meter.denominator,
                            song.meter.clocksPerClick);
    conductor.KeySignature(0, song.keySharps, song.minorKey);
    for (const TempoChange& change : song.tempo)
        conductor.Tempo(change.tick, change.beatsPerMinute);
    conductor.SetEnd(song.endTick);
    tracks.push_back(std::move(conductor));

    // Each part is taken by value, so TidyNotes changes only this copy.
    for (Part part : song.parts) {
        TidyNotes(part);
        MidiTrack track;
        track.TrackName(part.name);
        // The drum channel gets no program change; its sounds are chosen by key.
        if (part.channel != kDrumChannel) track.ProgramChange(0, part.channel, part.program);
        track.ControlChange(0, part.channel, kControllerVolume, part.volume);
        track.ControlChange(0, part.channel, kControllerPan, part.pan);
        track.ControlChange(0, part.channel, kControllerReverb, part.reverb);
        for (const ProgramSwitch& change : part.programSwitches)
            track.ProgramChange(change.tick, part.channel, change.program);
        for (const NoteEvent& note : part.notes) {
            // Notes are clipped at endTick; a note that starts at or after endTick is dropped.
            const uint32_t end = std::min(note.start + note.length, song.endTick);
            if (note.start >= end) continue;
            track.Note(note.start, end - note.start, part.channel, note.key, note.velocity);
        }
        track.SetEnd(song.endTick);
        tracks.push_back(std::move(track));
    }
    return MidiFileBytes(tracks, kTicksPerQuarter);
}

double SongSeconds(const Song& song) {
    double seconds = 0.0;
    for (std::size_t i = 0; i < song.tempo.size(); ++i) {
        const uint32_t from = std::min(song.tempo[i].tick, song.endTick);
        const uint32_t to = i + 1 < song.tempo.size()
                                ? std::min(song.tempo[i + 1].tick, song.endTick)
                                : song.endTick;
        // Each tempo segment lasts ticks * 60 / (bpm * 480) seconds; 1920 ticks at 120 bpm give 2
        // s. Both ends are clamped to endTick, so segments after it add nothing.
        seconds += (to - from) * 60.0 / (song.tempo[i].beatsPerMinute * kTicksPerQuarter);
    }
    return seconds;
}

}  // namespace k3::assets
