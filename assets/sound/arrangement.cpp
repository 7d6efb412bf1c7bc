/*
 * Builds a finished Song from an ArrangementPlan. Bass and comping are generated for the chords
 * before the final bar, and each then gets a separate one-bar held final chord. A pad is added for
 * full and ending sections, and drums come from the section list. One NoiseSource, seeded from the
 * plan, feeds every builder in turn, so reordering these calls changes the generated notes even
 * with the same seed. Dynamics and optional swing are then applied, and the parts are packed into
 * the song on fixed channels.
 */
#include "assets/sound/arrangement.h"

#include <algorithm>

namespace k3::assets {
namespace {

// Distinct channels, so each part keeps its own program.
constexpr int kMelodyChannel = 0;
constexpr int kChordChannel = 1;
constexpr int kBassChannel = 2;
constexpr int kPadChannel = 3;
constexpr int kDescantChannel = 4;

// Keeps, in their original order, only spans whose start lies in [from, to). A span that begins
// before `from` is dropped even if it still sounds inside the range.
std::vector<ChordSpan> ChordsBetween(const std::vector<ChordSpan>& chords, uint32_t from,
                                     uint32_t to) {
    std::vector<ChordSpan> inside;
    for (const ChordSpan& span : chords)
        if (span.start >= from && span.start < to) inside.push_back(span);
    return inside;
}

void Append(std::vector<NoteEvent>& to, const std::vector<NoteEvent>& from) {
    to.insert(to.end(), from.begin(), from.end());
}

}  // namespace

Song Arrange(const ArrangementPlan& plan) {
    NoiseSource random(plan.seed);
    const Meter& meter = plan.meter;
    const uint32_t bar = meter.ticksPerBar;
    // The body is every chord starting before finalBar. ChordAt supplies the chord sounding at
    // finalBar, which each part holds for one bar as the ending.
    const std::vector<ChordSpan> body = ChordsBetween(plan.chords, 0, plan.finalBar);
    const Chord& finalChord = ChordAt(plan.chords, plan.finalBar);

    // Bass and chords through the body, then both hold the final chord.
    std::vector<NoteEvent> bass = BuildBassLine(body, plan.bass, meter, random);
    const std::vector<ChordSpan> finalSpan = {{plan.finalBar, bar, finalChord}};
    Append(bass, BuildBassLine(finalSpan, BassStyle::kHeldRoot, meter, random));
    std::vector<NoteEvent> comp =
        BuildComping(body, plan.comp, meter, plan.compLow, plan.compHigh, random);
    Append(comp,
           BuildComping(finalSpan, CompStyle::kPad, meter, plan.compLow, plan.compHigh, random));

    std::vector<NoteEvent> pad;
    if (plan.padProgram != kNoInstrument) {
        for (const Section& section : plan.sections) {
            // Only full sections (intensity 2) and the ending get a pad. The bar count is raised
            // to at least one, so a zero-bar section still collects one bar of chords.
            if (section.intensity < 2 && !section.ending) continue;
            const uint32_t end = section.start + std::max<uint32_t>(1, section.bars) * bar;
            const std::vector<ChordSpan> inside = ChordsBetween(plan.chords, section.start, end);
            Append(pad, BuildComping(inside, CompStyle::kPad, meter, 52, 72, random));
        }
    }
    std::vector<NoteEvent> drums = BuildDrums(plan.sections, plan.drums, meter, random);
    std::vector<NoteEvent> melody = plan.melody;
    std::vector<NoteEvent> descant = plan.descant;
    KeepSingleLine(melody);
    KeepSingleLine(descant);

    // Drums are left out of ShapeDynamics here, and the pad is left out of the swing below.
    for (auto* notes : {&bass, &comp, &pad, &melody, &descant})
        ShapeDynamics(*notes, plan.sections);
    if (plan.swing) {
        for (auto* notes : {&bass, &comp, &melody, &descant, &drums})
            ApplySwing(*notes, kTicksPerQuarter);
    }

    Song song;
    song.title = plan.title;
    song.meter = meter;
    song.keySharps = plan.keySharps;
    song.minorKey = plan.minorKey;
    song.tempo = plan.tempo;
    // One bar for the final chord plus half a bar of decay after it.
    song.endTick = plan.finalBar + bar + bar / 2;  // the last chord rings out

    Part melodyPart{"Melody", kMelodyChannel, plan.melodyProgram, 100, 64,
                    50,       melody,         plan.melodySwitches};
    Part chordPart{"Chords", kChordChannel, plan.compProgram, 82, 44, 45, comp, {}};
    Part bassPart{"Bass", kBassChannel, plan.bassProgram, 100, 64, 20, bass, {}};
    song.parts = {melodyPart, chordPart, bassPart};
    if (!pad.empty())
        song.parts.push_back({"Pad", kPadChannel, plan.padProgram, 70, 86, 70, pad, {}});
    if (!descant.empty() && plan.descantProgram != kNoInstrument)
        song.parts.push_back({"Descant", kDescantChannel, plan.descantProgram, 72, 80, 60, descant,
                              plan.descantSwitches});
    song.parts.push_back({"Drums", kDrumChannel, 0, 90, 64, 40, drums, {}});
    return song;
}

}  // namespace k3::assets
