// A small melody composer for the game tracks. A phrase of eight bars is built the way
// simple tunes are: a two-bar idea, the idea again over the next chords, a contrasting
// two bars that climb, and the idea's opening leading to a long closing note. Notes on
// strong beats are chord tones, the others move by scale steps, and everything stays in
// the instrument's range.
#pragma once

#include <vector>

#include "assets/sound/music_notation.h"
#include "assets/sound/song.h"
#include "assets/sound/synth.h"

namespace k3::assets {

enum class MelodyFeel {
    kStraight,    // even eighths
    kSyncopated,  // anticipations and off-beat starts
    kSwing,       // jazz phrasing (swung afterwards)
    kSparse,      // long notes and space
    kMarch,       // crisp, on the beat
    kWaltz,       // 3/4
    kJig,         // 6/8 running eighths
};

struct MelodyPlan {
    uint32_t start = 0;  // tick of the first bar
    int bars = 8;        // a multiple of eight
    MelodyFeel feel = MelodyFeel::kStraight;
    int low = 64;  // lowest and highest key the instrument plays
    int high = 84;
    bool endOnTonic = true;  // close on the scale's tonic (otherwise on a chord tone)
    double legato = 0.92;    // share of the time to the next note that a note sounds
};

std::vector<NoteEvent> ComposeMelody(const std::vector<ChordSpan>& chords, const Scale& scale,
                                     const Meter& meter, const MelodyPlan& plan,
                                     NoiseSource& random);

}  // namespace k3::assets
