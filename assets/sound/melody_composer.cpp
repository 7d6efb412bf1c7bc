/*
 * Composes a melody one eight-bar phrase at a time from rhythm patterns and weighted random scale
 * moves. ComposeMelody picks rhythms from the bank for the plan's feel and move lists from
 * RandomMove. It then drives a single PhraseWriter through four Play calls and one Close for each
 * phrase. The writer carries the last key, a count of repeated keys and the first key of a play,
 * so each note follows from the previous one, even across phrases. Notes accumulate until
 * TakeNotes, and bars after the last whole multiple of eight get no notes.
 */
#include "assets/sound/melody_composer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace k3::assets {
namespace {

using Rhythm = std::string;  // one character an eighth: x onset, - held, . rest

// Each string is one bar. Play divides the bar evenly by the string's length, so the
// eight-character patterns give eighths and the six-character waltz and jig patterns give six
// steps a bar.
const std::vector<Rhythm>& RhythmBank(MelodyFeel feel) {
    static const std::vector<Rhythm> straight = {"x-x-x-x-", "x-xxx-x-", "x--x--x-", "x-x-x---",
                                                 "x---x-x-", "xxx-x---", "x-x-xx-x", "x--xx-x-"};
    static const std::vector<Rhythm> syncopated = {"x--x--x-", "x-x--x-x", ".x-x-x-x", "x--x-x--",
                                                   "x-.xx-x-", "x--x.x-x", "x-x--x--"};
    static const std::vector<Rhythm> swing = {"x-xx-x-x", "x--xx-x-", "xxx-x---",
                                              ".x-x-xx-", "x-x-.xx-", "x--x-x--"};
    static const std::vector<Rhythm> sparse = {"x---x---", "x-----x-", "x--x----",
                                               "x---x-x-", ".x--x---", "x-x-----"};
    static const std::vector<Rhythm> march = {"x-x-x-x-", "x-xxx-x-", "x---x---",
                                              "xxx-x-x-", "x-x-x---", "x-xxx---"};
    static const std::vector<Rhythm> waltz = {"x-x-x-", "x---x-", "x-xxx-",
                                              "x-x---", "xxx-x-", "x---xx"};
    static const std::vector<Rhythm> jig = {"xxxxxx", "x-xx-x", "x-xxxx",
                                            "xxxx-x", "x--x--", "x-xx--"};
    switch (feel) {
        case MelodyFeel::kStraight:
            return straight;
        case MelodyFeel::kSyncopated:
            return syncopated;
        case MelodyFeel::kSwing:
            return swing;
        case MelodyFeel::kSparse:
            return sparse;
        case MelodyFeel::kMarch:
            return march;
        case MelodyFeel::kWaltz:
            return waltz;
        case MelodyFeel::kJig:
            return jig;
    }
    // Reached only for a value outside the listed enumerators.
    return straight;
}

Rhythm Pick(const std::vector<Rhythm>& bank, NoiseSource& random) {
    return bank[static_cast<std::size_t>(random.Uniform() * bank.size())];
}

// A step in scale degrees: mostly steps, some skips, a few leaps; `bias` > 0 leans upward.
int RandomMove(NoiseSource& random, double bias) {
    static const struct {
        int move;
        double weight;
    } kMoves[] = {{-1, 28}, {1, 28}, {-2, 12}, {2, 12}, {0, 6}, {3, 4}, {-3, 4}, {4, 3}, {-4, 3}};
    // Up weights are scaled by 1+bias and down weights by 1-bias. Both directions sum to 47 and
    // the zero move has 6, so the total is always 100. At bias 0.1 a step of +1 has weight 30.8
    // and a step of -1 has 25.2.
    double total = 0.0;
    for (const auto& entry : kMoves)
        total += entry.weight * (entry.move > 0 ? 1.0 + bias : entry.move < 0 ? 1.0 - bias : 1.0);
    double pick = random.Uniform() * total;
    for (const auto& entry : kMoves) {
        pick -= entry.weight * (entry.move > 0 ? 1.0 + bias : entry.move < 0 ? 1.0 - bias : 1.0);
        if (pick < 0.0) return entry.move;
    }
    // Reached only if rounding leaves pick at or above zero after the last entry.
    return 1;
}

std::size_t CountOnsets(const Rhythm& rhythm) {
    return static_cast<std::size_t>(std::count(rhythm.begin(), rhythm.end(), 'x'));
}

std::vector<int> RandomMoves(std::size_t count, double bias, NoiseSource& random) {
    std::vector<int> moves;
    for (std::size_t i = 0; i < count; ++i) moves.push_back(RandomMove(random, bias));
    return moves;
}

int NearestChordTone(const Chord& chord, int key, int direction) {
    int best = key;
    int bestDistance = 100;
    for (int candidate = key - 6; candidate <= key + 6; ++candidate) {
        if (!chord.Contains(candidate)) continue;
        // Distances are doubled so that the +1 penalty for going against the direction only breaks
        // ties. For key 64 with tones 62 and 66 and direction +1, 62 scores 5 and 66 scores 4.
        // With no direction, the lower of two equal candidates wins, and with no tone within six
        // keys the key itself is returned.
        int distance = std::abs(candidate - key) * 2;
        if (direction != 0 && (candidate - key) * direction < 0)
            distance += 1;  // keep the direction
        if (distance < bestDistance) {
            bestDistance = distance;
            best = candidate;
        }
    }
    return best;
}

class PhraseWriter {
  public:
    // The starting key is the range midpoint snapped to the scale; with the default 64 to 84 this
    // is Snap(74). The writer holds references, so the chords, scale, meter, plan and noise source
    // must outlive it.
    PhraseWriter(const std::vector<ChordSpan>& chords, const Scale& scale, const Meter& meter,
                 const MelodyPlan& plan, NoiseSource& random)
        : chords_(chords),
          scale_(scale),
          meter_(meter),
          plan_(plan),
          random_(random),
          current_(scale.Snap((plan.low + plan.high) / 2)) {}

    // Plays `rhythms` (one a bar) from bar `bar`, taking `moves` in turn; with `anchor`
    // the first note is placed on a chord tone near the idea's first note instead.
    void Play(int bar, const std::vector<Rhythm>& rhythms, const std::vector<int>& moves,
              bool anchor, int anchorKey) {
        // Moves are consumed across every bar of this play and wrap modulo their count, so a
        // replayed idea reuses the same contour.
        std::size_t moveIndex = 0;
        for (std::size_t r = 0; r < rhythms.size(); ++r) {
            const Rhythm& rhythm = rhythms[r];
            const uint32_t barStart =
                plan_.start + static_cast<uint32_t>(bar + r) * meter_.ticksPerBar;
            // Integer division: with 1920 ticks a bar, eight steps give 240 ticks and six steps
            // give 320.
            const uint32_t stepTicks = meter_.ticksPerBar / static_cast<uint32_t>(rhythm.size());
            for (std::size_t step = 0; step < rhythm.size(); ++step) {
                if (rhythm[step] != 'x') continue;
                std::size_t held = 1;
                while (step + held < rhythm.size() && rhythm[step + held] == '-') ++held;
                const uint32_t start = barStart + static_cast<uint32_t>(step) * stepTicks;
                const uint32_t span = static_cast<uint32_t>(held) * stepTicks;
                const int move = moves.empty() ? 0 : moves[moveIndex++ % moves.size()];
                int key;
                // moveIndex has already been incremented, so 1 means the first note of this play.
                // The move is still consumed and passed on to KeepInRange.
                if (anchor && moveIndex == 1) {
                    key = NearestChordTone(ChordAt(chords_, start), anchorKey, 0);
                } else {
                    key = Next(start, span, move);
                }
                key = KeepInRange(key, move);
                Emit(start, span, key, step == 0);
            }
        }
    }

    // The phrase's last note: long, on the tonic or a tone of the closing chord.
    void Close(int bar, bool onTonic) {
        const uint32_t start = plan_.start + static_cast<uint32_t>(bar) * meter_.ticksPerBar;
        const Chord& chord = ChordAt(chords_, start);
        int key;
        if (onTonic && chord.Contains(scale_.tonic)) {
            key = current_;
            // This scans the 13 keys around the current one for the tonic's pitch class, which
            // also works for negative differences. The last match is kept, so when tonics lie
            // exactly six keys above and below, the upper one wins.
            for (int candidate = current_ - 6; candidate <= current_ + 6; ++candidate)
                if (((candidate - scale_.tonic) % 12 + 12) % 12 == 0) key = candidate;
            // Prefer the nearer tonic when two are in reach.
            const int below = key - 12;
            if (std::abs(below - current_) < std::abs(key - current_)) key = below;
        } else {
            key = NearestChordTone(chord, current_, 0);
        }
        key = KeepInRange(key, 0);
        // The closing note spans the whole bar and sounds for 7/8 of it.
        Emit(start, meter_.ticksPerBar, key, true, /*closing=*/true);
    }

    // This is set only while it is -1, so call ForgetFirstKey before the play whose first key is
    // wanted.
    int FirstKeyOfLastPlay() const { return firstKey_; }
    // This moves the notes out; it is meant to be called once, after the last phrase.
    std::vector<NoteEvent> TakeNotes() { return std::move(notes_); }
    void ForgetFirstKey() { firstKey_ = -1; }

  private:
    int Next(uint32_t start, uint32_t span, int move) {
        // After one repeated key, a zero move becomes a step of +1 or -1 at random, so a zero move
        // never yields a third note on the same key.
        if (move == 0 && repeats_ >= 1) move = random_.Uniform() < 0.5 ? 1 : -1;
        int key = scale_.Move(current_, move);
        // A tick is strong on every second beat, or every third when the meter's numerator is 3.
        // Strong notes, and notes lasting two beats or more, are snapped to chord tones.
        const bool strong = start % (meter_.ticksPerBeat * (meter_.numerator == 3 ? 3 : 2)) == 0;
        if (strong || span >= 2 * meter_.ticksPerBeat) {
            const Chord& chord = ChordAt(chords_, start);
            const int direction = move > 0 ? 1 : move < 0 ? -1 : 0;
            key = NearestChordTone(chord, key, direction);
            // Snapping must not undo the step: go on to the next chord tone that way.
            if (key == current_ && direction != 0) {
                do {
                    key += direction;
                } while (!chord.Contains(key));
            }
        }
        return key;
    }

    int KeepInRange(int key, int move) {
        // Out-of-range keys are first replaced by a step of at least one degree back from the
        // current key. If that still misses the range, whole octaves are shifted.
        if (key > plan_.high) key = scale_.Move(current_, -std::max(1, std::abs(move)));
        if (key < plan_.low) key = scale_.Move(current_, std::max(1, std::abs(move)));
        while (key > plan_.high) key -= 12;
        while (key < plan_.low) key += 12;
        return key;
    }

    void Emit(uint32_t start, uint32_t span, int key, bool downbeat, bool closing = false) {
        // repeats_ counts consecutive notes on the same key.
        repeats_ = key == current_ ? repeats_ + 1 : 0;
        current_ = key;
        if (firstKey_ < 0) firstKey_ = key;
        // With span 240 and legato 0.92, a note sounds for 220 ticks, and never less than 60. A
        // closing bar of 1920 ticks sounds for 1680.
        const uint32_t length =
            closing ? span - span / 8
                    : std::max<uint32_t>(60, static_cast<uint32_t>(span * plan_.legato));
        const int velocity =
            (downbeat ? 100 : 86) + static_cast<int>(std::lround(random_.Bipolar() * 5));
        notes_.push_back({start, length, key, velocity});
    }

    const std::vector<ChordSpan>& chords_;
    const Scale& scale_;
    const Meter& meter_;
    const MelodyPlan& plan_;
    NoiseSource& random_;
    int current_;
    int repeats_ = 0;
    int firstKey_ = -1;
    std::vector<NoteEvent> notes_;
};

}  // namespace

std::vector<NoteEvent> ComposeMelody(const std::vector<ChordSpan>& chords, const Scale& scale,
                                     const Meter& meter, const MelodyPlan& plan,
                                     NoiseSource& random) {
    const std::vector<Rhythm>& bank = RhythmBank(plan.feel);
    PhraseWriter writer(chords, scale, meter, plan, random);

    // Bars within a phrase: 0–1 idea, 2–3 idea again, 4–5 contrast, 6 idea's first bar, 7 closing
    // note.
    for (int phrase = 0; phrase + 8 <= plan.bars; phrase += 8) {
        const std::vector<Rhythm> idea = {Pick(bank, random), Pick(bank, random)};
        // A bias of 0.1 leans slightly upward.
        const std::vector<int> ideaMoves =
            RandomMoves(CountOnsets(idea[0]) + CountOnsets(idea[1]), 0.1, random);

        // This clears the first key, so ideaStart is the first note of this phrase rather than of
        // an earlier one.
        writer.ForgetFirstKey();
        writer.Play(phrase, idea, ideaMoves, false, 0);
        const int ideaStart = writer.FirstKeyOfLastPlay();
        // The idea again, starting from a chord tone a little higher.
        writer.Play(phrase + 2, idea, ideaMoves, true, scale.Move(ideaStart, 1));
        // Contrast: new rhythms that climb.
        const std::vector<Rhythm> contrast = {Pick(bank, random), Pick(bank, random)};
        // A bias of 0.35 makes upward moves total 63.45 against 30.55 for downward ones.
        writer.Play(phrase + 4, contrast,
                    RandomMoves(CountOnsets(contrast[0]) + CountOnsets(contrast[1]), 0.35, random),
                    false, 0);
        // The idea's opening, then the closing note.
        writer.Play(phrase + 6, {idea[0]}, ideaMoves, true, ideaStart);
        // This is true only for the last whole phrase; with 16 bars, the phrase at bar 0 gives
        // 16>16, which is false, and the phrase at bar 8 gives 24>16, which is true.
        const bool last = phrase + 16 > plan.bars;
        writer.Close(phrase + 7, plan.endOnTonic && last);
    }
    return writer.TakeNotes();
}

}  // namespace k3::assets
