// Accompaniment built from a chord chart: bass lines, chord comping, sustained pads and
// drum grooves in a handful of styles. Shared by the game tracks and the carols.
#pragma once

#include <vector>

#include "assets/sound/music_notation.h"
#include "assets/sound/song.h"
#include "assets/sound/synth.h"

namespace k3::assets {

enum class BassStyle {
    kHeldRoot,  // the root held through each chord
    kBallad,    // long root, a fifth before the next bar
    kHalves,    // root and fifth on the strong beats
    kTwoBeat,   // short root and fifth: march and polka
    kWaltz,     // one short note a bar, root and fifth by turns
    kEighths,   // driving root eighths with octave jumps
    kWalking,   // a quarter-note walk leading into each chord
    kBossa,     // root and fifth in the bossa rhythm
    kFunk,      // syncopated sixteenths with octaves
    kIsland,    // calypso: root, pickup, fifth, octave
    kJig,       // 6/8: root and fifth on the two beats
};

enum class CompStyle {
    kPad,              // held chords
    kBlockQuarters,    // a chord on every beat
    kAfterbeats,       // march: chords on beats 2 and 4
    kOffbeats,         // chords between the beats
    kWaltz,            // chords on beats 2 and 3
    kArpeggioEighths,  // broken chords in eighths
    kArpeggioSixteenths,
    kBossa,       // syncopated guitar chords
    kCharleston,  // swing: beat 1 and the and of 2
    kStrum,       // guitar strums
    kFunkStabs,   // short syncopated stabs
    kJigStrum,    // 6/8 strums
    kLofi,        // a held chord and a late second touch
};

enum class DrumStyle {
    kPop,
    kRock,
    kBossa,
    kWaltz,
    kSwing,
    kFunk,
    kIsland,
    kJig,
    kFourOnFloor,
    kMarch,
    kLofi,
    kBallad,
    kSleighBells,
    kGentle,
    kHymn,
};

// A stretch of the piece with one character, for the drums and for the dynamics.
struct Section {
    uint32_t start = 0;
    uint32_t bars = 0;
    int intensity = 1;         // 0 light, 1 normal, 2 full
    bool fillAtEnd = true;     // a drum fill leads into the next section
    bool crashAtStart = true;  // a cymbal marks the start
    bool ending = false;       // the final held chord: one crash, then silence
};

std::vector<NoteEvent> BuildBassLine(const std::vector<ChordSpan>& chords, BassStyle style,
                                     const Meter& meter, NoiseSource& random);

std::vector<NoteEvent> BuildComping(const std::vector<ChordSpan>& chords, CompStyle style,
                                    const Meter& meter, int low, int high, NoiseSource& random);

std::vector<NoteEvent> BuildDrums(const std::vector<Section>& sections, DrumStyle style,
                                  const Meter& meter, NoiseSource& random);

// Scales velocities by the intensity of the section each note starts in.
void ShapeDynamics(std::vector<NoteEvent>& notes, const std::vector<Section>& sections);

// Keys of `chord` between `low` and `high` (at most four notes), choosing the inversion
// that moves least from `previous` (or sits nearest the middle when there is none).
std::vector<int> VoiceChord(const Chord& chord, const std::vector<int>& previous, int low,
                            int high);

}  // namespace k3::assets
