#include "assets/sound/effects.h"

#include <cstdio>

#include "assets/sound/mastering.h"
#include "assets/sound/reverb.h"
#include "assets/sound/synth.h"

namespace k3::assets {
namespace {

// Peak levels: the frequent small interface sounds sit below the events of play.
constexpr double kInterfacePeak = 0.6;
constexpr double kPlayPeak = 0.75;
constexpr double kEventPeak = 0.85;

ToneSpec Note(double start, double key, double held, std::vector<Partial> partials,
              double amplitude, Envelope envelope, double pan = 0.0) {
    ToneSpec tone;
    tone.start = start;
    tone.frequency = KeyFrequency(key);
    tone.held = held;
    tone.partials = std::move(partials);
    tone.amplitude = amplitude;
    tone.envelope = envelope;
    tone.pan = pan;
    return tone;
}

ReverbSettings Room(double size, double wet, double damping = 0.45) {
    ReverbSettings room;
    room.roomSize = size;
    room.wet = wet;
    room.damping = damping;
    return room;
}

// A soft sustained chord under jingles.
void AddPadChord(StereoBuffer& sound, double start, double held, std::initializer_list<int> keys,
                 double amplitude) {
    for (int key : keys) {
        ToneSpec pad = Note(start, key, held, timbre::Pad(), amplitude, {0.06, 1.0, 0.75, 0.35});
        pad.detuneCents = 6.0;
        RenderTone(sound, pad);
    }
}

// Cue 1: a laid stone lands on its field. A short wooden knock with a little weight
// below it; heard very often, so short and soft.
StereoBuffer StoneLands() {
    StereoBuffer sound;
    ToneSpec body = Note(0.0, 0, 0.14, timbre::WoodBlock(), 0.8, {0.001, 0.045, 0.0, 0.03});
    body.frequency = 560.0;
    body.glideTo = 470.0;
    body.glideTime = 0.012;
    RenderTone(sound, body);
    ToneSpec thump = Note(0.0, 0, 0.1, timbre::Sine(), 0.6, {0.002, 0.05, 0.0, 0.03});
    thump.frequency = 180.0;
    thump.glideTo = 115.0;
    thump.glideTime = 0.02;
    RenderTone(sound, thump);
    NoiseSpec click;
    click.held = 0.004;
    click.amplitude = 0.25;
    click.cutoffFrom = click.cutoffTo = 2500.0;
    click.envelope = {0.0005, 0.004, 0.0, 0.01};
    click.seed = 12;
    RenderNoise(sound, click);
    ApplyReverb(sound, Room(0.3, 0.12, 0.5), 0.25);
    FinishEffect(sound, kPlayPeak);
    return sound;
}

// Cue 2: a star starts removing stones. A rising run of bells across the stereo field
// over a brightening shimmer, about as long as the star animation.
StereoBuffer StarSparkle() {
    StereoBuffer sound;
    const int run[] = {84, 86, 88, 91, 93, 96};
    for (int i = 0; i < 6; ++i)
        RenderTone(sound, Note(0.06 * i, run[i], 0.05, timbre::Bell(), 0.32 - 0.02 * i,
                               {0.002, 0.35, 0.0, 0.3}, -0.6 + 0.24 * i));
    NoiseSpec shimmer;
    shimmer.held = 0.45;
    shimmer.amplitude = 0.18;
    shimmer.cutoffFrom = 1200.0;
    shimmer.cutoffTo = 7000.0;
    shimmer.resonance = 2.0;
    shimmer.stereoSpread = 1.0;
    shimmer.envelope = {0.15, 1.0, 1.0, 0.25};
    shimmer.seed = 1;
    RenderNoise(sound, shimmer);
    ApplyReverb(sound, Room(0.6, 0.3), 0.8);
    FinishEffect(sound, kEventPeak);
    return sound;
}

// Cue 3: a crossing is complete. A quick rising major chord that rings together.
StereoBuffer CrossingChord() {
    StereoBuffer sound;
    const int chord[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i)
        RenderTone(sound, Note(0.055 * i, chord[i], 0.5 - 0.055 * i, timbre::ElectricPiano(), 0.3,
                               {0.003, 0.6, 0.2, 0.35}, -0.3 + 0.2 * i));
    RenderTone(sound, Note(0.0, 60, 0.5, timbre::ElectricPiano(), 0.25, {0.003, 0.7, 0.2, 0.4}));
    RenderTone(sound, Note(0.2, 96, 0.05, timbre::Bell(), 0.12, {0.002, 0.4, 0.0, 0.3}, 0.4));
    RenderTone(sound, Note(0.26, 100, 0.05, timbre::Bell(), 0.1, {0.002, 0.4, 0.0, 0.3}, -0.4));
    ApplyReverb(sound, Room(0.55, 0.28), 1.0);
    FinishEffect(sound, kEventPeak);
    return sound;
}

// Cue 4: the stone time ran out and a credit is taken. A gentle falling "uh-oh".
StereoBuffer StoneTimeOut() {
    StereoBuffer sound;
    const Envelope reed{0.005, 0.3, 0.3, 0.12};
    RenderTone(sound, Note(0.0, 75, 0.1, timbre::SoftSquare(), 0.35, reed));
    RenderTone(sound, Note(0.16, 72, 0.25, timbre::SoftSquare(), 0.35, reed));
    RenderTone(sound, Note(0.0, 63, 0.1, timbre::Marimba(), 0.3, {0.002, 0.25, 0.0, 0.1}));
    RenderTone(sound, Note(0.16, 60, 0.25, timbre::Marimba(), 0.3, {0.002, 0.3, 0.0, 0.1}));
    ApplyReverb(sound, Room(0.4, 0.18), 0.5);
    FinishEffect(sound, kPlayPeak);
    return sound;
}

// Cue 5: a menu button is pressed (also the volume sample and the speed gauge's ticks).
// A short soft pop.
StereoBuffer ButtonPress() {
    StereoBuffer sound;
    ToneSpec pop = Note(0.0, 0, 0.03, timbre::Sine(), 0.6, {0.0008, 0.018, 0.0, 0.02});
    pop.frequency = 1500.0;
    pop.glideTo = 1000.0;
    pop.glideTime = 0.008;
    RenderTone(sound, pop);
    NoiseSpec click;
    click.held = 0.002;
    click.amplitude = 0.2;
    click.cutoffFrom = click.cutoffTo = 4000.0;
    click.envelope = {0.0003, 0.003, 0.0, 0.004};
    click.seed = 5;
    RenderNoise(sound, click);
    ApplyReverb(sound, Room(0.25, 0.08), 0.1);
    FinishEffect(sound, kInterfacePeak);
    return sound;
}

// Cue 6: another choice is picked. Two rising blips.
StereoBuffer ChoiceChanged() {
    StereoBuffer sound;
    const std::vector<Partial> blip = {{1.0, 1.0, 1.0}, {2.0, 0.2, 0.5}};
    RenderTone(sound, Note(0.0, 81, 0.04, blip, 0.5, {0.002, 0.05, 0.0, 0.04}));
    RenderTone(sound, Note(0.07, 88, 0.06, blip, 0.5, {0.002, 0.06, 0.0, 0.05}));
    ApplyReverb(sound, Room(0.3, 0.1), 0.2);
    FinishEffect(sound, kInterfacePeak);
    return sound;
}

// Cue 7: the game is over. A slow falling phrase in C minor over soft chords, the last
// note held with a little vibrato.
StereoBuffer GameOver() {
    StereoBuffer sound;
    const Envelope lead{0.01, 0.6, 0.55, 0.15};
    RenderTone(sound, Note(0.0, 67, 0.28, timbre::SoftSquare(), 0.35, lead));
    RenderTone(sound, Note(0.32, 63, 0.28, timbre::SoftSquare(), 0.35, lead));
    RenderTone(sound, Note(0.64, 62, 0.28, timbre::SoftSquare(), 0.35, lead));
    ToneSpec last = Note(0.96, 60, 1.1, timbre::SoftSquare(), 0.35, {0.01, 0.9, 0.5, 0.4});
    last.vibratoRate = 5.0;
    last.vibratoDepth = 0.15;
    last.vibratoDelay = 0.3;
    RenderTone(sound, last);
    AddPadChord(sound, 0.0, 0.6, {48, 51, 55}, 0.1);
    AddPadChord(sound, 0.64, 0.28, {43, 50, 55, 59}, 0.08);
    AddPadChord(sound, 0.96, 1.2, {36, 48, 51, 55}, 0.1);
    ApplyReverb(sound, Room(0.6, 0.25), 1.2);
    FinishEffect(sound, kEventPeak);
    return sound;
}

// Cue 8: a wrong click. Two low soft notes, the second a semitone lower: "no".
StereoBuffer WrongClick() {
    StereoBuffer sound;
    const Envelope reed{0.008, 0.15, 0.5, 0.05};
    RenderTone(sound, Note(0.0, 55, 0.09, timbre::SoftSquare(), 0.45, reed));
    RenderTone(sound, Note(0.14, 54, 0.12, timbre::SoftSquare(), 0.45, reed));
    RenderTone(sound, Note(0.0, 43, 0.09, timbre::Sine(), 0.3, reed));
    RenderTone(sound, Note(0.14, 42, 0.12, timbre::Sine(), 0.3, reed));
    ApplyReverb(sound, Room(0.3, 0.1), 0.3);
    // Heard after many a wrong click: a little below the other events.
    FinishEffect(sound, 0.65);
    return sound;
}

// Cue 9: a stone that could have been laid goes back. A falling swoosh.
StereoBuffer StoneGivenBack() {
    StereoBuffer sound;
    NoiseSpec swoosh;
    swoosh.held = 0.3;
    swoosh.amplitude = 0.5;
    swoosh.cutoffFrom = 3500.0;
    swoosh.cutoffTo = 350.0;
    swoosh.resonance = 1.5;
    swoosh.envelope = {0.04, 1.0, 1.0, 0.15};
    swoosh.seed = 9;
    RenderNoise(sound, swoosh);
    ToneSpec fall = Note(0.0, 0, 0.25, timbre::Sine(), 0.3, {0.01, 0.2, 0.3, 0.1});
    fall.frequency = 700.0;
    fall.glideTo = 280.0;
    fall.glideTime = 0.12;
    RenderTone(sound, fall);
    ApplyReverb(sound, Room(0.4, 0.2), 0.4);
    FinishEffect(sound, kPlayPeak);
    return sound;
}

// Cue 10: the result enters the highscore table. A brass fanfare ending on a held
// major chord with a cymbal swell.
StereoBuffer HighscoreFanfare() {
    StereoBuffer sound;
    const Envelope brass{0.02, 0.4, 0.7, 0.12};
    for (int i = 0; i < 3; ++i)
        RenderTone(sound, Note(0.11 * i, 67, 0.07, timbre::Brass(), 0.3, brass));
    RenderTone(sound, Note(0.33, 72, 0.2, timbre::Brass(), 0.3, brass));
    RenderTone(sound, Note(0.58, 76, 0.12, timbre::Brass(), 0.3, brass));
    ToneSpec top = Note(0.73, 79, 0.7, timbre::Brass(), 0.3, {0.02, 0.8, 0.7, 0.3});
    top.vibratoRate = 5.5;
    top.vibratoDepth = 0.1;
    top.vibratoDelay = 0.2;
    RenderTone(sound, top);
    RenderTone(sound, Note(0.73, 76, 0.7, timbre::Brass(), 0.2, {0.02, 0.8, 0.7, 0.3}, -0.3));
    RenderTone(sound, Note(0.73, 72, 0.7, timbre::Brass(), 0.18, {0.02, 0.8, 0.7, 0.3}, 0.3));
    AddPadChord(sound, 0.73, 0.9, {48, 55, 64}, 0.1);
    NoiseSpec cymbal;
    cymbal.start = 0.73;
    cymbal.held = 0.05;
    cymbal.amplitude = 0.12;
    cymbal.mode = FilterMode::kHighPass;
    cymbal.cutoffFrom = 6000.0;
    cymbal.cutoffTo = 8000.0;
    cymbal.stereoSpread = 1.0;
    cymbal.envelope = {0.002, 0.5, 0.0, 0.6};
    cymbal.seed = 10;
    RenderNoise(sound, cymbal);
    ApplyReverb(sound, Room(0.6, 0.25), 1.0);
    FinishEffect(sound, kEventPeak);
    return sound;
}

// Cue 11: a key is accepted while a name is typed. A tiny typewriter tick.
StereoBuffer KeyTick() {
    StereoBuffer sound;
    NoiseSpec tick;
    tick.held = 0.005;
    tick.amplitude = 0.8;
    tick.cutoffFrom = tick.cutoffTo = 2500.0;
    tick.resonance = 1.2;
    tick.envelope = {0.0005, 0.008, 0.0, 0.01};
    tick.seed = 11;
    RenderNoise(sound, tick);
    ToneSpec knock = Note(0.0, 0, 0.02, timbre::WoodBlock(), 0.3, {0.0005, 0.012, 0.0, 0.015});
    knock.frequency = 1800.0;
    RenderTone(sound, knock);
    FinishEffect(sound, kInterfacePeak);
    return sound;
}

// Cue 12: a level is completed. A short victory tune over C - F - G - C.
StereoBuffer LevelComplete() {
    StereoBuffer sound;
    const Envelope bell{0.003, 0.5, 0.15, 0.3};
    const struct {
        double start;
        int key;
        double held;
    } tune[] = {{0.0, 72, 0.1},   {0.12, 76, 0.1}, {0.24, 79, 0.1},
                {0.36, 84, 0.15}, {0.54, 79, 0.1}, {0.66, 84, 0.9}};
    for (const auto& note : tune) {
        RenderTone(sound, Note(note.start, note.key, note.held, timbre::Bell(), 0.25, bell));
        RenderTone(sound,
                   Note(note.start, note.key - 12, note.held, timbre::ElectricPiano(), 0.22, bell));
    }
    AddPadChord(sound, 0.0, 0.33, {60, 64, 67}, 0.08);
    AddPadChord(sound, 0.36, 0.15, {60, 65, 69}, 0.08);
    AddPadChord(sound, 0.54, 0.1, {59, 62, 67}, 0.08);
    AddPadChord(sound, 0.66, 0.9, {60, 64, 67, 72}, 0.08);
    const Envelope bass{0.003, 0.4, 0.2, 0.2};
    RenderTone(sound, Note(0.0, 48, 0.3, timbre::Marimba(), 0.3, bass));
    RenderTone(sound, Note(0.36, 53, 0.15, timbre::Marimba(), 0.3, bass));
    RenderTone(sound, Note(0.54, 55, 0.1, timbre::Marimba(), 0.3, bass));
    RenderTone(sound, Note(0.66, 48, 0.8, timbre::Marimba(), 0.3, bass));
    NoiseSpec sparkle;
    sparkle.start = 0.66;
    sparkle.held = 0.4;
    sparkle.amplitude = 0.03;
    sparkle.mode = FilterMode::kHighPass;
    sparkle.cutoffFrom = sparkle.cutoffTo = 7000.0;
    sparkle.stereoSpread = 1.0;
    sparkle.envelope = {0.01, 0.3, 0.0, 0.4};
    sparkle.seed = 20;
    RenderNoise(sound, sparkle);
    ApplyReverb(sound, Room(0.6, 0.25), 1.2);
    FinishEffect(sound, kEventPeak);
    return sound;
}

// Cue 13: the level time ran out and five credits are taken. A deep bell toll and
// five falling notes, one for each credit.
StereoBuffer LevelTimeOut() {
    StereoBuffer sound;
    RenderTone(sound, Note(0.0, 57, 1.6, timbre::TubularBell(), 0.5, {0.002, 0.8, 0.0, 0.4}));
    const int falling[] = {76, 74, 72, 71, 69};
    for (int i = 0; i < 5; ++i)
        RenderTone(sound, Note(0.15 + 0.1 * i, falling[i], 0.07, timbre::Marimba(), 0.25,
                               {0.002, 0.25, 0.0, 0.1}, 0.3 - 0.15 * i));
    ApplyReverb(sound, Room(0.6, 0.22), 1.0);
    FinishEffect(sound, kEventPeak);
    return sound;
}

// Cue 14: the credits are running low. Three soft two-tone alert calls.
StereoBuffer LowCredits() {
    StereoBuffer sound;
    const std::vector<Partial> triangle = {{1.0, 1.0, 1.0}, {3.0, 0.11, 1.0}, {5.0, 0.04, 1.0}};
    const Envelope beep{0.005, 0.3, 0.6, 0.04};
    for (int i = 0; i < 3; ++i) {
        RenderTone(sound, Note(0.36 * i, 81, 0.1, triangle, 0.4, beep));
        RenderTone(sound, Note(0.36 * i + 0.15, 76, 0.1, triangle, 0.4, beep));
    }
    ApplyReverb(sound, Room(0.3, 0.12), 0.3);
    // Sustained beeps sound louder than struck notes of the same peak.
    FinishEffect(sound, 0.6);
    return sound;
}

// Cue 15: thirty seconds of level time are left. A clock's tick-tock, then a chime.
StereoBuffer ThirtySecondsLeft() {
    StereoBuffer sound;
    for (int i = 0; i < 4; ++i)
        RenderTone(sound, Note(0.24 * i, i % 2 == 0 ? 84 : 79, 0.03, timbre::WoodBlock(), 0.45,
                               {0.0005, 0.03, 0.0, 0.03}, i % 2 == 0 ? -0.3 : 0.3));
    RenderTone(sound, Note(1.0, 88, 0.05, timbre::Bell(), 0.3, {0.002, 0.5, 0.0, 0.5}));
    RenderTone(sound, Note(1.2, 84, 0.05, timbre::Bell(), 0.3, {0.002, 0.6, 0.0, 0.5}));
    ApplyReverb(sound, Room(0.5, 0.2), 0.8);
    FinishEffect(sound, kPlayPeak);
    return sound;
}

// Cue 17: a menu panel has slid in. A soft landing thud with a tiny chime.
StereoBuffer PanelIn() {
    StereoBuffer sound;
    ToneSpec thud = Note(0.0, 0, 0.1, timbre::Sine(), 0.6, {0.002, 0.06, 0.0, 0.05});
    thud.frequency = 150.0;
    thud.glideTo = 90.0;
    thud.glideTime = 0.03;
    RenderTone(sound, thud);
    RenderTone(sound, Note(0.01, 91, 0.03, timbre::Bell(), 0.12, {0.002, 0.15, 0.0, 0.15}));
    ApplyReverb(sound, Room(0.3, 0.12), 0.3);
    FinishEffect(sound, kInterfacePeak);
    return sound;
}

// Cue 18: a menu panel starts sliding out. A rising whoosh.
StereoBuffer PanelOut() {
    StereoBuffer sound;
    NoiseSpec whoosh;
    whoosh.held = 0.22;
    whoosh.amplitude = 0.6;
    whoosh.cutoffFrom = 400.0;
    whoosh.cutoffTo = 3000.0;
    whoosh.resonance = 1.2;
    whoosh.envelope = {0.12, 1.0, 1.0, 0.1};
    whoosh.seed = 22;
    RenderNoise(sound, whoosh);
    FinishEffect(sound, kInterfacePeak);
    return sound;
}

}  // namespace

const std::vector<EffectRecipe>& EffectRecipes() {
    static const std::vector<EffectRecipe> recipes = {
        {1, "a star starts removing stones", StarSparkle},
        {2, "the credits are running low", LowCredits},
        {3, "a menu button is pressed", ButtonPress},
        {4, "another choice is picked", ChoiceChanged},
        {5, "a wrong click", WrongClick},
        {6, "a stone that could have been laid goes back", StoneGivenBack},
        {7, "the level time ran out", LevelTimeOut},
        {8, "thirty seconds of level time are left", ThirtySecondsLeft},
        {9, "the stone time ran out", StoneTimeOut},
        {10, "the game is over", GameOver},
        {kMenuLoopFileNumber, "the looping menu sound", BuildMenuLoop},
        {12, "a laid stone lands", StoneLands},
        {13, "a crossing is complete", CrossingChord},
        {18, "a key is accepted while a name is typed", KeyTick},
        {19, "the result enters the highscore table", HighscoreFanfare},
        {20, "a level is completed", LevelComplete},
        {21, "a menu panel has slid in", PanelIn},
        {22, "a menu panel starts sliding out", PanelOut},
    };
    return recipes;
}

std::string SoundFileName(int fileNumber) {
    char name[16];
    std::snprintf(name, sizeof name, "sound%02d.wav", fileNumber);
    return name;
}

}  // namespace k3::assets
