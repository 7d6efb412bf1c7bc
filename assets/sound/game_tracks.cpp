/*
 * Builds game songs from a fixed recipe table of chord charts, a form string, instruments and
 * playing styles. Build walks the form's letters in order while keeping a running tick. An intro
 * takes the first four bars of A's chords, each A/B/C section adds eight bars of chords plus a
 * melody, and the outro replays bars 6 and 7 of A and then holds a closing chord. A melody is
 * composed only on a letter's first appearance and is reused on every repeat. All themes draw from
 * one generator in form order. The filled ArrangementPlan, with chords, sections, melody, melody
 * program switches and tempo, goes to Arrange.
 */
#include "assets/sound/game_tracks.h"

#include <map>
#include <stdexcept>
#include <string>

#include "assets/sound/arrangement.h"
#include "assets/sound/melody_composer.h"
#include "assets/sound/music_notation.h"

namespace k3::assets {
namespace {

// MeterOf maps each kind to a meter. Of the modes, only kMinor sets the plan's minorKey, so dorian
// tracks are not marked minor.
enum class MeterKind { kFourFour, kThreeFour, kSixEight };
enum class Mode { kMajor, kMinor, kDorian, kMixolydian };

// General MIDI programs (0-based).
enum Program {
    kPiano = 0,
    kElectricPiano = 4,
    kElectricPiano2 = 5,
    kClavinet = 7,
    kCelesta = 8,
    kGlockenspiel = 9,
    kMusicBox = 10,
    kVibraphone = 11,
    kMarimba = 12,
    kAccordion = 21,
    kNylonGuitar = 24,
    kSteelGuitar = 25,
    kCleanGuitar = 27,
    kAcousticBass = 32,
    kFingerBass = 33,
    kFretlessBass = 35,
    kSlapBass = 36,
    kSynthBass = 38,
    kViolin = 40,
    kPizzicato = 45,
    kStrings = 48,
    kTrumpet = 56,
    kTuba = 58,
    kMutedTrumpet = 59,
    kBrassSection = 61,
    kAltoSax = 65,
    kClarinet = 71,
    kFlute = 73,
    kSquareLead = 80,
    kWarmPad = 89,
    kKalimba = 108,
    kSteelDrums = 114,
};

struct GameTrackSpec {
    const char* title;
    uint64_t seed;
    double bpm;
    MeterKind meter;
    const char* tonic;  // note name of the key's tonic
    Mode mode;
    int keySharps;
    const char* chartA;  // eight bars each; A ends on the tonic
    const char* chartB;
    const char* chartC;
    const char* form;  // I intro, A/B/C sections, O outro
    int melodyProgram;
    // The alternate program is used for every C and for the 2nd, 4th and further even-numbered A
    // sections.
    int melodyAltProgram;  // the second A and the C section
    int compProgram;
    int bassProgram;
    int padProgram;
    BassStyle bass;
    CompStyle comp;
    DrumStyle drums;
    bool swing;
    MelodyFeel feel;
    // The melody's key range. Its midpoint is the fallback pitch for the outro's closing note.
    int melodyLow;
    int melodyHigh;
};

// Indexed by track number minus one in BuildGameTrack.
const GameTrackSpec kGameTracks[kGameTrackCount] = {
    {"Game track 1: bright pop in C major",
     0x6B3A01,
     120,
     MeterKind::kFourFour,
     "C",
     Mode::kMajor,
     0,
     "C | G | Am | F | C | G | F G | C",
     "F | G | Em | Am | F | G | Dm | G",
     "Am | Em | F | C | Dm | Em | F | G",
     "IAABACBAO",
     kVibraphone,
     kPiano,
     kElectricPiano,
     kFingerBass,
     kStrings,
     BassStyle::kEighths,
     CompStyle::kBlockQuarters,
     DrumStyle::kPop,
     false,
     MelodyFeel::kStraight,
     65,
     84},
    {"Game track 2: bossa in F major",
     0x6B3A02,
     132,
     MeterKind::kFourFour,
     "F",
     Mode::kMajor,
     -1,
     "Fmaj7 | Fmaj7 | Gm7 | C7 | Am7 | D7 | Gm7 C7 | Fmaj7",
     "Bbmaj7 | Bbm6 | Am7 | D7 | Gm7 | C7 | Fmaj7 | C7",
     "Dm7 | G7 | Gm7 | C7 | Am7 | D7 | Gm7 | C7",
     "IAABACAO",
     kAltoSax,
     kFlute,
     kNylonGuitar,
     kAcousticBass,
     kNoInstrument,
     BassStyle::kBossa,
     CompStyle::kBossa,
     DrumStyle::kBossa,
     false,
     MelodyFeel::kSyncopated,
     62,
     81},
    {"Game track 3: waltz in G major",
     0x6B3A03,
     156,
     MeterKind::kThreeFour,
     "G",
     Mode::kMajor,
     1,
     "G | Em | Am | D7 | G | Em | Am:2 D7:1 | G",
     "C | C | G | G | A7 | A7 | D | D7",
     "Em | Em | Bm | Bm | C | G | A7 | D7",
     "IAABACABAO",
     kViolin,
     kCelesta,
     kPiano,
     kPizzicato,
     kStrings,
     BassStyle::kWaltz,
     CompStyle::kWaltz,
     DrumStyle::kWaltz,
     false,
     MelodyFeel::kWaltz,
     67,
     86},
    {"Game track 4: funk in D dorian",
     0x6B3A04,
     100,
     MeterKind::kFourFour,
     "D",
     Mode::kDorian,
     0,
     "Dm7 | G7 | Dm7 | G7 | Dm7 | G7 | Em7 A7 | Dm7",
     "Bbmaj7 | C | Am7 | Dm7 | Bbmaj7 | C | Em7 | A7",
     "Gm7 | C7 | Fmaj7 | Bbmaj7 | Gm7 | C7 | Em7 | A7",
     "IAABACAO",
     kBrassSection,
     kTrumpet,
     kClavinet,
     kSlapBass,
     kNoInstrument,
     BassStyle::kFunk,
     CompStyle::kFunkStabs,
     DrumStyle::kFunk,
     false,
     MelodyFeel::kSyncopated,
     62,
     79},
    {"Game track 5: swing in B flat major",
     0x6B3A05,
     144,
     MeterKind::kFourFour,
     "Bb",
     Mode::kMajor,
     -2,
     "Bbmaj7 | Gm7 | Cm7 | F7 | Dm7 | G7 | Cm7 F7 | Bb6",
     "Ebmaj7 | Ebm6 | Bbmaj7 | G7 | Cm7 | F7 | Dm7 G7 | Cm7 F7",
     "Fm7 | Bb7 | Ebmaj7 | Ebmaj7 | Gm7 | C7 | Cm7 | F7",
     "IAABACAO",
     kMutedTrumpet,
     kVibraphone,
     kPiano,
     kAcousticBass,
     kNoInstrument,
     BassStyle::kWalking,
     CompStyle::kCharleston,
     DrumStyle::kSwing,
     true,
     MelodyFeel::kSwing,
     62,
     81},
    {"Game track 6: calypso in A major",
     0x6B3A06,
     116,
     MeterKind::kFourFour,
     "A",
     Mode::kMajor,
     3,
     "A | D | E7 | A | A | D | E7 | A",
     "D | A | E7 | A | D | A | Bm E7 | A",
     "F#m | D | A | E7 | F#m | D | Bm | E7",
     "IAABACBAO",
     kSteelDrums,
     kMarimba,
     kCleanGuitar,
     kFingerBass,
     kNoInstrument,
     BassStyle::kIsland,
     CompStyle::kOffbeats,
     DrumStyle::kIsland,
     false,
     MelodyFeel::kSyncopated,
     64,
     83},
    {"Game track 7: jig in D major",
     0x6B3A07,
     150,
     MeterKind::kSixEight,
     "D",
     Mode::kMajor,
     2,
     "D | D | G | A | D | D | G A | D",
     "Bm | G | D | A | Bm | G | A | D",
     "G | D | A | Bm | G | D | Em A | D",
     "IAABBAACCAO",
     kViolin,
     kFlute,
     kSteelGuitar,
     kAcousticBass,
     kNoInstrument,
     BassStyle::kJig,
     CompStyle::kJigStrum,
     DrumStyle::kJig,
     false,
     MelodyFeel::kJig,
     62,
     83},
    {"Game track 8: synth pop in E minor",
     0x6B3A08,
     126,
     MeterKind::kFourFour,
     "E",
     Mode::kMinor,
     1,
     "Em | C | G | D | Em | C | G D | Em",
     "Am | C | G | D | Am | C | Bm | Em",
     "C | D | Bm | Em | C | D | B7 | B7",
     "IAABACBAO",
     kSquareLead,
     kVibraphone,
     kElectricPiano2,
     kSynthBass,
     kWarmPad,
     BassStyle::kEighths,
     CompStyle::kArpeggioSixteenths,
     DrumStyle::kFourOnFloor,
     false,
     MelodyFeel::kStraight,
     64,
     81},
    {"Game track 9: march in F major",
     0x6B3A09,
     112,
     MeterKind::kFourFour,
     "F",
     Mode::kMajor,
     -1,
     "F | C7 | F | C7 | F | Bb | C7 | F",
     "Bb | F | C7 | F | Bb | F | G7 | C7",
     "Dm | Am | Bb | F | Gm | Dm | G7 | C7",
     "IAABACAO",
     kTrumpet,
     kGlockenspiel,
     kBrassSection,
     kTuba,
     kNoInstrument,
     BassStyle::kTwoBeat,
     CompStyle::kAfterbeats,
     DrumStyle::kMarch,
     false,
     MelodyFeel::kMarch,
     65,
     82},
    {"Game track 10: slow groove in E flat major",
     0x6B3A0A,
     80,
     MeterKind::kFourFour,
     "Eb",
     Mode::kMajor,
     -3,
     "Ebmaj7 | Cm7 | Abmaj7 | Bb7 | Ebmaj7 | Cm7 | Fm7 Bb7 | Ebmaj7",
     "Abmaj7 | Gm7 | Fm7 | Bb7 | Abmaj7 | Gm7 | Cm7 | Bb7",
     "Cm7 | Fm7 | Bb7 | Ebmaj7 | Abmaj7 | Dm7b5 G7 | Cm7 | Bb7",
     "IABACAO",
     kKalimba,
     kVibraphone,
     kElectricPiano,
     kFretlessBass,
     kWarmPad,
     BassStyle::kBallad,
     CompStyle::kLofi,
     DrumStyle::kLofi,
     true,
     MelodyFeel::kSparse,
     63,
     82},
};

// The trailing return only covers values outside the listed enumerators.
Meter MeterOf(MeterKind kind) {
    switch (kind) {
        case MeterKind::kFourFour:
            return Meter::FourFour();
        case MeterKind::kThreeFour:
            return Meter::ThreeFour();
        case MeterKind::kSixEight:
            return Meter::SixEight();
    }
    return Meter::FourFour();
}

// The recipe's tonic name becomes a pitch class, and the mode picks the scale built on it.
Scale ScaleOf(const GameTrackSpec& recipe) {
    const int tonic = PitchClassOfName(recipe.tonic);
    switch (recipe.mode) {
        case Mode::kMajor:
            return Scale::Major(tonic);
        case Mode::kMinor:
            return Scale::NaturalMinor(tonic);
        case Mode::kDorian:
            return Scale::Dorian(tonic);
        case Mode::kMixolydian:
            return Scale::Mixolydian(tonic);
    }
    return Scale::Major(tonic);
}

// Keeps the spans that start before start + ticks. Spans are kept whole, not cut, so a chord that
// begins inside the window but runs past its end keeps its full length.
std::vector<ChordSpan> FirstBars(const std::vector<ChordSpan>& chords, uint32_t start,
                                 uint32_t ticks) {
    std::vector<ChordSpan> kept;
    for (const ChordSpan& span : chords)
        if (span.start < start + ticks) kept.push_back(span);
    return kept;
}

// Adds a signed offset to each note's start. Build shifts a new theme by minus the section's tick
// to make it start at 0, then by the tick of each section that plays it.
void Shift(std::vector<NoteEvent>& notes, int64_t by) {
    for (NoteEvent& note : notes) note.start = static_cast<uint32_t>(note.start + by);
}

Song Build(const GameTrackSpec& recipe) {
    const Meter meter = MeterOf(recipe.meter);
    const Scale scale = ScaleOf(recipe);
    const uint32_t bar = meter.ticksPerBar;
    // Looked up with at() for body letters, so a letter with no chart throws instead of inserting
    // a new entry.
    const std::map<char, const char*> charts = {
        {'A', recipe.chartA}, {'B', recipe.chartB}, {'C', recipe.chartC}};
    const std::string form = recipe.form;
    const std::string title = recipe.title;

    ArrangementPlan plan;
    plan.title = title;
    plan.seed = recipe.seed;
    plan.meter = meter;
    plan.keySharps = recipe.keySharps;
    plan.minorKey = recipe.mode == Mode::kMinor;
    plan.melodyProgram = recipe.melodyProgram;
    plan.compProgram = recipe.compProgram;
    plan.bassProgram = recipe.bassProgram;
    plan.padProgram = recipe.padProgram;
    plan.bass = recipe.bass;
    plan.comp = recipe.comp;
    plan.drums = recipe.drums;
    plan.swing = recipe.swing;
    plan.compLow = 55;
    plan.compHigh = 76;

    // One generator serves every theme in the order the letters first appear, so reordering the
    // form changes which random values each theme receives.
    NoiseSource random(recipe.seed * 7919);
    std::map<char, std::vector<NoteEvent>> themes;  // each section's melody, from its start
    std::map<char, int> occurrences;
    int currentProgram = recipe.melodyProgram;
    uint32_t tick = 0;
    // Counts the body sections so the last one can be found. For example, "IAABACAO" has six.
    std::size_t bodySections = 0;
    for (char letter : form)
        if (charts.count(letter)) ++bodySections;
    std::size_t bodyIndex = 0;

    for (char letter : form) {
        if (letter == 'I') {
            // The intro has no melody. Its chords are A's chords parsed at the current tick and
            // cut to four bars.
            const std::vector<ChordSpan> intro =
                FirstBars(ParseChordChart(recipe.chartA, meter, tick, title), tick, 4 * bar);
            plan.chords.insert(plan.chords.end(), intro.begin(), intro.end());
            // The third value is the slot the body sections fill with their intensity, 0 here.
            plan.sections.push_back({tick, 4, 0, true, false, false});
            tick += 4 * bar;
        } else if (letter == 'O') {
            // Bars 6 and 7 of A with their melody, then A's closing chord held.
            const std::vector<ChordSpan> a = ParseChordChart(recipe.chartA, meter, 0, title);
            // Takes the spans that start within bars 6 and 7, ticks 5*bar up to 7*bar, and moves
            // them so bar 6 lands at the outro's start.
            for (const ChordSpan& span : a) {
                if (span.start < 5 * bar || span.start >= 7 * bar) continue;
                ChordSpan moved = span;
                moved.start = span.start - 5 * bar + tick;
                plan.chords.push_back(moved);
            }
            // The tempo map at the end reads finalBar, which is set only here.
            plan.finalBar = tick + 2 * bar;
            // Holds for one bar whatever chord A has at the start of its bar 8.
            plan.chords.push_back({plan.finalBar, bar, ChordAt(a, 7 * bar)});
            plan.sections.push_back({tick, 2, 1, false, true, false});
            plan.sections.push_back({plan.finalBar, 1, 2, false, true, true});

            // Switches back to the main melody sound if the last section used the alternate one.
            // The switch comes 60 ticks early, or at the tick itself when the tick is 60 or less.
            if (currentProgram != recipe.melodyProgram) {
                plan.melodySwitches.push_back({tick > 60 ? tick - 60 : tick, recipe.melodyProgram});
                currentProgram = recipe.melodyProgram;
            }
            // With no A note starting exactly at bar 8, the closing key is the range midpoint.
            // Track 1's range of 65 to 84 gives 74.
            int closingKey = (recipe.melodyLow + recipe.melodyHigh) / 2;
            // operator[] yields an empty theme if no A section came before the outro, and then no
            // notes are copied.
            for (const NoteEvent& note : themes['A']) {
                if (note.start >= 5 * bar && note.start < 7 * bar) {
                    NoteEvent moved = note;
                    moved.start = note.start - 5 * bar + tick;
                    plan.melody.push_back(moved);
                }
                if (note.start == 7 * bar) closingKey = note.key;
            }
            // The final note lasts a bar and a half, so it rings past the closing chord's single
            // bar.
            plan.melody.push_back({plan.finalBar, bar + bar / 2, closingKey, 96});
            tick = plan.finalBar + bar;
        } else {
            const std::vector<ChordSpan> chords =
                ParseChordChart(charts.at(letter), meter, tick, title);
            // Only the last span's end is checked. It must fall exactly eight bars after the
            // section's start.
            if (chords.back().start + chords.back().length != tick + 8 * bar)
                throw std::invalid_argument(title + ": section " + letter + " is not eight bars");
            plan.chords.insert(plan.chords.end(), chords.begin(), chords.end());
            // seen counts earlier appearances of this letter: 0 for the first, 1 for the second,
            // and so on.
            const int seen = occurrences[letter]++;
            if (!themes.count(letter)) {
                MelodyPlan melodyPlan;
                melodyPlan.start = tick;
                melodyPlan.bars = 8;
                melodyPlan.feel = recipe.feel;
                melodyPlan.low = recipe.melodyLow;
                melodyPlan.high = recipe.melodyHigh;
                melodyPlan.endOnTonic = letter == 'A';
                // March melodies get a shorter legato value (0.7) than all other feels (0.92).
                melodyPlan.legato = recipe.feel == MelodyFeel::kMarch ? 0.7 : 0.92;
                std::vector<NoteEvent> theme =
                    ComposeMelody(chords, scale, meter, melodyPlan, random);
                // The theme is stored relative to its section's start so it can be placed again at
                // any later tick.
                Shift(theme, -static_cast<int64_t>(tick));
                themes[letter] = theme;
            }
            std::vector<NoteEvent> notes = themes[letter];
            Shift(notes, tick);
            plan.melody.insert(plan.melody.end(), notes.begin(), notes.end());

            // In "IAABACBAO" the A sections run main, alternate, main, alternate. The C section
            // uses the alternate program and both B sections use the main one.
            const bool alternate = letter == 'C' || (letter == 'A' && seen % 2 == 1);
            const int program = alternate ? recipe.melodyAltProgram : recipe.melodyProgram;
            if (program != currentProgram) {
                // Just before the section, so the new sound is ready for its first note.
                plan.melodySwitches.push_back({tick > 60 ? tick - 60 : tick, program});
                currentProgram = program;
            }
            ++bodyIndex;
            // Intensity is 2 for B, for an A seen at least twice before, and for the last body
            // section. Otherwise it is 1. In "IAABACAO" that gives A 1, A 1, B 2, A 2, C 1, A 2.
            int intensity = 1;
            if (letter == 'B' || bodyIndex == bodySections || (letter == 'A' && seen >= 2))
                intensity = 2;
            plan.sections.push_back({tick, 8, intensity, true, true, false});
            tick += 8 * bar;
        }
    }
    // Slowing down into the final chord.
    plan.tempo = {
        {0, recipe.bpm}, {plan.finalBar - bar, recipe.bpm * 0.93}, {plan.finalBar, recipe.bpm * 0.85}};
    // The tempo map above slows track 1's 120 bpm to 111.6 one bar before the final chord and to
    // 102 on it.
    return Arrange(plan);
}

}  // namespace

// Numbers outside 1 to kGameTrackCount throw std::out_of_range. A malformed recipe can still throw
// from Build.
Song BuildGameTrack(int number) {
    if (number < 1 || number > kGameTrackCount)
        throw std::out_of_range("game track number out of range");
    return Build(kGameTracks[number - 1]);
}

}  // namespace k3::assets
