// A piece of background music as parts of timed notes, and its conversion to a
// Standard MIDI File.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace k3::assets {

constexpr uint32_t kTicksPerQuarter = 480;
constexpr int kDrumChannel = 9;  // General MIDI channel 10

struct NoteEvent {
    uint32_t start = 0;
    uint32_t length = 0;
    int key = 60;
    int velocity = 90;
};

// The metre of a piece: bar length and the felt beat, in ticks.
struct Meter {
    int numerator = 4;
    int denominator = 4;
    uint32_t ticksPerBar = 4 * kTicksPerQuarter;
    uint32_t ticksPerBeat = kTicksPerQuarter;  // a dotted quarter in 6/8
    int clocksPerClick = 24;

    static Meter FourFour();
    static Meter ThreeFour();
    static Meter SixEight();
};

struct ProgramSwitch {
    uint32_t tick = 0;
    int program = 0;
};

struct Part {
    std::string name;
    int channel = 0;
    int program = 0;  // General MIDI program, 0-based; ignored on the drum channel
    int volume = 100;
    int pan = 64;
    int reverb = 40;
    std::vector<NoteEvent> notes;
    std::vector<ProgramSwitch> programSwitches;  // instrument changes during the piece
};

struct TempoChange {
    uint32_t tick = 0;
    double beatsPerMinute = 120.0;  // quarter notes a minute
};

struct Song {
    std::string title;
    Meter meter;
    int keySharps = 0;  // key signature: sharps (negative: flats)
    bool minorKey = false;
    std::vector<TempoChange> tempo;  // the first entry is at tick 0
    std::vector<Part> parts;
    uint32_t endTick = 0;  // where every track ends (after the last note's release)
};

// Makes every part playable as MIDI: notes sorted, and a note of a key that starts while
// the same key still sounds on that channel ends the earlier one, so no release cuts a
// later note short.
void TidyNotes(Part& part);

// Makes a melody a single line: a note that still sounds when the next one starts ends
// there (a pickup into the next verse, for instance, cuts the held last note).
void KeepSingleLine(std::vector<NoteEvent>& notes);

// Swing: within each beat of `beatTicks` the off-beat eighth moves from the middle of the
// beat to two thirds of it; note starts and ends are moved alike.
void ApplySwing(std::vector<NoteEvent>& notes, uint32_t beatTicks);

// The Standard MIDI File: a tempo track (title, metre, key, tempo changes) and one
// track per part.
std::vector<uint8_t> EncodeSong(const Song& song);

// Playing time of the song up to `endTick`, following its tempo changes.
double SongSeconds(const Song& song);

}  // namespace k3::assets
