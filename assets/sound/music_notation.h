// Reading the small text notation in which the music is written down: chord symbols,
// chord charts (bars of chords) and melodies (pitch and length per note).
//
// Lengths are counted in quarter notes. A melody token is a pitch and a length:
// "G4q." is a dotted quarter G above middle C, "Bb3e" an eighth B flat, "Rh" a half
// rest; lengths are w (4), h (2), q (1), e (1/2), s (1/4), a trailing "." adds half.
// Bars are separated by "|" and are checked against the metre.
//
// A chord chart lists the chords of each bar: "C | G7 | Am F | C". Chords sharing a bar
// split it evenly unless a length in quarter notes follows a colon: "C:1 G7:2".
// Errors in the notation are programming errors in the built-in music and are thrown as
// std::invalid_argument naming the piece and the bar.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "assets/sound/song.h"

namespace k3::assets {

struct Chord {
    int root = 0;                // pitch class, C = 0
    std::vector<int> intervals;  // semitones above the root, the root (0) included
    int bass = 0;                // pitch class of the bass note (the root unless "/X")

    // Pitch classes of the chord's notes, root first.
    std::vector<int> PitchClasses() const;
    bool Contains(int pitchClass) const;
    Chord Transposed(int semitones) const;
};

struct ChordSpan {
    uint32_t start = 0;
    uint32_t length = 0;
    Chord chord;
};

// "C", "F#m", "Bb7", "Ebmaj7", "Dm7b5", "G6", "Asus4", "Cdim", "D7/F#", ...
Chord ParseChordSymbol(std::string_view symbol);

// The chord chart from tick `start` on; `piece` names the music in errors.
std::vector<ChordSpan> ParseChordChart(std::string_view chart, const Meter& meter, uint32_t start,
                                       const std::string& piece);

// A melody whose first bar may be a pickup of `pickupTicks`; tick 0 is the start of the
// pickup (or of the first bar). Every bar but the last must be full.
std::vector<NoteEvent> ParseMelody(std::string_view melody, const Meter& meter,
                                   uint32_t pickupTicks, const std::string& piece);

// Pitch class of a note name such as "C", "F#", "Bb".
int PitchClassOfName(std::string_view name);

// The chord sounding at `tick` (the last one that started before it).
const Chord& ChordAt(const std::vector<ChordSpan>& chords, uint32_t tick);

// A musical scale: seven (or fewer) pitch classes.
struct Scale {
    int tonic = 0;
    std::vector<int> steps;  // semitones above the tonic

    static Scale Major(int tonic);
    static Scale NaturalMinor(int tonic);
    static Scale Dorian(int tonic);
    static Scale Mixolydian(int tonic);

    bool Contains(int key) const;
    // The scale note nearest to `key` (the lower one on a tie).
    int Snap(int key) const;
    // `degrees` scale steps up (positive) or down from `key` (snapped first).
    int Move(int key, int degrees) const;
};

}  // namespace k3::assets
