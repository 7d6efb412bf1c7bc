/*
 * Synthesises sound effects by adding samples into a StereoBuffer. RenderTone sums one sine
 * oscillator per partial, each shaped by EnvelopeGain and placed with equal-power pan gains.
 * RenderNoise passes seeded noise through one state-variable filter per channel while the cutoff
 * sweeps exponentially. Both add to whatever the buffer already holds, so several calls layer into
 * one effect. Both grow the buffer to fit, except for a wrapping tone. NoiseSource's sequence
 * depends only on its seed, so a given spec gives the same samples each time.
 */
#include "assets/sound/synth.h"

#include <algorithm>
#include <cmath>

namespace k3::assets {
namespace {

constexpr double kPi = 3.14159265358979323846;
// Upper limit for partials and filter cutoffs, kept below half the sample rate, where the filter's
// tan grows without bound and sines would alias.
constexpr double kHighestPartial = 0.45 * kSampleRate;

struct PanGains {
    double left;
    double right;
};

PanGains EqualPowerPan(double pan) {
    // Maps pan -1..1 onto an angle of 0..π/2, so the squared gains always sum to 1. Pan -1 gives
    // (1, 0); pan 0 gives about 0.707 on each side. Values outside the range are clamped.
    const double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * kPi / 4.0;
    return {std::cos(angle), std::sin(angle)};
}

double RaisedCosineRise(double u) {
    if (u <= 0.0) return 0.0;
    if (u >= 1.0) return 1.0;
    // Half a cosine period from 0 to 1 with zero slope at both ends, so joins between stages are
    // smooth; u = 0.5 gives 0.5.
    return 0.5 - 0.5 * std::cos(kPi * u);
}

// Writes `value` at `index` into `samples`, wrapping round for loops.
void AddAt(std::vector<float>& samples, std::size_t index, double value, bool wrap) {
    // Adds rather than overwrites, so tones layer. With wrap the index is taken modulo the size,
    // so the buffer must not be empty. Without wrap the caller must already have sized the buffer
    // past index.
    if (wrap) index %= samples.size();
    samples[index] += static_cast<float>(value);
}

// One filter stage of a topology-preserving state-variable filter: stable for any
// cutoff below Nyquist, also while the cutoff moves every sample.
class StateVariableFilter {
  public:
    double Process(double input, double cutoff, double q, FilterMode mode) {
        // Bilinear pre-warp of the cutoff, capped at kHighestPartial so tan stays finite.
        const double g = std::tan(kPi * std::min(cutoff, kHighestPartial) / kSampleRate);
        // Damping is 1/Q with Q floored at 0.1, so k is at most 10 and a zero or negative Q cannot
        // divide by zero.
        const double k = 1.0 / std::max(q, 0.1);
        const double a1 = 1.0 / (1.0 + g * (g + k));
        const double a2 = g * a1;
        const double a3 = g * a2;
        const double v3 = input - ic2_;
        const double v1 = a1 * ic1_ + a2 * v3;
        const double v2 = ic2_ + a2 * ic1_ + a3 * v3;
        // Each integrator state becomes 2v minus its old value, carrying the filter's memory into
        // the next sample. v1 is the band-pass node and v2 the low-pass node.
        ic1_ = 2.0 * v1 - ic1_;
        ic2_ = 2.0 * v2 - ic2_;
        switch (mode) {
            case FilterMode::kLowPass:
                return v2;
            case FilterMode::kBandPass:
                return v1 * k;  // unity gain at the centre frequency
            case FilterMode::kHighPass:
                // High-pass is what remains of the input once the damped band part and the
                // low-pass part are removed.
                return input - k * v1 - v2;
        }
        return v2;
    }

  private:
    // Integrator states start at zero and belong to one instance, which is why RenderNoise gives
    // each channel its own filter.
    double ic1_ = 0.0;
    double ic2_ = 0.0;
};

}  // namespace

uint64_t NoiseSource::Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double NoiseSource::Uniform() {
    // Keeps the top 53 bits, which a double holds exactly, and scales them by 2^-53, so the result
    // lies in [0, 1).
    return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0);
}

double NoiseSource::Bipolar() {
    return 2.0 * Uniform() - 1.0;
}

double EnvelopeGain(const Envelope& envelope, double t, double held, double decayScale) {
    if (t < 0.0) return 0.0;
    auto level = [&](double time) {
        const double rise = envelope.attack > 0.0 ? RaisedCosineRise(time / envelope.attack) : 1.0;
        const double sinceAttack = std::max(0.0, time - envelope.attack);
        // The 1e-4 s floor keeps the exponent finite when decay or decayScale is zero. Example:
        // with decay 0.25 and sustain 0, 0.25 s after the attack the fall is e^-1, about 0.37.
        const double decay = std::max(1e-4, envelope.decay * decayScale);
        const double fall =
            envelope.sustain + (1.0 - envelope.sustain) * std::exp(-sinceAttack / decay);
        return rise * fall;
    };
    if (t <= held) return level(t);
    // With no release time the note stops at once when the hold ends.
    if (envelope.release <= 0.0) return 0.0;
    const double u = (t - held) / envelope.release;
    if (u >= 1.0) return 0.0;
    // The release starts from the level reached at held, so the fade joins without a step, and it
    // reaches zero at u = 1.
    return level(held) * (1.0 - RaisedCosineRise(u));
}

namespace timbre {
// Each triple is ratio, amplitude and decayScale. A decayScale above 1 stretches that partial's
// decay and one below 1 shortens it.
std::vector<Partial> Sine() {
    return {{1.0, 1.0, 1.0}};
}
std::vector<Partial> Bell() {
    return {{1.0, 1.0, 1.0},
            {2.0, 0.45, 0.6},
            {3.0, 0.22, 0.45},
            {4.16, 0.16, 0.3},
            {5.43, 0.08, 0.22}};
}
std::vector<Partial> TubularBell() {
    // The partial at half the fundamental has decayScale 1.4, so the low hum outlasts the strike.
    return {{0.5, 0.35, 1.4},  {1.0, 1.0, 1.0},  {1.19, 0.3, 0.8}, {2.0, 0.5, 0.7},
            {2.52, 0.25, 0.5}, {3.0, 0.3, 0.45}, {4.2, 0.15, 0.3}};
}
std::vector<Partial> Marimba() {
    return {{1.0, 1.0, 1.0}, {3.93, 0.3, 0.25}, {9.2, 0.05, 0.1}};
}
std::vector<Partial> WoodBlock() {
    return {{1.0, 1.0, 1.0}, {2.76, 0.45, 0.5}, {5.4, 0.2, 0.3}, {8.9, 0.08, 0.2}};
}
std::vector<Partial> SoftSquare() {
    return {
        {1.0, 1.0, 1.0}, {3.0, 0.22, 0.8}, {5.0, 0.09, 0.7}, {7.0, 0.04, 0.6}, {9.0, 0.02, 0.5}};
}
std::vector<Partial> Brass() {
    return {{1.0, 1.0, 1.0},  {2.0, 0.7, 0.95},  {3.0, 0.5, 0.9},  {4.0, 0.33, 0.85},
            {5.0, 0.22, 0.8}, {6.0, 0.14, 0.75}, {7.0, 0.08, 0.7}, {8.0, 0.05, 0.65}};
}
std::vector<Partial> ElectricPiano() {
    return {
        {1.0, 1.0, 1.0}, {2.0, 0.3, 0.55}, {3.0, 0.1, 0.4}, {4.0, 0.05, 0.3}, {7.0, 0.04, 0.12}};
}
std::vector<Partial> Pad() {
    // Every decayScale is 1, so all partials fade together and the colour holds steady.
    return {
        {1.0, 1.0, 1.0}, {2.0, 0.35, 1.0}, {3.0, 0.16, 1.0}, {4.0, 0.08, 1.0}, {5.0, 0.04, 1.0}};
}
}  // namespace timbre

void RenderTone(StereoBuffer& buffer, const ToneSpec& tone) {
    const std::size_t first = SecondsToFrames(tone.start);
    // Counts frames through the end of the release plus one, so the frame where the release
    // reaches zero is also written.
    const std::size_t length = SecondsToFrames(tone.held + tone.envelope.release) + 1;
    if (!tone.wrap && buffer.Frames() < first + length) buffer.Resize(first + length);
    // Guards the modulo in AddAt: a wrapping tone written into an empty buffer adds nothing.
    if (buffer.Frames() == 0) return;

    const PanGains pan = EqualPowerPan(tone.pan);
    const double detune = std::pow(2.0, tone.detuneCents / 1200.0);
    // The highest pitch the tone can reach: the larger of the start and glide target, raised by
    // the full vibrato depth and the detune. Example: 440 Hz with a 0.5-semitone depth and no
    // glide or detune gives about 452.9 Hz.
    const double maxFrequency = std::max(tone.frequency, tone.glideTo) *
                                std::pow(2.0, std::abs(tone.vibratoDepth) / 12.0) * detune;

    for (const Partial& partial : tone.partials) {
        // A partial whose peak would reach the limit is dropped for the whole note rather than cut
        // off partway.
        if (partial.ratio * maxFrequency >= kHighestPartial) continue;
        double phaseLeft = 0.0;
        double phaseRight = 0.0;
        for (std::size_t i = 0; i < length; ++i) {
            const double t = FramesToSeconds(i);
            double frequency = tone.frequency;
            if (tone.glideTo > 0.0)
                frequency = tone.glideTo + (tone.frequency - tone.glideTo) *
                                               std::exp(-t / std::max(1e-4, tone.glideTime));
            if (tone.vibratoDepth != 0.0 && t > tone.vibratoDelay) {
                // Vibrato fades in linearly over 0.25 s after vibratoDelay. Depth is in semitones,
                // so a depth of 1 swings ±1 semitone at full strength.
                const double fadeIn = std::min(1.0, (t - tone.vibratoDelay) / 0.25);
                frequency *= std::pow(2.0, fadeIn * tone.vibratoDepth *
                                               std::sin(2.0 * kPi * tone.vibratoRate * t) / 12.0);
            }
            const double gain = tone.amplitude * partial.amplitude *
                                EnvelopeGain(tone.envelope, t, tone.held, partial.decayScale);
            const double step = 2.0 * kPi * frequency * partial.ratio / kSampleRate;
            AddAt(buffer.left, first + i, gain * pan.left * std::sin(phaseLeft), tone.wrap);
            AddAt(buffer.right, first + i, gain * pan.right * std::sin(phaseRight), tone.wrap);
            // Left runs lower and right higher by the same factor; 10 cents gives about 1.0058
            // each way.
            phaseLeft += step / detune;
            phaseRight += step * detune;
            // One subtraction per sample is enough, because the skipped partials keep each step
            // below π.
            if (phaseLeft > 2.0 * kPi) phaseLeft -= 2.0 * kPi;
            if (phaseRight > 2.0 * kPi) phaseRight -= 2.0 * kPi;
        }
    }
}

void RenderNoise(StereoBuffer& buffer, const NoiseSpec& noise) {
    const std::size_t first = SecondsToFrames(noise.start);
    const std::size_t length = SecondsToFrames(noise.held + noise.envelope.release) + 1;
    // Noise always grows the buffer; it has no wrap mode.
    if (buffer.Frames() < first + length) buffer.Resize(first + length);

    const PanGains pan = EqualPowerPan(noise.pan);
    NoiseSource shared(noise.seed);
    // A second stream, seeded from the same seed, supplies the right channel's independent part.
    NoiseSource own(noise.seed ^ 0x5DEECE66Dull);
    StateVariableFilter leftFilter;
    StateVariableFilter rightFilter;
    const double total = FramesToSeconds(length);
    const double spread = std::clamp(noise.stereoSpread, 0.0, 1.0);
    for (std::size_t i = 0; i < length; ++i) {
        const double t = FramesToSeconds(i);
        const double cutoff =
            noise.cutoffFrom * std::pow(noise.cutoffTo / noise.cutoffFrom, t / total);
        const double common = shared.Bipolar();
        const double other = own.Bipolar();
        const double leftIn = common;
        // Left always takes the shared noise, while right blends toward its own stream; spread 0.5
        // gives half shared and half independent.
        const double rightIn = (1.0 - spread) * common + spread * other;
        const double gain = noise.amplitude * EnvelopeGain(noise.envelope, t, noise.held);
        buffer.left[first + i] += static_cast<float>(
            gain * pan.left * leftFilter.Process(leftIn, cutoff, noise.resonance, noise.mode));
        buffer.right[first + i] += static_cast<float>(
            gain * pan.right * rightFilter.Process(rightIn, cutoff, noise.resonance, noise.mode));
    }
}

double KeyFrequency(double key) {
    // Twelve keys per octave around key 69 at 440 Hz; key 60 gives 440·2^(-9/12), about 261.6 Hz.
    return 440.0 * std::pow(2.0, (key - 69.0) / 12.0);
}

}  // namespace k3::assets
