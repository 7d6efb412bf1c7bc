// Small additive and subtractive synthesiser for the game's sound effects: tones built
// from partials with a shared envelope, filtered noise, and a deterministic noise
// source so that every build writes the same bytes.
#pragma once

#include <cstdint>
#include <vector>

#include "assets/sound/audio_buffer.h"

namespace k3::assets {

// Deterministic pseudo-random numbers (splitmix64): the same seed gives the same
// sequence on every machine, unlike the standard library's distributions.
class NoiseSource {
  public:
    explicit NoiseSource(uint64_t seed) : state_(seed) {}
    uint64_t Next();
    double Uniform();  // [0, 1)
    double Bipolar();  // [-1, 1)

  private:
    uint64_t state_;
};

// Amplitude over time: a raised-cosine rise over `attack`, an exponential fall with
// time constant `decay` towards `sustain`, held until the note ends, then a
// raised-cosine fall to silence over `release`. Every stage joins the next without a
// step, so notes never click.
struct Envelope {
    double attack = 0.004;
    double decay = 0.25;
    double sustain = 0.0;
    double release = 0.04;
};

// Gain of `envelope` at time `t` (seconds after the note starts) for a note held
// `held` seconds; `decayScale` stretches the decay (upper partials die sooner).
double EnvelopeGain(const Envelope& envelope, double t, double held, double decayScale = 1.0);

// One sine component of a tone: frequency ratio to the fundamental, relative
// amplitude, and how long it rings relative to the envelope's decay.
struct Partial {
    double ratio = 1.0;
    double amplitude = 1.0;
    double decayScale = 1.0;
};

// Timbres used by the effects and the menu loop.
namespace timbre {
std::vector<Partial> Sine();
std::vector<Partial> Bell();         // glockenspiel-like, bright and clean
std::vector<Partial> TubularBell();  // deep, inharmonic strike tone
std::vector<Partial> Marimba();      // warm wooden bar
std::vector<Partial> WoodBlock();    // short hollow knock
std::vector<Partial> SoftSquare();   // odd harmonics rolled off: a gentle reed/chip tone
std::vector<Partial> Brass();        // full harmonic series, falling gently
std::vector<Partial> ElectricPiano();
std::vector<Partial> Pad();  // soft harmonic pad
}  // namespace timbre

struct ToneSpec {
    double start = 0.0;        // seconds into the buffer
    double frequency = 440.0;  // Hz at the start
    double glideTo = 0.0;      // Hz approached exponentially; 0 = steady pitch
    double glideTime = 0.05;   // time constant of the glide, seconds
    double held = 0.2;         // seconds before the release starts
    double amplitude = 0.5;
    double pan = 0.0;           // -1 left .. +1 right, equal power
    double detuneCents = 0.0;   // left lower, right higher: a wider, chorused sound
    double vibratoRate = 0.0;   // Hz
    double vibratoDepth = 0.0;  // semitones
    double vibratoDelay = 0.0;  // seconds before the vibrato fades in
    Envelope envelope;
    std::vector<Partial> partials = timbre::Sine();
    bool wrap = false;  // write past the end onto the start (seamless loops)
};

// Adds the tone to `buffer`. Without `wrap` the buffer grows to hold the tone;
// partials at or above 0.45 times the sample rate are left out (no aliasing).
void RenderTone(StereoBuffer& buffer, const ToneSpec& tone);

enum class FilterMode { kLowPass, kBandPass, kHighPass };

struct NoiseSpec {
    double start = 0.0;
    double held = 0.2;
    double amplitude = 0.3;
    double pan = 0.0;
    double cutoffFrom = 1000.0;  // Hz at the start, moving exponentially to...
    double cutoffTo = 1000.0;    // ...this at the end of the release
    double resonance = 1.0;      // filter Q
    FilterMode mode = FilterMode::kBandPass;
    double stereoSpread = 0.5;  // 0 = the same noise in both channels, 1 = independent
    Envelope envelope;
    uint64_t seed = 1;
};

// Adds filtered white noise (whooshes, clicks, shimmer) to `buffer`, growing it.
void RenderNoise(StereoBuffer& buffer, const NoiseSpec& noise);

// Frequency of a MIDI key number (69 = A4 = 440 Hz).
double KeyFrequency(double key);

}  // namespace k3::assets
