// The looping menu sound. Everything is rendered onto a ring of exactly one loop's
// length: a note that rings past the end continues at the start, and the room is run
// over the ring until it has settled, so the last sample flows into the first just as
// any two neighbouring samples do.
#include "assets/sound/effects.h"
#include "assets/sound/mastering.h"
#include "assets/sound/reverb.h"
#include "assets/sound/synth.h"

namespace k3::assets {
namespace {

constexpr double kBarSeconds = 2.0;  // 120 beats a minute, four beats a bar
constexpr int kBars = 4;
constexpr double kEighth = kBarSeconds / 8.0;
// The loop plays behind the menus for a long time: well below the effects.
constexpr double kLoopPeak = 0.45;

struct LoopBar {
    int bass;
    int pad[4];
    int arpeggio[4];
};

// Cmaj7 - Am7 - Fmaj7 - G6/9: a calm circle that leads back to its start.
constexpr LoopBar kBarsOfLoop[kBars] = {
    {48, {60, 64, 67, 71}, {72, 76, 79, 83}},
    {45, {57, 64, 67, 72}, {69, 72, 76, 79}},
    {41, {53, 57, 60, 64}, {65, 69, 72, 76}},
    {43, {55, 59, 62, 69}, {67, 71, 74, 79}},
};

// Order in which the arpeggio walks through the four chord tones in one bar.
constexpr int kArpeggioOrder[8] = {0, 1, 2, 3, 2, 3, 1, 2};

ToneSpec RingNote(double start, int key, double held, std::vector<Partial> partials,
                  double amplitude, Envelope envelope, double pan) {
    ToneSpec tone;
    tone.start = start;
    tone.frequency = KeyFrequency(key);
    tone.held = held;
    tone.partials = std::move(partials);
    tone.amplitude = amplitude;
    tone.envelope = envelope;
    tone.pan = pan;
    tone.wrap = true;
    return tone;
}

}  // namespace

StereoBuffer BuildMenuLoop() {
    StereoBuffer loop(SecondsToFrames(kBarSeconds * kBars));
    for (int bar = 0; bar < kBars; ++bar) {
        const LoopBar& chord = kBarsOfLoop[bar];
        const double barStart = bar * kBarSeconds;

        RenderTone(loop, RingNote(barStart, chord.bass, 1.9, {{1.0, 1.0, 1.0}, {2.0, 0.25, 0.7}},
                                  0.25, {0.02, 1.5, 0.3, 0.5}, 0.0));
        for (int voice = 0; voice < 4; ++voice) {
            ToneSpec pad = RingNote(barStart, chord.pad[voice], 1.8, timbre::Pad(), 0.06,
                                    {0.5, 2.0, 0.7, 0.7}, -0.3 + 0.2 * voice);
            pad.detuneCents = 7.0;
            RenderTone(loop, pad);
        }
        for (int step = 0; step < 8; ++step) {
            const bool onBeat = step % 2 == 0;
            const double pan = (step % 4 < 2) ? -0.35 : 0.35;
            RenderTone(
                loop, RingNote(barStart + step * kEighth, chord.arpeggio[kArpeggioOrder[step]], 0.2,
                               timbre::Bell(), onBeat ? 0.1 : 0.075, {0.003, 0.45, 0.0, 0.3}, pan));
        }
    }
    ReverbSettings room;
    room.roomSize = 0.75;
    room.damping = 0.5;
    room.wet = 0.3;
    ApplyLoopedReverb(loop, room);
    NormalisePeak(loop, kLoopPeak);
    return loop;
}

}  // namespace k3::assets
