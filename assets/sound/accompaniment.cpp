/*
 * Turns a chord chart into note events for an accompaniment: a bass line, chord comping and drums,
 * plus a pass that scales velocities by section intensity. The chart is a vector of ChordSpans in
 * start order. SpanAt finds the span under a tick and FitToChord cuts notes at that span's end;
 * bass and comping both walk the chart bar by bar or beat by beat using the Meter's tick sizes. A
 * NoiseSource drives velocity jitter and the few random choices. BuildDrums works from Sections
 * instead of chords, and ShapeDynamics is applied to finished notes afterwards.
 */
#include "assets/sound/accompaniment.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace k3::assets {
namespace {

// Note lengths below are often these values minus a few ticks, which leaves a short gap before the
// next note.
constexpr uint32_t kQuarter = kTicksPerQuarter;
constexpr uint32_t kEighth = kQuarter / 2;
constexpr uint32_t kSixteenth = kQuarter / 4;

// Bass register: roots between A1 and G#2, other notes up to D3.
constexpr int kBassRootLow = 33;
constexpr int kBassRootHigh = 44;
// Upper limit for fifths, chord tones and approach notes; octaves may reach five keys beyond it.
constexpr int kBassHigh = 50;

// Gives a remainder in 0..11 even for negative values: Mod12(-1) is 11.
int Mod12(int value) {
    return ((value % 12) + 12) % 12;
}

// The key of `pitchClass` nearest to `near` inside [low, high].
int PlaceNear(int pitchClass, int near, int low, int high) {
    // Scans the range and keeps the closest key with the right pitch class. On a tie the lower key
    // wins, because only a strictly closer key replaces the current one. Example: pitch class 9
    // near 40 in 33..44 finds only 33, since 45 is out of range. If the range holds no such key
    // (it is narrower than an octave), the first key of that class at or above low is returned,
    // and that key can lie above high.
    int best = -1;
    for (int key = low; key <= high; ++key) {
        if (Mod12(key) != Mod12(pitchClass)) continue;
        if (best < 0 || std::abs(key - near) < std::abs(best - near)) best = key;
    }
    return best < 0 ? low + Mod12(pitchClass - low) : best;
}

// Returns the last span starting at or before tick, stopping at the first later start, so chords
// must be in start order. A tick before the first span gets the first span. The chart must not be
// empty.
const ChordSpan& SpanAt(const std::vector<ChordSpan>& chords, uint32_t tick) {
    const ChordSpan* found = &chords.front();
    for (const ChordSpan& span : chords) {
        if (span.start <= tick)
            found = &span;
        else
            break;
    }
    return *found;
}

uint32_t ChartEnd(const std::vector<ChordSpan>& chords) {
    // Returns the end of the last span, or 0 for an empty chart; the loops over the chart stop
    // here.
    return chords.empty() ? 0 : chords.back().start + chords.back().length;
}

// Cuts a note so it ends where the chord under its start ends.
uint32_t FitToChord(const std::vector<ChordSpan>& chords, uint32_t start, uint32_t length) {
    // Gives 0 when start lies at or after that chord's end, for example in a gap between spans;
    // callers drop such notes.
    const ChordSpan& span = SpanAt(chords, start);
    const uint32_t end = std::min(start + length, span.start + span.length);
    return end > start ? end - start : 0;
}

int Humanise(int velocity, NoiseSource& random, int spread = 5) {
    // Adds random.Bipolar() times spread, rounded, then clamps the velocity to 1..127.
    const int offset = static_cast<int>(std::lround(random.Bipolar() * spread));
    return std::clamp(velocity + offset, 1, 127);
}

// Which note of the chord a pattern step plays; RoleKey turns it into a key.
enum class Role { kRoot, kFifth, kOctave, kThird, kSeventh };

// One step of a bass pattern, with offset and length in ticks measured from the bar start.
struct PatternNote {
    uint32_t offset;
    uint32_t length;
    Role role;
    int velocity;
};

// Gives the notes of one bar of a patterned bass. triple selects the 3/4 variants. kEighths fills
// the whole bar whatever its length, and kJig follows the meter's beat length. kHeldRoot and
// kWalking have no pattern, because BuildBassLine handles them itself.
std::vector<PatternNote> BassPattern(BassStyle style, const Meter& meter) {
    const bool triple = meter.ticksPerBar == 3 * kQuarter && meter.ticksPerBeat == kQuarter;
    switch (style) {
        case BassStyle::kBallad:
            if (triple) return {{0, 3 * kQuarter - 40, Role::kRoot, 84}};
            return {{0, 3 * kQuarter - 40, Role::kRoot, 86},
                    {3 * kQuarter, kQuarter - 40, Role::kFifth, 74}};
        case BassStyle::kHalves:
            if (triple)
                return {{0, 2 * kQuarter - 40, Role::kRoot, 88},
                        {2 * kQuarter, kQuarter - 40, Role::kFifth, 76}};
            return {{0, 2 * kQuarter - 60, Role::kRoot, 90},
                    {2 * kQuarter, 2 * kQuarter - 60, Role::kFifth, 80}};
        case BassStyle::kTwoBeat:
            return {{0, kQuarter - 120, Role::kRoot, 96},
                    {2 * kQuarter, kQuarter - 120, Role::kFifth, 88}};
        case BassStyle::kWaltz:
            return {{0, kQuarter + kEighth, Role::kRoot, 92}};
        case BassStyle::kEighths: {
            std::vector<PatternNote> notes;
            // Makes ticksPerBar / kEighth steps. Every fourth eighth (steps 3, 7, ...) jumps to
            // the octave, and even steps are accented.
            for (uint32_t step = 0; step < meter.ticksPerBar / kEighth; ++step)
                notes.push_back({step * kEighth, kEighth - 40,
                                 step % 4 == 3 ? Role::kOctave : Role::kRoot,
                                 step % 2 == 0 ? 92 : 78});
            return notes;
        }
        case BassStyle::kBossa:
            return {{0, 3 * kEighth - 40, Role::kRoot, 90},
                    {3 * kEighth, kEighth - 20, Role::kFifth, 72},
                    {2 * kQuarter, 3 * kEighth - 40, Role::kFifth, 86},
                    {7 * kEighth, kEighth - 20, Role::kRoot, 72}};
        case BassStyle::kFunk:
            return {{0, 2 * kSixteenth, Role::kRoot, 100},
                    {3 * kSixteenth, kSixteenth, Role::kOctave, 80},
                    {5 * kSixteenth, kSixteenth, Role::kRoot, 72},
                    {6 * kSixteenth, 2 * kSixteenth, Role::kRoot, 92},
                    {9 * kSixteenth, kSixteenth, Role::kSeventh, 78},
                    {10 * kSixteenth, 2 * kSixteenth, Role::kFifth, 90},
                    {12 * kSixteenth, kSixteenth, Role::kRoot, 84},
                    {14 * kSixteenth, kSixteenth, Role::kOctave, 80},
                    {15 * kSixteenth, kSixteenth, Role::kFifth, 70}};
        case BassStyle::kIsland:
            return {{0, 3 * kEighth - 40, Role::kRoot, 94},
                    {3 * kEighth, kEighth - 20, Role::kRoot, 76},
                    {2 * kQuarter, kQuarter - 60, Role::kFifth, 88},
                    {3 * kQuarter, kQuarter - 60, Role::kOctave, 82}};
        case BassStyle::kJig:
            return {{0, meter.ticksPerBeat - 80, Role::kRoot, 92},
                    {meter.ticksPerBeat, meter.ticksPerBeat - 80, Role::kFifth, 84}};
        case BassStyle::kHeldRoot:
        case BassStyle::kWalking:
            break;
    }
    return {};
}

int RoleKey(Role role, const Chord& chord, int root) {
    switch (role) {
        case Role::kRoot:
            return root;
        case Role::kFifth: {
            // Uses the perfect fifth when the chord has it, otherwise the chord's last interval
            // within an octave. A result above kBassHigh drops an octave: root 44 + 7 = 51 > 50
            // gives 39.
            const int fifth = chord.Contains(chord.root + 7) ? 7 : chord.intervals.back() % 12;
            return root + fifth <= kBassHigh ? root + fifth : root + fifth - 12;
        }
        case Role::kOctave:
            // The octave may reach kBassHigh + 5 (55); higher roots repeat the root instead.
            return root + 12 <= kBassHigh + 5 ? root + 12 : root;
        case Role::kThird:
            // Needs a chord with at least two intervals.
            return root + chord.intervals[1];
        case Role::kSeventh:
            // Without a fourth interval, this role falls back to the octave above the root.
            return root + (chord.intervals.size() > 3 ? chord.intervals[3] % 12 : 12);
    }
    return root;
}

// Plays one note per beat, each a beat less 40 ticks long, starting the line from key 40.
// Downbeats of a bar get velocity 94 and the other beats 84.
std::vector<NoteEvent> WalkingBass(const std::vector<ChordSpan>& chords, const Meter& meter,
                                   NoiseSource& random) {
    std::vector<NoteEvent> notes;
    const uint32_t end = ChartEnd(chords);
    int previous = 40;
    for (uint32_t tick = 0; tick < end; tick += meter.ticksPerBeat) {
        const ChordSpan& span = SpanAt(chords, tick);
        const Chord& chord = span.chord;
        const uint32_t next = tick + meter.ticksPerBeat;
        int key;
        // A chord that starts on this beat is played from its bass note, placed in 33..44 in the
        // octave closest to the previous note.
        if (span.start == tick) {
            key = PlaceNear(chord.bass, previous, kBassRootLow, kBassRootHigh);
        } else if (next >= span.start + span.length && next < end) {
            // Lead into the next chord from a semitone away (or from its fifth).
            const Chord& coming = SpanAt(chords, next).chord;
            // Approach notes fall on the chord's last beat, unless that beat is also the chart's
            // last.
            const int target = PlaceNear(coming.bass, previous, kBassRootLow, kBassRootHigh);
            // With 60% chance the line plays a semitone away from the side it comes from, so
            // previous 40 and target 38 give 39. Otherwise it plays the fifth above the target, or
            // the fourth below when the fifth would pass kBassHigh.
            const double choice = random.Uniform();
            if (choice < 0.6)
                key = target + (previous > target ? 1 : -1);
            else
                key = target + 7 <= kBassHigh ? target + 7 : target - 5;
        } else {
            // A chord tone other than the one just played, close to it.
            std::vector<int> candidates;
            // Every chord tone is placed in 31..kBassHigh nearest the previous note. A tone that
            // would repeat the previous key is removed, and the rest are sorted by distance.
            for (int pitchClass : chord.PitchClasses())
                candidates.push_back(PlaceNear(pitchClass, previous, 31, kBassHigh));
            candidates.erase(std::remove(candidates.begin(), candidates.end(), previous),
                             candidates.end());
            std::sort(candidates.begin(), candidates.end(), [&](int a, int b) {
                return std::abs(a - previous) < std::abs(b - previous);
            });
            // Takes the nearest tone, or the second nearest with 35% chance. With no tone left,
            // the previous key repeats.
            const std::size_t pick = candidates.size() > 1 && random.Uniform() < 0.35 ? 1 : 0;
            key = candidates.empty() ? previous : candidates[pick];
        }
        const bool downbeat = tick % meter.ticksPerBar == 0;
        notes.push_back({tick, meter.ticksPerBeat - 40, key, Humanise(downbeat ? 94 : 84, random)});
        previous = key;
    }
    return notes;
}

}  // namespace

// Chooses keys in [low, high] for a chord so that they move least from previous. Each rotation of
// the pitch classes (an inversion) is stacked from three octave positions, and a stack is kept
// only if its top key stays at or below high.
std::vector<int> VoiceChord(const Chord& chord, const std::vector<int>& previous, int low,
                            int high) {
    // Up to four distinct pitch classes; with five (ninth chords) the fifth gives way.
    std::vector<int> classes = chord.PitchClasses();
    // Removes entry 2 of the pitch classes, which the comment above takes to be the fifth.
    if (classes.size() > 4) classes.erase(classes.begin() + 2);
    std::vector<std::vector<int>> candidates;
    for (std::size_t rotation = 0; rotation < classes.size(); ++rotation) {
        for (int octaveShift = 0; octaveShift < 3; ++octaveShift) {
            std::vector<int> voicing;
            // The bottom key is the lowest key at or above low with that pitch class, raised by
            // whole octaves.
            int key = low + Mod12(classes[rotation] - low) + 12 * octaveShift;
            voicing.push_back(key);
            for (std::size_t i = 1; i < classes.size(); ++i) {
                const int pitchClass = classes[(rotation + i) % classes.size()];
                // Takes the next key of this class strictly above the current key. Example:
                // classes 0, 4, 7 from low 48 give 48, 52, 55; rotation 1 gives 52, 55, 60.
                key = key + 1 + Mod12(pitchClass - key - 1);
                voicing.push_back(key);
            }
            if (voicing.back() <= high) candidates.push_back(voicing);
        }
    }
    if (candidates.empty()) {
        // The range is too narrow for the whole chord: stack from the bottom anyway.
        std::vector<int> voicing;
        int key = low + Mod12(classes[0] - low);
        voicing.push_back(key);
        for (std::size_t i = 1; i < classes.size(); ++i) {
            key = key + 1 + Mod12(classes[i] - key - 1);
            voicing.push_back(key);
        }
        return voicing;
    }
    // When the voicing has as many notes as previous, the cost is the total motion voice by voice.
    // Otherwise (for example on the first chord, when previous is empty) the cost is four times
    // the distance of the voicing's centre from the middle of the range.
    auto cost = [&](const std::vector<int>& voicing) {
        if (previous.size() == voicing.size()) {
            int moved = 0;
            for (std::size_t i = 0; i < voicing.size(); ++i)
                moved += std::abs(voicing[i] - previous[i]);
            return moved;
        }
        const int middle = (low + high) / 2;
        const int centre = (voicing.front() + voicing.back()) / 2;
        return 4 * std::abs(centre - middle);
    };
    // min_element keeps the first of equal costs, so lower rotations and lower octaves win ties.
    return *std::min_element(candidates.begin(), candidates.end(),
                             [&](const auto& a, const auto& b) { return cost(a) < cost(b); });
}

std::vector<NoteEvent> BuildBassLine(const std::vector<ChordSpan>& chords, BassStyle style,
                                     const Meter& meter, NoiseSource& random) {
    // An empty chart gives no notes. previousRoot, starting at 40, keeps each root near the last
    // one played.
    if (chords.empty()) return {};
    if (style == BassStyle::kWalking) return WalkingBass(chords, meter, random);

    std::vector<NoteEvent> notes;
    int previousRoot = 40;
    if (style == BassStyle::kHeldRoot) {
        for (const ChordSpan& span : chords) {
            const int root = PlaceNear(span.chord.bass, previousRoot, kBassRootLow, kBassRootHigh);
            // Plays one held root per span, 30 ticks shorter than the span unless the span is 30
            // ticks or less.
            notes.push_back({span.start, span.length > 30 ? span.length - 30 : span.length, root,
                             Humanise(84, random)});
            previousRoot = root;
        }
        return notes;
    }

    const std::vector<PatternNote> pattern = BassPattern(style, meter);
    const uint32_t end = ChartEnd(chords);
    uint32_t barIndex = 0;
    // The pattern repeats every bar from tick 0 to the chart end, and steps starting at or after
    // the end are skipped.
    for (uint32_t bar = 0; bar < end; bar += meter.ticksPerBar, ++barIndex) {
        for (const PatternNote& step : pattern) {
            const uint32_t start = bar + step.offset;
            if (start >= end) continue;
            const ChordSpan& span = SpanAt(chords, start);
            const int root = PlaceNear(span.chord.bass, previousRoot, kBassRootLow, kBassRootHigh);
            Role role = step.role;
            // A chord that starts here is announced by its root.
            if (span.start == start && role != Role::kOctave) role = Role::kRoot;
            // The waltz bass takes root and fifth by turns in a bar that keeps its chord.
            if (style == BassStyle::kWaltz && span.start != start && barIndex % 2 == 1)
                role = Role::kFifth;
            // After the overrides above, a chord starting exactly on this step plays its root (an
            // octave step stays an octave). In odd bars of a waltz bass, a chord carried over from
            // before plays its fifth.
            const int key = RoleKey(role, span.chord, root);
            // A step that would sound past a chord change is shortened. A step with nothing left
            // is dropped without moving previousRoot.
            const uint32_t length = FitToChord(chords, start, step.length);
            if (length == 0) continue;
            notes.push_back({start, length, key, Humanise(step.velocity, random)});
            previousRoot = root;
        }
    }
    return notes;
}

// Produces chord hits in [low, high] bar by bar in the chosen style. Every hit is voiced through
// VoiceChord, so each chord leads from the one played before it.
std::vector<NoteEvent> BuildComping(const std::vector<ChordSpan>& chords, CompStyle style,
                                    const Meter& meter, int low, int high, NoiseSource& random) {
    std::vector<NoteEvent> notes;
    if (chords.empty()) return notes;
    std::vector<int> previous;
    // previous is shared by every hit and every arpeggio step in time order, so each voicing is
    // chosen against the last one played.
    auto voicingAt = [&](uint32_t tick) {
        previous = VoiceChord(SpanAt(chords, tick).chord, previous, low, high);
        return previous;
    };
    // Hits cut to nothing are skipped before voicing, so they leave previous unchanged. With
    // strumStep above 0, note i starts i × strumStep later and is shortened so that all notes end
    // together. Notes whose delay reaches the fitted length are left out.
    auto addChord = [&](uint32_t start, uint32_t length, int velocity, uint32_t strumStep) {
        const uint32_t fitted = FitToChord(chords, start, length);
        if (fitted == 0) return;
        const std::vector<int> voicing = voicingAt(start);
        for (std::size_t i = 0; i < voicing.size(); ++i) {
            const uint32_t delay = static_cast<uint32_t>(i) * strumStep;
            if (delay >= fitted) break;
            notes.push_back(
                {start + delay, fitted - delay, voicing[i], Humanise(velocity, random, 4)});
        }
    };

    const uint32_t end = ChartEnd(chords);
    // Pad style plays one unstrummed chord held over each whole span.
    if (style == CompStyle::kPad) {
        for (const ChordSpan& span : chords) addChord(span.start, span.length, 56, 0);
        return notes;
    }

    // triple means 3/4 with quarter-note beats; compound is any meter whose beat is not a quarter.
    const bool triple = meter.ticksPerBar == 3 * kQuarter && meter.ticksPerBeat == kQuarter;
    const bool compound = meter.ticksPerBeat != kQuarter;
    for (uint32_t bar = 0; bar < end; bar += meter.ticksPerBar) {
        // Offsets count from the bar start, and hits at or after the chart end are skipped.
        auto hit = [&](uint32_t offset, uint32_t length, int velocity, uint32_t strum = 0) {
            if (bar + offset < end) addChord(bar + offset, length, velocity, strum);
        };
        switch (style) {
            case CompStyle::kBlockQuarters:
                for (uint32_t beat = 0; beat < meter.ticksPerBar; beat += kQuarter)
                    hit(beat, kQuarter - 90, beat == 0 ? 76 : 66);
                break;
            // Plays beats two and four, or only beat two in triple time.
            case CompStyle::kAfterbeats:
                hit(kQuarter, kEighth, 70);
                if (!triple) hit(3 * kQuarter, kEighth, 70);
                break;
            case CompStyle::kOffbeats:
                for (uint32_t beat = 0; beat < meter.ticksPerBar; beat += kQuarter)
                    hit(beat + kEighth, kEighth - 80, 68);
                break;
            case CompStyle::kWaltz:
                hit(kQuarter, kQuarter - 160, 64);
                hit(2 * kQuarter, kQuarter - 160, 60);
                break;
            case CompStyle::kArpeggioEighths:
            case CompStyle::kArpeggioSixteenths: {
                // Each step plays one note of the voicing plus the bottom note an octave up, in
                // the order 0 1 2 3 4 3 2 1. The index is taken modulo the note count, so with
                // four notes (a three-note chord plus the octave) position 4 wraps to 0.
                const uint32_t step = style == CompStyle::kArpeggioEighths ? kEighth : kSixteenth;
                static constexpr int kOrder[8] = {0, 1, 2, 3, 4, 3, 2, 1};
                for (uint32_t offset = 0, n = 0; offset < meter.ticksPerBar; offset += step, ++n) {
                    const uint32_t start = bar + offset;
                    if (start >= end) break;
                    std::vector<int> voicing = voicingAt(start);
                    // Only this copy gets the octave; previous keeps the plain voicing, so a held
                    // chord picks the same voicing again at zero cost.
                    voicing.push_back(voicing.front() + 12);
                    const int index = kOrder[n % 8] % static_cast<int>(voicing.size());
                    // Each note rings for two steps, overlapping the next note, but never past the
                    // chord's end.
                    const uint32_t length = FitToChord(chords, start, step * 2);
                    if (length > 0)
                        notes.push_back({start, length, voicing[index],
                                         Humanise(n % 2 == 0 ? 66 : 56, random, 4)});
                }
                break;
            }
            case CompStyle::kBossa:
                hit(0, 3 * kEighth - 60, 66);
                hit(3 * kEighth, kEighth + 120, 58);
                hit(5 * kEighth, kEighth, 56);
                hit(3 * kQuarter, kEighth + 100, 60);
                break;
            case CompStyle::kCharleston:
                hit(0, kEighth, 68);
                hit(kQuarter + kEighth, kQuarter + 120, 62);
                break;
            case CompStyle::kStrum:
                if (triple) {
                    hit(0, kQuarter - 40, 72, 12);
                    hit(kQuarter, kQuarter - 80, 60, 10);
                    hit(2 * kQuarter, kQuarter - 80, 60, 10);
                } else {
                    hit(0, kQuarter - 40, 74, 12);
                    hit(kQuarter, kEighth - 20, 58, 8);
                    hit(kQuarter + kEighth, kQuarter - 40, 64, 10);
                    hit(3 * kQuarter, kEighth - 20, 58, 8);
                    hit(3 * kQuarter + kEighth, kEighth - 20, 62, 10);
                }
                break;
            case CompStyle::kFunkStabs:
                hit(0, kSixteenth + 20, 72);
                hit(3 * kSixteenth, kSixteenth, 60);
                hit(6 * kSixteenth, kSixteenth + 20, 68);
                hit(9 * kSixteenth, kSixteenth, 60);
                hit(10 * kSixteenth, kSixteenth + 20, 66);
                hit(13 * kSixteenth, kSixteenth, 58);
                break;
            case CompStyle::kJigStrum:
                if (compound) {
                    hit(0, kEighth - 30, 72, 10);
                    hit(2 * kEighth, kEighth - 30, 58, 8);
                    hit(3 * kEighth, kEighth - 30, 68, 10);
                    hit(5 * kEighth, kEighth - 30, 58, 8);
                } else {
                    hit(0, kQuarter, 70, 10);
                }
                break;
            case CompStyle::kLofi:
                hit(0, 5 * kEighth, 62, 14);
                hit(5 * kEighth, 3 * kEighth - 40, 52, 10);
                break;
            case CompStyle::kPad:
                break;
        }
    }
    return notes;
}

namespace {

// One drum's part in a bar: its key and a step string.
struct DrumLine {
    int key;
    const char* steps;  // one character a step: X accent, x normal, o soft, . rest
};

// These are General MIDI percussion keys.
enum Drum {
    kKick = 36,
    kSideStick = 37,
    kSnare = 38,
    kClap = 39,
    kClosedHat = 42,
    kPedalHat = 44,
    kOpenHat = 46,
    kLowTom = 45,
    kMidTom = 47,
    kHighTom = 50,
    kCrash = 49,
    kRide = 51,
    kTambourine = 54,
    kOpenHighConga = 63,
    kLowConga = 64,
    kMaracas = 70,
    kOpenTriangle = 81,
};

enum class Fill { kToms, kSnareRoll, kNone };

// light is used at intensity 0 and normal from 1; extra is added to normal at intensity 2 and
// above.
struct Groove {
    std::vector<DrumLine> light;
    std::vector<DrumLine> normal;
    std::vector<DrumLine> extra;  // added in full sections
    Fill fill = Fill::kToms;
    int accent = kCrash;  // the cymbal (or triangle) that marks a section's start and the end
};

// Braced fields follow this order: light, normal, extra, then fill and accent only where they
// differ from the defaults.
Groove GrooveOf(DrumStyle style) {
    switch (style) {
        case DrumStyle::kPop:
            return {{{kClosedHat, "x.o.x.o.x.o.x.o."}, {kKick, "o.......o......."}},
                    {{kKick, "x.......x.x....."},
                     {kSnare, "....x.......x..."},
                     {kClosedHat, "x.o.x.o.x.o.x.o."}},
                    {{kTambourine, "....x.......x..."}, {kOpenHat, "..............o."}}};
        case DrumStyle::kRock:
            return {{{kClosedHat, "x.x.x.x.x.x.x.x."}, {kKick, "x.......x......."}},
                    {{kKick, "x.....x.x.x....."},
                     {kSnare, "....X.......X..."},
                     {kClosedHat, "x.x.x.x.x.x.x.x."}},
                    {{kTambourine, "x.x.x.x.x.x.x.x."}}};
        case DrumStyle::kBossa:
            return {{{kSideStick, "x..x..x...x..x.."}, {kClosedHat, "o.o.o.o.o.o.o.o."}},
                    {{kKick, "x..ox..ox..ox..o"},
                     {kSideStick, "x..x..x...x..x.."},
                     {kClosedHat, "xoxoxoxoxoxoxoxo"}},
                    {{kMaracas, "xoxoxoxoxoxoxoxo"}},
                    Fill::kSnareRoll};
        case DrumStyle::kWaltz:
            return {{{kClosedHat, "o.o.o."}, {kKick, "o....."}},
                    {{kKick, "x....."}, {kSideStick, "..x.x."}, {kClosedHat, "x.x.x."}},
                    {{kTambourine, "..x.x."}}};
        case DrumStyle::kSwing:
            return {{{kRide, "x...x.x.x...x.x."}, {kPedalHat, "....x.......x..."}},
                    {{kRide, "x...x.x.x...x.x."},
                     {kPedalHat, "....x.......x..."},
                     {kKick, "o.......o......."}},
                    {{kSnare, "..........o...o."}},
                    Fill::kSnareRoll};
        case DrumStyle::kFunk:
            return {{{kClosedHat, "xoxoxoxoxoxoxoxo"}, {kKick, "x.........x....."}},
                    {{kKick, "x..x..x...x..x.."},
                     {kSnare, "....X..o.o..X..o"},
                     {kClosedHat, "xoxoxoxoxoxoxoxo"}},
                    {{kOpenHat, "..............x."}, {kTambourine, "....x.......x..."}}};
        case DrumStyle::kIsland:
            return {{{kMaracas, "xoxoxoxoxoxoxoxo"}, {kKick, "x.......x......."}},
                    {{kKick, "x...x...x...x..."},
                     {kSideStick, "...x..x....x..x."},
                     {kClosedHat, "..x...x...x...x."},
                     {kMaracas, "xoxoxoxoxoxoxoxo"}},
                    {{kLowConga, "..x...x...x..x.."}, {kOpenHighConga, "x.....x...x....."}}};
        case DrumStyle::kJig:
            return {{{kClosedHat, "o.oo.o"}, {kKick, "o..o.."}},
                    {{kKick, "x..x.."}, {kLowTom, "..o..o"}, {kClosedHat, "x.xx.x"}},
                    {{kTambourine, "x..x.."}}};
        case DrumStyle::kFourOnFloor:
            return {{{kKick, "x...x...x...x..."}, {kClosedHat, "..o...o...o...o."}},
                    {{kKick, "x...x...x...x..."},
                     {kClap, "....x.......x..."},
                     {kClosedHat, "..x...x...x...x."}},
                    {{kMaracas, "xoxoxoxoxoxoxoxo"}}};
        case DrumStyle::kMarch:
            return {{{kSnare, "o...o...o...o..."}, {kKick, "o.......o......."}},
                    {{kKick, "x.......x......."}, {kSnare, "X..ox.o.X..ox.o."}},
                    {{kClosedHat, "x.x.x.x.x.x.x.x."}},
                    Fill::kSnareRoll};
        case DrumStyle::kLofi:
            return {{{kClosedHat, "o.o.o.o.o.o.o.o."}, {kKick, "o.........o....."}},
                    {{kKick, "x......x..x....."},
                     {kSnare, "....x.......x..."},
                     {kClosedHat, "x.o.x.o.x.o.x.o."}},
                    {{kMaracas, "..o...o...o...o."}},
                    Fill::kSnareRoll};
        case DrumStyle::kBallad:
            return {{{kClosedHat, "o...o...o...o..."}},
                    {{kKick, "x.........x....."},
                     {kSideStick, "....x.......x..."},
                     {kClosedHat, "x.o.x.o.x.o.x.o."}},
                    {{kTambourine, "....x.......x..."}}};
        case DrumStyle::kSleighBells:
            return {{{kTambourine, "xoxoxoxo"}},
                    {{kKick, "x...x..."}, {kSnare, "..x...x."}, {kTambourine, "xxxxxxxx"}},
                    {{kClosedHat, "x.x.x.x."}}};
        case DrumStyle::kGentle:
            return {{{kMaracas, "o.o.o."}},
                    {{kMaracas, "x.o.o."}, {kKick, "o....."}},
                    {{kOpenTriangle, "o....."}},
                    Fill::kNone,
                    kOpenTriangle};
        case DrumStyle::kHymn:
            return {{{kRide, "o...o...o...o..."}},
                    {{kKick, "x.......x......."},
                     {kRide, "x...x...x...x..."},
                     {kSnare, "....o.......o..."}},
                    {{kTambourine, "....x.......x..."}}};
    }
    return {};
}

// Any other character, such as '.', gives 0 and therefore no note.
int StepVelocity(char mark) {
    switch (mark) {
        case 'X':
            return 112;
        case 'x':
            return 94;
        case 'o':
            return 60;
        default:
            return 0;
    }
}

void AddLines(std::vector<NoteEvent>& notes, const std::vector<DrumLine>& lines, uint32_t bar,
              uint32_t from, uint32_t to, const Meter& meter, NoiseSource& random) {
    for (const DrumLine& line : lines) {
        const auto steps = static_cast<uint32_t>(std::strlen(line.steps));
        // The step string is spread evenly over the bar: 16 marks in a 4/4 bar are sixteenths, and
        // 6 marks in a 3/4 bar are eighths.
        const uint32_t stepTicks = meter.ticksPerBar / steps;
        for (uint32_t step = 0; step < steps; ++step) {
            const int velocity = StepVelocity(line.steps[step]);
            const uint32_t offset = step * stepTicks;
            // Only steps with offsets in [from, to) sound, which lets a fill bar stop the groove
            // where the fill begins. Every hit lasts a sixteenth.
            if (velocity == 0 || offset < from || offset >= to) continue;
            notes.push_back({bar + offset, kSixteenth, line.key, Humanise(velocity, random)});
        }
    }
}

// The fill that leads into the next section: sixteenths over the last half bar (the
// last beat in 3/4), down the toms or as a snare roll, growing louder.
void AddFill(std::vector<NoteEvent>& notes, uint32_t bar, uint32_t fillStart, bool toms,
             double loudness, const Meter& meter, NoiseSource& random) {
    // Number of sixteenths from fillStart to the end of the bar.
    const uint32_t count = (meter.ticksPerBar - fillStart) / kSixteenth;
    static constexpr int kTomRun[] = {kSnare,  kSnare,  kHighTom, kHighTom,
                                      kMidTom, kMidTom, kLowTom,  kLowTom};
    for (uint32_t i = 0; i < count; ++i) {
        // i × 8 / count spreads the eight-entry run over the fill. Eight sixteenths play each
        // entry once; four sixteenths (3/4) play snare, high, mid and low tom.
        const int key = toms ? kTomRun[i * 8 / count] : kSnare;
        // Velocity rises from 64 on the first sixteenth to 110 on the last, times loudness. The
        // max(1, …) avoids a division by zero for a one-note fill.
        const int velocity = static_cast<int>(
            loudness * (64 + static_cast<int>(46 * i / std::max<uint32_t>(1, count - 1))));
        notes.push_back(
            {bar + fillStart + i * kSixteenth, kSixteenth, key, Humanise(velocity, random, 3)});
    }
    // A kick marks the first sixteenth of the fill.
    notes.push_back({bar + fillStart, kSixteenth, kKick, Humanise(84, random)});
}

}  // namespace

// Sections are laid out one by one. Each section's crash is appended after its bars, so the result
// is not sorted by start.
std::vector<NoteEvent> BuildDrums(const std::vector<Section>& sections, DrumStyle style,
                                  const Meter& meter, NoiseSource& random) {
    const Groove groove = GrooveOf(style);
    std::vector<NoteEvent> notes;
    const bool triple = meter.ticksPerBar == 3 * kQuarter && meter.ticksPerBeat == kQuarter;
    // Fills cover the last beat in 3/4 and the second half of the bar otherwise.
    const uint32_t fillStart = triple ? 2 * kQuarter : meter.ticksPerBar / 2;
    for (const Section& section : sections) {
        // An ending section plays only a long accent cymbal and a kick at its start.
        if (section.ending) {
            notes.push_back({section.start, 4 * kQuarter, groove.accent, Humanise(100, random)});
            notes.push_back({section.start, kSixteenth, kKick, Humanise(100, random)});
            continue;
        }
        for (uint32_t b = 0; b < section.bars; ++b) {
            const uint32_t bar = section.start + b * meter.ticksPerBar;
            // Only the last bar of a section with fillAtEnd gets a fill, and never in grooves
            // whose fill is kNone.
            const bool fillBar =
                section.fillAtEnd && b + 1 == section.bars && groove.fill != Fill::kNone;
            const uint32_t grooveEnd = fillBar ? fillStart : meter.ticksPerBar;
            const auto& lines = section.intensity == 0 ? groove.light : groove.normal;
            AddLines(notes, lines, bar, 0, grooveEnd, meter, random);
            if (section.intensity >= 2)
                AddLines(notes, groove.extra, bar, 0, grooveEnd, meter, random);
            if (fillBar)
                AddFill(notes, bar, fillStart, groove.fill == Fill::kToms,
                        section.intensity == 0 ? 0.75 : 1.0, meter, random);
        }
        // The start-of-section cymbal needs intensity 1 or more.
        if (section.crashAtStart && section.intensity >= 1)
            notes.push_back({section.start, 2 * kQuarter, groove.accent, Humanise(96, random)});
    }
    return notes;
}

// `sections` are in time order.
void ShapeDynamics(std::vector<NoteEvent>& notes, const std::vector<Section>& sections) {
    // Velocity factors for intensities 0, 1 and 2; intensities outside that range are clamped to
    // it.
    static constexpr double kScale[3] = {0.8, 0.92, 1.0};
    for (NoteEvent& note : notes) {
        const Section* current = nullptr;
        // Finds the last section starting at or before the note. Notes before the first section
        // are left unchanged.
        for (const Section& section : sections)
            if (section.start <= note.start) current = &section;
        if (!current) continue;
        const double scale = kScale[std::clamp(current->intensity, 0, 2)];
        // Example: velocity 94 at intensity 0 becomes round(75.2) = 75. Results stay within
        // 1..127.
        note.velocity = std::clamp(static_cast<int>(std::lround(note.velocity * scale)), 1, 127);
    }
}

}  // namespace k3::assets
