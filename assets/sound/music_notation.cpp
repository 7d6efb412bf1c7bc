/*
 * Turns the text notation into timed musical data and offers pitch helpers for building parts from
 * it. Chord and melody text is cut into bars at '|' and into whitespace tokens. ParseChordChart
 * lays each bar's chords end to end from a start tick and checks them against the metre, while
 * ParseMelody turns pitch-and-length tokens into notes counted from tick 0. ChordAt looks up the
 * chord sounding at a tick, and Chord and Scale work on pitch classes modulo 12, so keys in any
 * octave can be tested, snapped and moved by scale steps. Notation errors are thrown as
 * std::invalid_argument.
 */
#include "assets/sound/music_notation.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace k3::assets {
namespace {

int Mod12(int value) {
    // Wraps any integer into 0..11, negatives included: -1 gives 11, 25 gives 1.
    return ((value % 12) + 12) % 12;
}

[[noreturn]] void Fail(const std::string& piece, const std::string& what) {
    // Every parse error from this file's notation checks begins with the piece name, as "piece:
    // what".
    throw std::invalid_argument(piece + ": " + what);
}

// "C | G7 |" gives "C " and " G7 "; the trailing empty piece and any blank piece between "||" are
// dropped, so an empty bar cannot be written.
std::vector<std::string> SplitBars(std::string_view text) {
    std::vector<std::string> bars;
    std::string current;
    for (char c : text) {
        if (c == '|') {
            bars.push_back(current);
            current.clear();
        } else {
            current.push_back(c);
        }
    }
    bars.push_back(current);
    // A bar line at the very end (or start) leaves an empty piece: not a bar.
    bars.erase(std::remove_if(bars.begin(), bars.end(),
                              [](const std::string& bar) {
                                  return bar.find_first_not_of(" \t\n") == std::string::npos;
                              }),
               bars.end());
    return bars;
}

// Splits on whitespace and never yields an empty token, so callers may read token[0].
std::vector<std::string> Tokens(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> tokens;
    std::string token;
    while (in >> token) tokens.push_back(token);
    return tokens;
}

// Length in ticks of a length code ("q", "h.", "e").
uint32_t LengthTicks(std::string_view code, const std::string& piece) {
    if (code.empty()) Fail(piece, "note without a length");
    uint32_t ticks = 0;
    switch (code[0]) {
        case 'w':
            ticks = 4 * kTicksPerQuarter;
            break;
        case 'h':
            ticks = 2 * kTicksPerQuarter;
            break;
        case 'q':
            ticks = kTicksPerQuarter;
            break;
        case 'e':
            ticks = kTicksPerQuarter / 2;
            break;
        case 's':
            ticks = kTicksPerQuarter / 4;
            break;
        default:
            Fail(piece, "unknown length '" + std::string(code) + "'");
    }
    // A dot adds half, in integer division: "h." lasts three quarters and "e." three quarters of a
    // quarter. Longer codes such as "q.." fail below.
    if (code.size() == 2 && code[1] == '.') return ticks * 3 / 2;
    if (code.size() != 1) Fail(piece, "unknown length '" + std::string(code) + "'");
    return ticks;
}

}  // namespace

std::vector<int> Chord::PitchClasses() const {
    std::vector<int> classes;
    // Intervals above an octave fold back: A minor (root 9, intervals 0, 3, 7) gives 9, 0, 4, and
    // a ninth's 14 gives the class two above the root.
    for (int interval : intervals) classes.push_back(Mod12(root + interval));
    return classes;
}

bool Chord::Contains(int pitchClass) const {
    const std::vector<int> classes = PitchClasses();
    // The argument is wrapped too, so 21 and -3 both match pitch class 9.
    return std::find(classes.begin(), classes.end(), Mod12(pitchClass)) != classes.end();
}

Chord Chord::Transposed(int semitones) const {
    // Only root and bass move; the intervals are copied unchanged, so the quality is kept.
    Chord moved = *this;
    moved.root = Mod12(root + semitones);
    moved.bass = Mod12(bass + semitones);
    return moved;
}

int PitchClassOfName(std::string_view name) {
    static constexpr int kNatural[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.empty() || name[0] < 'A' || name[0] > 'G')
        throw std::invalid_argument("not a note name: " + std::string(name));
    // Each '#' adds one and each 'b' subtracts one, any number of them: "Cb" gives -1 wrapped to
    // 11, "B#" gives 0, "C##" gives 2. Lowercase letters and other characters throw.
    int pitchClass = kNatural[name[0] - 'A'];
    for (std::size_t i = 1; i < name.size(); ++i) {
        if (name[i] == '#')
            ++pitchClass;
        else if (name[i] == 'b')
            --pitchClass;
        else
            throw std::invalid_argument("not a note name: " + std::string(name));
    }
    return Mod12(pitchClass);
}

Chord ParseChordSymbol(std::string_view symbol) {
    std::string_view rest = symbol;
    std::string_view bassName;
    // The first '/' separates the bass note, as in "D7/F#"; a slash with nothing after it throws.
    if (const auto slash = rest.find('/'); slash != std::string_view::npos) {
        bassName = rest.substr(slash + 1);
        rest = rest.substr(0, slash);
        if (bassName.empty()) throw std::invalid_argument("chord symbol without its bass note");
    }
    if (rest.empty()) throw std::invalid_argument("empty chord symbol");
    std::size_t rootLength = 1;
    // A '#' or 'b' in second place belongs to the root: "Bb7" has root "Bb" and quality "7", "Bbm"
    // root "Bb" and quality "m".
    if (rest.size() > 1 && (rest[1] == '#' || rest[1] == 'b')) rootLength = 2;
    Chord chord;
    chord.root = PitchClassOfName(rest.substr(0, rootLength));
    const std::string_view quality = rest.substr(rootLength);

    static const struct {
        const char* name;
        std::vector<int> intervals;
    } kQualities[] = {
        {"", {0, 4, 7}},           {"m", {0, 3, 7}},
        {"7", {0, 4, 7, 10}},      {"maj7", {0, 4, 7, 11}},
        {"m7", {0, 3, 7, 10}},     {"6", {0, 4, 7, 9}},
        {"m6", {0, 3, 7, 9}},      {"dim", {0, 3, 6}},
        {"dim7", {0, 3, 6, 9}},    {"m7b5", {0, 3, 6, 10}},
        {"sus4", {0, 5, 7}},       {"sus2", {0, 2, 7}},
        {"aug", {0, 4, 8}},        {"9", {0, 4, 7, 10, 14}},
        {"add9", {0, 4, 7, 14}},   {"maj9", {0, 4, 7, 11, 14}},
        {"m9", {0, 3, 7, 10, 14}}, {"6/9", {0, 4, 7, 9, 14}},
    };
    // The quality must match a table entry exactly; "Cmaj" or "Cmin" fall through and throw.
    for (const auto& known : kQualities) {
        if (quality == known.name) {
            chord.intervals = known.intervals;
            // Without a slash the bass is the root.
            chord.bass = bassName.empty() ? chord.root : PitchClassOfName(bassName);
            return chord;
        }
    }
    throw std::invalid_argument("unknown chord symbol: " + std::string(symbol));
}

std::vector<ChordSpan> ParseChordChart(std::string_view chart, const Meter& meter, uint32_t start,
                                       const std::string& piece) {
    std::vector<ChordSpan> spans;
    // Advanced by each bar's length, so the spans follow each other with no gap.
    uint32_t barStart = start;
    const std::vector<std::string> bars = SplitBars(chart);
    int barNumber = 0;
    for (const std::string& bar : bars) {
        ++barNumber;
        const bool lastBar = barNumber == static_cast<int>(bars.size());
        struct Entry {
            std::string symbol;
            uint32_t ticks;  // 0 = share the rest of the bar
        };
        std::vector<Entry> entries;
        uint32_t given = 0;
        int open = 0;
        for (const std::string& token : Tokens(bar)) {
            Entry entry;
            const auto colon = token.find(':');
            entry.symbol = token.substr(0, colon);
            entry.ticks = 0;
            if (colon != std::string::npos) {
                // "G7:1.5" lasts one and a half quarters, rounded to whole ticks.
                const double quarters = std::stod(token.substr(colon + 1));
                entry.ticks = static_cast<uint32_t>(std::lround(quarters * kTicksPerQuarter));
                given += entry.ticks;
            } else {
                ++open;
            }
            entries.push_back(entry);
        }
        if (entries.empty()) Fail(piece, "empty chord bar " + std::to_string(barNumber));
        uint32_t barTicks = meter.ticksPerBar;
        // Only a last bar whose chords all carry lengths may fall short of the metre: "C:1 G7:2"
        // there lasts three quarters, but in any other bar it fails below.
        if (open == 0 && lastBar && given < barTicks) barTicks = given;  // a short final bar
        // given > barTicks is tested first, so the later subtraction only runs when it cannot
        // wrap. Chords without a length share what is left, which must divide evenly among them.
        if (given > barTicks || (open == 0 && given != barTicks) ||
            (open > 0 && (barTicks - given) % open != 0))
            Fail(piece, "chord bar " + std::to_string(barNumber) + " does not fit the metre");
        // "Am F" in a four-quarter bar: nothing given, two open, each chord gets half the bar.
        const uint32_t share = open > 0 ? (barTicks - given) / open : 0;
        uint32_t at = barStart;
        for (const Entry& entry : entries) {
            ChordSpan span;
            span.start = at;
            span.length = entry.ticks > 0 ? entry.ticks : share;
            try {
                span.chord = ParseChordSymbol(entry.symbol);
            } catch (const std::invalid_argument& error) {
                // A bad symbol is rethrown with the piece name and bar number added.
                Fail(piece, std::string(error.what()) + " in bar " + std::to_string(barNumber));
            }
            spans.push_back(span);
            at += span.length;
        }
        barStart += barTicks;
    }
    return spans;
}

std::vector<NoteEvent> ParseMelody(std::string_view melody, const Meter& meter,
                                   uint32_t pickupTicks, const std::string& piece) {
    std::vector<NoteEvent> notes;
    const std::vector<std::string> bars = SplitBars(melody);
    // Tick 0 is the start of the pickup when there is one.
    uint32_t now = 0;
    for (std::size_t b = 0; b < bars.size(); ++b) {
        const uint32_t barStart = now;
        for (const std::string& token : Tokens(bars[b])) {
            std::size_t at = 0;
            // 'R' begins a rest, whose length code follows directly.
            const bool rest = token[0] == 'R';
            int key = 0;
            if (rest) {
                at = 1;
            } else {
                std::size_t nameEnd = 1;
                // The letter may be followed by any number of '#' and 'b', then exactly one octave
                // digit.
                while (nameEnd < token.size() && (token[nameEnd] == '#' || token[nameEnd] == 'b'))
                    ++nameEnd;
                if (nameEnd >= token.size() || token[nameEnd] < '0' || token[nameEnd] > '9')
                    Fail(piece, "bad note '" + token + "' in bar " + std::to_string(b + 1));
                int pitchClass = 0;
                try {
                    pitchClass = PitchClassOfName(std::string_view(token).substr(0, nameEnd));
                } catch (const std::invalid_argument&) {
                    Fail(piece, "bad note '" + token + "' in bar " + std::to_string(b + 1));
                }
                const int octave = token[nameEnd] - '0';
                // Cb and B# belong to the neighbouring octave's numbering.
                int natural = PitchClassOfName(std::string_view(token).substr(0, 1));
                int offset = pitchClass - natural;
                // Folding into -6..6 keeps the accidental relative to the letter's own octave:
                // "Cb4" has offset 11 folded to -1, giving key 59; "B#3" has -11 folded to 1,
                // giving key 60.
                if (offset > 6) offset -= 12;
                if (offset < -6) offset += 12;
                // Octave 4 starts at key 60, so "C4" is 60 and "A4" is 69.
                key = 12 * (octave + 1) + natural + offset;
                at = nameEnd + 1;
            }
            const uint32_t length = LengthTicks(std::string_view(token).substr(at), piece);
            // Every note gets velocity 90; a rest only advances time.
            if (!rest) notes.push_back({now, length, key, 90});
            now += length;
        }
        const uint32_t barLength = now - barStart;
        const bool first = b == 0;
        const bool last = b + 1 == bars.size();
        const uint32_t expected = (first && pickupTicks > 0) ? pickupTicks : meter.ticksPerBar;
        // A pickup first bar must last exactly pickupTicks. The last bar, unless it is also that
        // pickup bar, may be up to one full bar, and every other bar exactly one bar.
        const bool fits = last && !(first && pickupTicks > 0) ? barLength <= meter.ticksPerBar
                                                              : barLength == expected;
        if (!fits)
            Fail(piece, "melody bar " + std::to_string(b + 1) + " lasts " +
                            std::to_string(barLength) + " ticks instead of " +
                            std::to_string(expected));
    }
    return notes;
}

// Scans in order and stops at the first span starting after `tick`, so it relies on spans sorted
// by start, as ParseChordChart makes them. A tick before the first span gets the first chord.
const Chord& ChordAt(const std::vector<ChordSpan>& chords, uint32_t tick) {
    if (chords.empty()) throw std::invalid_argument("no chords");
    const ChordSpan* found = &chords.front();
    for (const ChordSpan& span : chords) {
        if (span.start <= tick)
            found = &span;
        else
            break;
    }
    return found->chord;
}

Scale Scale::Major(int tonic) {
    return {tonic, {0, 2, 4, 5, 7, 9, 11}};
}
Scale Scale::NaturalMinor(int tonic) {
    return {tonic, {0, 2, 3, 5, 7, 8, 10}};
}
Scale Scale::Dorian(int tonic) {
    return {tonic, {0, 2, 3, 5, 7, 9, 10}};
}
Scale Scale::Mixolydian(int tonic) {
    return {tonic, {0, 2, 4, 5, 7, 9, 10}};
}

bool Scale::Contains(int key) const {
    // Compared relative to the tonic modulo 12, so octaves and negative keys work: C major
    // contains 60, 72 and -12.
    const int relative = Mod12(key - tonic);
    return std::find(steps.begin(), steps.end(), relative) != steps.end();
}

int Scale::Snap(int key) const {
    // Distance 0 tests the key itself, and key - distance is tried before key + distance, so ties
    // go lower: in C major 61 snaps to 60 and 66 to 65.
    for (int distance = 0; distance < 12; ++distance) {
        if (Contains(key - distance)) return key - distance;
        if (Contains(key + distance)) return key + distance;
    }
    return key;
}

int Scale::Move(int key, int degrees) const {
    // Snapping first makes an off-scale key count from its nearest scale note: in C major Move(61,
    // 1) snaps to 60 and ends at 62, Move(64, -2) gives 60, and zero degrees returns the snapped
    // key.
    int current = Snap(key);
    const int direction = degrees > 0 ? 1 : -1;
    // The test is != rather than <, so the same loop counts down for negative degrees.
    for (int moved = 0; moved != degrees; moved += direction) {
        do {
            current += direction;
        } while (!Contains(current));
    }
    return current;
}

}  // namespace k3::assets
