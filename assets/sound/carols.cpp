/*
 * Holds a fixed table of carols, each with a melody, a chord chart, a key, instruments and a list
 * of verses, and turns one of them into a Song. Build parses the melody and the chart once and
 * checks that they end together. It then lays out on one tick timeline a chords-only introduction,
 * each verse in turn with its own instruments, loudness and key, an optional one-bar dominant
 * before a key change, and a held final chord with a slowing tempo. The resulting ArrangementPlan
 * goes to Arrange, which writes the accompaniment.
 */
#include "assets/sound/carols.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "assets/sound/arrangement.h"
#include "assets/sound/music_notation.h"

namespace k3::assets {
namespace {

// Instrument program numbers, used as the melody, descant, comp, bass and pad programs of the
// plan.
enum Program {
    kPiano = 0,
    kCelesta = 8,
    kGlockenspiel = 9,
    kMusicBox = 10,
    kVibraphone = 11,
    kChurchOrgan = 19,
    kAccordion = 21,
    kNylonGuitar = 24,
    kSteelGuitar = 25,
    kAcousticBass = 32,
    kFingerBass = 33,
    kViolin = 40,
    kCello = 42,
    kPizzicato = 45,
    kHarp = 46,
    kStrings = 48,
    kSlowStrings = 49,
    kChoir = 52,
    kTrumpet = 56,
    kTuba = 58,
    kFrenchHorn = 60,
    kBrassSection = 61,
    kOboe = 68,
    kClarinet = 71,
    kFlute = 73,
    kRecorder = 74,
};

// Only two meters are used; MeterOf maps them to the Meter presets.
enum class MeterKind { kFourFour, kThreeFour };

// One pass through the tune. A carol's verses are played in list order, each with its own
// settings.
struct Verse {
    int melodyProgram;
    int descantProgram;  // doubles the melody an octave higher, or kNoInstrument
    // Becomes the intensity of the verse's section: 0 light, 1 normal, 2 full. At 2 the pad also
    // sounds, if the carol has one.
    int intensity;
    int transpose;  // semitones: a last verse may rise into a new key
};

// Everything needed to build one carol. The melody begins with a pickup of pickupQuarters quarter
// notes, while the chord chart begins at the first full bar, so the melody's ticks run the pickup
// ahead of the chart's.
struct CarolSpec {
    const char* title;
    // Passed to the plan as the seed of its NoiseSource.
    uint64_t seed;
    double bpm;
    MeterKind meter;
    // Note name of the key's tonic. It is used only to find the dominant when a verse changes key.
    const char* tonic;
    bool minor;
    // Key signature as a count of sharps, negative for flat keys such as F. It is copied to the
    // song unchanged, even when later verses are transposed.
    int keySharps;
    // Length of the upbeat before the first full bar, in quarter notes; 0 when the tune starts on
    // a downbeat.
    double pickupQuarters;
    const char* melody;
    const char* chords;  // from the first full bar; the last bar may be short
    int compProgram;
    int bassProgram;
    int padProgram;
    BassStyle bass;
    CompStyle comp;
    DrumStyle drums;
    // Bars of chords alone before the first verse. The first verse's pickup sounds inside the last
    // of these bars.
    int introBars;
    // Must not be empty, because Build reads the first entry for the opening instrument and key.
    std::vector<Verse> verses;
};

// Built once, on first use, and kept for the rest of the program. BuildCarol indexes it by carol
// number minus one.
const std::vector<CarolSpec>& Carols() {
    // In every entry, bars in the melody and chord strings are separated by '|'. Within a chord
    // bar, the numbers after ':' add up to the beats of the meter, as 'C:1 G7:1 C:2' does in 4/4
    // and 'C7:1 F:2' does in 3/4.
    static const std::vector<CarolSpec> carols = {
        {"Christmas track 1: Jingle Bells",
         0x58A501,
         200,
         MeterKind::kFourFour,
         "G",
         false,
         1,
         0,
         // Verse.
         "D4q B4q A4q G4q | D4h. D4e D4e | D4q B4q A4q G4q | E4w | E4q C5q B4q A4q | F#4w |"
         "D5q D5q C5q A4q | B4w | D4q B4q A4q G4q | D4w | D4q B4q A4q G4q | E4h. E4q |"
         "E4q C5q B4q A4q | D5q D5q D5q D5q | E5q D5q C5q A4q | G4h Rh |"
         // Refrain.
         "B4q B4q B4h | B4q B4q B4h | B4q D5q G4q. A4e | B4w | C5q C5q C5q. C5e |"
         "C5q B4q B4q B4e B4e | B4q A4q A4q B4q | A4h D5h | B4q B4q B4h | B4q B4q B4h |"
         "B4q D5q G4q. A4e | B4w | C5q C5q C5q. C5e | C5q B4q B4q B4e B4e | D5q D5q C5q A4q | G4w",
         "G | G | G | C | C | D7 | D7 | G | G | G | G | C | C | G | Am7 D7 | G |"
         "G | G | G | G | C | G | A7 | D7 | G | G | G | G | C | G | D7 | G",
         kPiano,
         kAcousticBass,
         kNoInstrument,
         BassStyle::kTwoBeat,
         CompStyle::kAfterbeats,
         DrumStyle::kSleighBells,
         4,
         {{kGlockenspiel, kNoInstrument, 1, 0},
          {kBrassSection, kGlockenspiel, 2, 0},
          {kClarinet, kGlockenspiel, 2, 2}}},

        {"Christmas track 2: Silent Night",
         0x58A502,
         88,
         MeterKind::kThreeFour,
         "C",
         false,
         0,
         0,
         "G4q. A4e G4q | E4h. | G4q. A4e G4q | E4h. | D5h D5q | B4h. | C5h C5q | G4h. |"
         "A4h A4q | C5q. B4e A4q | G4q. A4e G4q | E4h. | A4h A4q | C5q. B4e A4q |"
         "G4q. A4e G4q | E4h. | D5h D5q | F5q. D5e B4q | C5h. | E5h. | C5q G4q E4q |"
         "G4q. F4e D4q | C4h. | C4h.",
         "C | C | C | C | G7 | G7 | C | C | F | F | C | C | F | F | C | C | G7 | G7 | C | C | C |"
         "G7 | C | C",
         kHarp,
         kCello,
         kSlowStrings,
         BassStyle::kHeldRoot,
         CompStyle::kArpeggioEighths,
         DrumStyle::kGentle,
         4,
         {{kFlute, kNoInstrument, 0, 0},
          {kChoir, kNoInstrument, 1, 0},
          {kClarinet, kCelesta, 2, 0}}},

        {"Christmas track 3: O Tannenbaum",
         0x58A503,
         108,
         MeterKind::kThreeFour,
         "F",
         false,
         -1,
         1,
         "C4q | F4e. F4s F4q. G4e | A4e. A4s A4q. A4e | G4e A4e Bb4q E4q | G4q F4q Re C5e |"
         "C5e A4e D5q. C5e | C5e Bb4e Bb4q. Bb4e | Bb4e G4e C5q. Bb4e | Bb4e A4e A4q. C4e |"
         "F4e. F4s F4q. G4e | A4e. A4s A4q. A4e | G4e A4e Bb4q E4q | G4q F4q",
         "F | F | C7 | C7:1 F:2 | F:1 Bb:2 | C7 | C7 | F | F | F | C7 | C7:1 F:1",
         kPiano,
         kPizzicato,
         kStrings,
         BassStyle::kWaltz,
         CompStyle::kWaltz,
         DrumStyle::kWaltz,
         4,
         {{kMusicBox, kNoInstrument, 0, 0},
          {kClarinet, kNoInstrument, 1, 0},
          {kViolin, kCelesta, 2, 0},
          {kFlute, kMusicBox, 2, 2}}},

        {"Christmas track 4: Deck the Halls",
         0x58A504,
         132,
         MeterKind::kFourFour,
         "C",
         false,
         0,
         0,
         "G4q. F4e E4q D4q | C4q D4q E4q C4q | D4e E4e F4e D4e E4q. D4e | C4q B3q C4h |"
         "G4q. F4e E4q D4q | C4q D4q E4q C4q | D4e E4e F4e D4e E4q. D4e | C4q B3q C4h |"
         "D4q. E4e F4q D4q | E4q. F4e G4q D4q | E4e F4e G4q A4e B4e C5q | B4q A4q G4h |"
         "G4q. F4e E4q D4q | C4q D4q E4q C4q | A4e A4e A4e A4e G4q. F4e | E4q D4q C4h",
         "C | C:1 G7:1 C:2 | G7:2 C:2 | F:1 G7:1 C:2 | C | C:1 G7:1 C:2 | G7:2 C:2 |"
         "F:1 G7:1 C:2 | G7 | C:2 G7:2 | C:2 F:1 C:1 | G | C | C:1 G7:1 C:2 | F:2 C:2 |"
         "C:1 G7:1 C:2",
         kPiano,
         kFingerBass,
         kStrings,
         BassStyle::kHalves,
         CompStyle::kBlockQuarters,
         DrumStyle::kPop,
         4,
         {{kBrassSection, kNoInstrument, 1, 12},
          {kFlute, kGlockenspiel, 1, 12},
          {kTrumpet, kGlockenspiel, 2, 14}}},

        {"Christmas track 5: We Wish You a Merry Christmas",
         0x58A505,
         152,
         MeterKind::kThreeFour,
         "G",
         false,
         1,
         1,
         "D4q | G4q G4e A4e G4e F#4e | E4q E4q E4q | A4q A4e B4e A4e G4e | F#4q D4q D4q |"
         "B4q B4e C5e B4e A4e | G4q E4q D4e D4e | E4q A4q F#4q | G4h D4q | G4q G4q G4q |"
         "F#4h F#4q | G4q F#4q E4q | D4h A4q | B4q A4e A4e G4e G4e | D5q D4q D4e D4e |"
         "E4q A4q F#4q | G4h.",
         "G | C | A7 | D | B7 | Em | C:1 D7:2 | G | G | D | Em:1 D:1 A7:1 | D | G:1 D7:1 G:1 | G |"
         "C:1 D7:2 | G",
         kPiano,
         kTuba,
         kNoInstrument,
         BassStyle::kWaltz,
         CompStyle::kWaltz,
         DrumStyle::kWaltz,
         4,
         {{kAccordion, kNoInstrument, 1, 0},
          {kViolin, kNoInstrument, 1, 0},
          {kClarinet, kGlockenspiel, 2, 0},
          {kAccordion, kGlockenspiel, 2, 1}}},

        {"Christmas track 6: Joy to the World",
         0x58A506,
         96,
         MeterKind::kFourFour,
         "D",
         false,
         2,
         0,
         "D5q C#5e. B4s A4q. G4e | F#4q E4q D4q. A4e | B4q. B4e C#5q. C#5e | D5h. Re D5e |"
         "D5e C#5e B4e A4e A4e. G4s F#4e D5e | D5e C#5e B4e A4e A4e. G4s F#4e F#4e |"
         "F#4e F#4e F#4e F#4s G4s A4q. G4s F#4s | E4e E4e E4e E4s F#4s G4q. F#4s E4s |"
         "D4e D5q B4e A4e. G4s F#4e G4e | F#4q E4q D4h",
         "D | A7:2 D:2 | G:2 A:2 | D | D | D | D | A7 | D:1 G:1 D:1 A7:1 | A7:2 D:2",
         kChurchOrgan,
         kTuba,
         kStrings,
         BassStyle::kHalves,
         CompStyle::kPad,
         DrumStyle::kHymn,
         2,
         {{kTrumpet, kNoInstrument, 1, 0},
          {kFrenchHorn, kNoInstrument, 1, 0},
          {kChoir, kGlockenspiel, 2, 0},
          {kBrassSection, kGlockenspiel, 2, 2}}},

        {"Christmas track 7: Good King Wenceslas",
         0x58A507,
         120,
         MeterKind::kFourFour,
         "G",
         false,
         1,
         0,
         "G4q G4q G4q A4q | G4q G4q D4h | E4q D4q E4q F#4q | G4h G4h |"
         "G4q G4q G4q A4q | G4q G4q D4h | E4q D4q E4q F#4q | G4h G4h |"
         "D5q C5q B4q A4q | B4q A4q G4h | E4q D4q E4q F#4q | G4h G4h |"
         "D4q D4q E4q F#4q | G4q G4q A4h | D5q C5q B4q A4q | G4h C5h | G4w",
         "G | G:2 D:2 | C:2 D:2 | G | G | G:2 D:2 | C:2 D:2 | G | G:1 C:1 G:1 D:1 | G:1 D:1 G:2 |"
         "C:2 D:2 | G | G:2 D:2 | G:1 Em:1 D:2 | G:1 C:1 G:1 D:1 | G:2 C:2 | G",
         kSteelGuitar,
         kAcousticBass,
         kNoInstrument,
         BassStyle::kTwoBeat,
         CompStyle::kStrum,
         DrumStyle::kMarch,
         4,
         {{kRecorder, kNoInstrument, 0, 0},
          {kOboe, kNoInstrument, 1, 0},
          {kTrumpet, kRecorder, 2, 0}}},

        {"Christmas track 8: God Rest Ye Merry Gentlemen",
         0x58A508,
         144,
         MeterKind::kFourFour,
         "E",
         true,
         1,
         1,
         "E4q | E4q B4q B4q A4q | G4q F#4q E4q D4q | E4q F#4q G4q A4q | B4h. E4q |"
         "E4q B4q B4q A4q | G4q F#4q E4q D4q | E4q F#4q G4q A4q | B4h. B4q |"
         "C5q A4q B4q C5q | D5q E5q B4q A4q | G4q E4q F#4q G4q | A4h G4q A4q |"
         "B4h C5q B4q | B4q A4q G4q F#4q | E4h G4e F#4e E4q | A4h G4q A4q |"
         "B4q C5q D5q E5q | B4q A4q G4q F#4q | E4h.",
         "Em | Em:1 Bm:1 C:1 G:1 | C:1 D:1 Em:1 D:1 | B7:3 Em:1 | Em | Em:1 Bm:1 C:1 G:1 |"
         "C:1 D:1 Em:1 D:1 | B7 | C:1 D:1 G:1 Am:1 | G:1 C:1 G:1 D:1 | Em:2 D:1 G:1 |"
         "D:2 G:1 D:1 | G:2 C:1 G:1 | Em:1 D:1 Em:1 B7:1 | Em:2 C:2 | D:2 G:1 D:1 |"
         "G:1 Am:1 G:1 C:1 | Em:1 D:1 Em:1 B7:1 | Em:3",
         kSteelGuitar,
         kFingerBass,
         kNoInstrument,
         BassStyle::kEighths,
         CompStyle::kStrum,
         DrumStyle::kRock,
         4,
         {{kViolin, kNoInstrument, 1, 0}, {kFlute, kNoInstrument, 1, 0}, {kViolin, kFlute, 2, 0}}},

        {"Christmas track 9: O Come All Ye Faithful",
         0x58A509,
         100,
         MeterKind::kFourFour,
         "A",
         false,
         3,
         1,
         "A4q | A4h E4q A4q | B4h E4h | C#5q B4q C#5q D5q | C#5h B4q A4q | A4h G#4q F#4q |"
         "G#4q A4q B4q C#5q | G#4h F#4q. E4e | E4w | E5h D5q C#5q | D5h C#5h |"
         "B4q C#5q A4q B4q | G#4q. F#4e E4q A4q | A4q G#4q A4q B4q | A4h E4q C#5q |"
         "C#5q B4q C#5q D5q | C#5h B4q C#5q | D5q C#5q B4q A4q | G#4h A4q D5q |"
         "C#5h B4q. A4e | A4h.",
         "A | E | A:1 E:1 A:1 D:1 | A:2 E:1 A:1 | A:2 E:1 B7:1 | E:1 A:1 E:1 A:1 | E:2 B7:2 |"
         "E | A | D:2 A:2 | E:1 A:2 E:1 | E:3 A:1 | A:1 E:1 A:1 E:1 | A | A:1 E:1 A:1 D:1 |"
         "A:2 E:1 A:1 | D:1 A:1 E:1 A:1 | E:2 A:1 D:1 | A:2 E7:2 | A:3",
         kPiano,
         kFingerBass,
         kStrings,
         BassStyle::kBallad,
         CompStyle::kArpeggioEighths,
         DrumStyle::kBallad,
         2,
         {{kPiano, kNoInstrument, 0, 0}, {kChoir, kNoInstrument, 1, 0}, {kTrumpet, kChoir, 2, 1}}},

        {"Christmas track 10: Hark the Herald Angels Sing",
         0x58A50A,
         104,
         MeterKind::kFourFour,
         "F",
         false,
         -1,
         0,
         "C4q F4q F4q. E4e | F4q A4q A4q G4q | C5q C5q C5q. Bb4e | A4q G4q A4h |"
         "C4q F4q F4q. E4e | F4q A4q A4q G4q | C5q G4q G4q. E4e | E4q D4q C4h |"
         "C5q C5q C5q F4q | Bb4q A4q A4q G4q | C5q C5q C5q F4q | Bb4q A4q A4q G4q |"
         "D5q D5q D5q C5q | Bb4q A4q Bb4h | G4q A4e Bb4e C5q. F4e | F4q G4q A4h |"
         "D5q. D5e D5q C5q | Bb4q A4q Bb4h | G4q A4e Bb4e C5q. F4e | F4q G4q F4h",
         "F | F:3 C:1 | F:2 C:2 | F:1 C:1 F:2 | F | F:3 C:1 | C | C:1 G7:1 C:2 | F |"
         "Bb:1 F:2 C:1 | F | Bb:1 F:2 C:1 | Bb:3 F:1 | Gm:1 D7:1 Gm:2 | C:1 C7:1 F:2 |"
         "Bb:1 C:1 F:2 | Bb:3 F:1 | Gm:1 D7:1 Gm:2 | C:1 C7:1 F:2 | Bb:1 C7:1 F:2",
         kPiano,
         kTuba,
         kStrings,
         BassStyle::kHalves,
         CompStyle::kBlockQuarters,
         DrumStyle::kMarch,
         2,
         {{kBrassSection, kNoInstrument, 1, 0},
          {kFrenchHorn, kNoInstrument, 1, 0},
          {kTrumpet, kGlockenspiel, 2, 2}}},
    };
    return carols;
}

// The three-four kind gets Meter::ThreeFour; the other kind gets four-four.
Meter MeterOf(MeterKind kind) {
    return kind == MeterKind::kThreeFour ? Meter::ThreeFour() : Meter::FourFour();
}

// Records a program change only when it differs from `current`, then updates `current`.
// Consecutive verses on the same instrument therefore add no switch.
void AddSwitch(std::vector<ProgramSwitch>& switches, int& current, uint32_t tick, int program) {
    if (program == current) return;
    switches.push_back({tick, program});
    current = program;
}

Song Build(const CarolSpec& spec) {
    const std::string title = spec.title;
    const Meter meter = MeterOf(spec.meter);
    const uint32_t bar = meter.ticksPerBar;
    // The pickup in ticks, rounded: a value of 1 gives kTicksPerQuarter ticks, and 0 gives none.
    const auto pickup = static_cast<uint32_t>(std::lround(spec.pickupQuarters * kTicksPerQuarter));
    // The melody's ticks include the pickup, so its first full bar starts at tick `pickup`.
    const std::vector<NoteEvent> tune = ParseMelody(spec.melody, meter, pickup, title);
    std::vector<ChordSpan> chart = ParseChordChart(spec.chords, meter, 0, title);

    // The melody runs pickup ticks ahead of the chart, so the two ends must differ by exactly the
    // pickup. A tune longer or shorter than its chart is rejected before anything is built.
    const uint32_t tuneEnd = tune.back().start + tune.back().length;
    const uint32_t chartEnd = chart.back().start + chart.back().length;
    if (tuneEnd != chartEnd + pickup)
        throw std::invalid_argument(title + ": melody and chords differ in length");
    // A short last bar (completed by the pickup) belongs to the last chord.
    const uint32_t verseTicks = (chartEnd + bar - 1) / bar * bar;
    // Example in 3/4 with a one-quarter pickup: if the chart ends two quarters into its last bar,
    // chartEnd falls one quarter short of a bar line. verseTicks rounds up to that line, and the
    // last chord gains the missing quarter. A chart that ends on a bar line is left unchanged.
    chart.back().length += verseTicks - chartEnd;
    // Pitch class of the tonic, used below to build the dominant chord for a key change.
    const int tonic = PitchClassOfName(spec.tonic);

    ArrangementPlan plan;
    plan.title = title;
    plan.seed = spec.seed;
    plan.meter = meter;
    plan.keySharps = spec.keySharps;
    plan.minorKey = spec.minor;
    plan.compProgram = spec.compProgram;
    plan.bassProgram = spec.bassProgram;
    plan.padProgram = spec.padProgram;
    plan.bass = spec.bass;
    plan.comp = spec.comp;
    plan.drums = spec.drums;
    // The plan starts on the first verse's instrument; later verses change it through program
    // switches.
    plan.melodyProgram = spec.verses.front().melodyProgram;
    plan.descantProgram = kNoInstrument;
    // The descant program starts as that of the first verse that has a descant, so no switch is
    // needed when the descant first enters.
    for (const Verse& verse : spec.verses)
        if (verse.descantProgram != kNoInstrument && plan.descantProgram == kNoInstrument)
            plan.descantProgram = verse.descantProgram;

    // Introduction: the opening bars of the chords, without the tune.
    uint32_t tick = 0;
    // Chart spans are copied in the first verse's key until one starts at or after introBars bars.
    // The chart is in time order, so the break ends the search.
    for (const ChordSpan& span : chart) {
        if (span.start >= static_cast<uint32_t>(spec.introBars) * bar) break;
        plan.chords.push_back(
            {span.start, span.length, span.chord.Transposed(spec.verses.front().transpose)});
    }
    // Introduction section: light intensity, with a drum fill into the first verse and no opening
    // crash.
    plan.sections.push_back({0, static_cast<uint32_t>(spec.introBars), 0, true, false, false});
    // The first verse's full bars start right after the introduction.
    tick = static_cast<uint32_t>(spec.introBars) * bar;

    // These track the programs and key currently in force, so that switches and dominant bars are
    // added only on a change.
    int melodyProgram = plan.melodyProgram;
    int descantProgram = plan.descantProgram;
    int transpose = spec.verses.front().transpose;
    for (std::size_t v = 0; v < spec.verses.size(); ++v) {
        const Verse& verse = spec.verses[v];
        // A transpose different from the previous verse's inserts a one-bar section on the new
        // dominant and pushes this verse back by that bar.
        if (verse.transpose != transpose) {
            // One bar on the new key's dominant seventh leads into the rising verse.
            Chord dominant = ParseChordSymbol("C7").Transposed(tonic + verse.transpose + 7);
            plan.chords.push_back({tick, bar, dominant});
            // The dominant bar takes the coming verse's intensity, leads in with a fill and has no
            // crash.
            plan.sections.push_back({tick, 1, verse.intensity, true, false, false});
            tick += bar;
            transpose = verse.transpose;
        }
        // Starting the tune pickup ticks early puts its first full bar exactly at tick, so the
        // pickup notes sound at the end of the bar before.
        const uint32_t tuneStart = tick - pickup;
        // Switches land 60 ticks before the tune starts, or at 0 if the tune starts earlier, so
        // the new instrument is set before its first note.
        AddSwitch(plan.melodySwitches, melodyProgram, tuneStart > 60 ? tuneStart - 60 : 0,
                  verse.melodyProgram);
        // A verse without a descant leaves the descant program as it was and adds no descant
        // notes.
        if (verse.descantProgram != kNoInstrument)
            AddSwitch(plan.descantSwitches, descantProgram, tuneStart > 60 ? tuneStart - 60 : 0,
                      verse.descantProgram);
        // Each note is shifted in time and in key, and its velocity is replaced.
        for (const NoteEvent& note : tune) {
            NoteEvent moved = note;
            moved.start = note.start + tuneStart;
            moved.key = note.key + verse.transpose;
            // sinceDownbeat counts from the verse's first full bar, so pickup notes are negative
            // and never accented. Example in 4/4: a note exactly one bar into the verse gets 100,
            // and a note one beat later gets 88.
            const int64_t sinceDownbeat = static_cast<int64_t>(moved.start) - tick;
            const bool downbeat = sinceDownbeat >= 0 && sinceDownbeat % bar == 0;
            moved.velocity = downbeat ? 100 : 88;
            plan.melody.push_back(moved);
            if (verse.descantProgram != kNoInstrument) {
                NoteEvent high = moved;
                high.key += 12;
                // Descant notes sit an octave up at two thirds of the melody velocity; with
                // integer division, 100 gives 66 and 88 gives 58.
                high.velocity = moved.velocity * 2 / 3;
                plan.descant.push_back(high);
            }
        }
        // The whole chart repeats for each verse, at this verse's tick and in its key, including
        // the lengthened last chord.
        for (const ChordSpan& span : chart)
            plan.chords.push_back(
                {span.start + tick, span.length, span.chord.Transposed(verse.transpose)});
        // Each verse covers verseTicks / bar whole bars and opens with a crash. Every verse except
        // the last gets a fill into what follows; the last leads into the ending without one.
        plan.sections.push_back(
            {tick, verseTicks / bar, verse.intensity, v + 1 < spec.verses.size(), true, false});
        // The next verse, or the final chord, starts right after this verse's last full bar.
        tick += verseTicks;
    }

    // The final chord, with the tune's last note held into it.
    plan.finalBar = tick;
    // The held final chord repeats the chart's last chord in the key of the last verse.
    plan.chords.push_back({tick, bar, chart.back().chord.Transposed(transpose)});
    // Ending section: one bar at full intensity, with a crash at the start and no fill.
    plan.sections.push_back({tick, 1, 2, false, true, true});
    // The last note of the melody and of the descant, each the last one pushed, is stretched to
    // the end of the final bar. An empty list is skipped.
    for (auto* notes : {&plan.melody, &plan.descant}) {
        if (notes->empty()) continue;
        NoteEvent& last = notes->back();
        last.length = tick + bar - last.start;
    }
    // The tempo eases off two bars before the final chord and slows further on it; at 200 bpm it
    // drops to 184 and then to 160.
    plan.tempo = {{0, spec.bpm}, {tick - 2 * bar, spec.bpm * 0.92}, {tick, spec.bpm * 0.8}};
    return Arrange(plan);
}

}  // namespace

// Carol numbers start at 1. Any number outside 1..kCarolCount throws std::out_of_range.
Song BuildCarol(int number) {
    if (number < 1 || number > kCarolCount) throw std::out_of_range("carol number out of range");
    return Build(Carols()[static_cast<std::size_t>(number - 1)]);
}

}  // namespace k3::assets
