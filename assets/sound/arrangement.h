// Turns a planned piece (chord timeline, sections, melody and instrument choices) into a
// complete song: bass, chords, pad, drums and the melody parts, with dynamics, swing
// and a held final chord.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "assets/sound/accompaniment.h"
#include "assets/sound/song.h"

namespace k3::assets {

constexpr int kNoInstrument = -1;

struct ArrangementPlan {
    std::string title;
    uint64_t seed = 1;
    Meter meter;
    int keySharps = 0;
    bool minorKey = false;
    std::vector<TempoChange> tempo;

    std::vector<ChordSpan> chords;  // the whole timeline, the final chord included
    uint32_t finalBar = 0;          // tick of the last bar, where the final chord is held
    std::vector<Section> sections;  // in time order; the last one is the ending

    std::vector<NoteEvent> melody;
    int melodyProgram = 0;
    std::vector<ProgramSwitch> melodySwitches;
    std::vector<NoteEvent> descant;  // an optional second melody voice
    int descantProgram = kNoInstrument;
    std::vector<ProgramSwitch> descantSwitches;

    int compProgram = 0;
    CompStyle comp = CompStyle::kBlockQuarters;
    int compLow = 55;
    int compHigh = 76;
    int bassProgram = 33;
    BassStyle bass = BassStyle::kHalves;
    int padProgram = kNoInstrument;  // sounds in the full sections and on the final chord
    DrumStyle drums = DrumStyle::kPop;
    bool swing = false;
};

Song Arrange(const ArrangementPlan& plan);

}  // namespace k3::assets
