/*
 * Holds the table of spoken remarks and turns espeak-ng output into mixer-ready stereo. Speak runs
 * the synthesiser with its standard output captured and parses the wave bytes with DecodeWav.
 * SpeechToMixerFormat then averages the channels to mono, resamples to kSampleRate with Resample,
 * trims the silence and fades, normalises and duplicates the result. Each failing step in Speak
 * returns nothing and writes a reason into error only when error is non-null.
 */
#include "assets/sound/voice_lines.h"

#include <algorithm>
#include <cmath>

#include "assets/sound/mastering.h"
#include "assets/sound/program_runner.h"

namespace k3::assets {
namespace {

// The peak that NormalisePeak is asked to bring each remark to, as a fraction of full scale.
constexpr double kSpeechPeak = 0.8;
constexpr double kSilenceThreshold = 0.01;  // of full scale
// Time kept before the first and after the last sample above kSilenceThreshold; it is converted
// with SecondsToFrames.
constexpr double kMarginSeconds = 0.04;
// Passed to RunProgramCapturingOutput as the limit for one synthesiser run.
constexpr double kSynthesiserTimeoutSeconds = 30.0;
// A little slower than the synthesiser's default, so the remarks are easy to follow.
constexpr const char* kWordsPerMinute = "150";

}  // namespace

// A function-local static: built on the first call, then shared, and the returned reference stays
// valid for the program's life. Each entry is file number, cue, Dutch text, English text.
const std::vector<VoiceLine>& VoiceLines() {
    static const std::vector<VoiceLine> lines = {
        // The explaining remark on a wrong click: how a stone may be laid.
        {17, 30,
         "Let op: leg een steen altijd naast een andere steen, met bij elke buur dezelfde kleur "
         "of hetzelfde figuur.",
         "Careful: always lay a stone next to another stone, with the same colour or the "
         "same figure as every neighbour."},
        {14, 31, "Een ster kun je alleen op een steen leggen.",
         "A star can only be laid on a stone."},
        {15, 32, "Jammer, deze steen paste nog ergens.",
         "Too bad, this stone still fitted somewhere."},
        {16, 33, "Deze steen past hier niet.", "This stone does not fit here."},
    };
    return lines;
}

// Output length is size * toRate / fromRate, rounded. For example, 3 samples from 22050 to 44100
// give 6 with step 0.5. Output 1 sits at position 0.5, halfway between samples 0 and 1. Output 5
// sits at 2.5, where both neighbours clamp to sample 2.
std::vector<float> Resample(const std::vector<float>& samples, int fromRate, int toRate) {
    if (samples.empty() || fromRate <= 0 || toRate <= 0) return {};
    // An equal rate returns the input unchanged.
    if (fromRate == toRate) return samples;
    const auto count = static_cast<std::size_t>(
        std::llround(static_cast<double>(samples.size()) * toRate / fromRate));
    std::vector<float> out(count);
    const double step = static_cast<double>(fromRate) / toRate;
    for (std::size_t i = 0; i < count; ++i) {
        const double position = i * step;
        const auto index = static_cast<std::size_t>(position);
        const double fraction = position - static_cast<double>(index);
        // Clamping the indexes holds the tail at the last sample instead of reading past the end.
        const float a = samples[std::min(index, samples.size() - 1)];
        const float b = samples[std::min(index + 1, samples.size() - 1)];
        out[i] = static_cast<float>(a + (b - a) * fraction);
    }
    return out;
}

StereoBuffer SpeechToMixerFormat(const PcmAudio& speech) {
    std::vector<float> mono(speech.Frames(), 0.0f);
    for (std::size_t frame = 0; frame < mono.size(); ++frame) {
        float sum = 0.0f;
        for (int channel = 0; channel < speech.channels; ++channel)
            sum += speech.samples[frame * speech.channels + channel];
        // Averaging rather than summing keeps the mono signal within the range of the channels.
        mono[frame] = sum / static_cast<float>(speech.channels);
    }
    mono = Resample(mono, speech.sampleRate, kSampleRate);

    // In a non-empty signal with no sample above the threshold, first stays at size and last at 0,
    // so first > last marks it silent.
    std::size_t first = mono.size();
    std::size_t last = 0;
    for (std::size_t i = 0; i < mono.size(); ++i) {
        if (std::abs(mono[i]) > kSilenceThreshold) {
            first = std::min(first, i);
            last = i;
        }
    }
    // Speak treats this zero-frame buffer as a failure.
    if (first > last) return StereoBuffer();  // nothing audible
    const std::size_t margin = SecondsToFrames(kMarginSeconds);
    // The margin is clamped at both ends. For example, first = 100 with a margin of 882 frames
    // starts at 0.
    first = first > margin ? first - margin : 0;
    last = std::min(mono.size() - 1, last + margin);

    StereoBuffer out(last - first + 1);
    for (std::size_t i = 0; i < out.Frames(); ++i) out.left[i] = out.right[i] = mono[first + i];
    FadeEdges(out, 0.005, 0.02);
    NormalisePeak(out, kSpeechPeak);
    return out;
}

// --stdout makes espeak-ng write the wave to standard output, which is captured and decoded in
// memory.
std::optional<StereoBuffer> Speak(const std::string& espeakProgram, const std::string& voice,
                                  const std::string& text, std::string* error) {
    const ProgramResult run = RunProgramCapturingOutput(
        {espeakProgram, "-v", voice, "-s", kWordsPerMinute, "--stdout", text},
        kSynthesiserTimeoutSeconds);
    if (!run.ran) {
        if (error) *error = run.error;
        return std::nullopt;
    }
    if (run.exitCode != 0) {
        if (error) *error = espeakProgram + " exited with status " + std::to_string(run.exitCode);
        return std::nullopt;
    }
    std::string why;
    const std::optional<PcmAudio> decoded = DecodeWav(run.output, &why);
    if (!decoded) {
        if (error) *error = espeakProgram + " wrote no usable wave data: " + why;
        return std::nullopt;
    }
    StereoBuffer speech = SpeechToMixerFormat(*decoded);
    // All-silent output is reported as an error rather than returned as an empty remark.
    if (speech.Frames() == 0) {
        if (error) *error = espeakProgram + " produced only silence";
        return std::nullopt;
    }
    return speech;
}

}  // namespace k3::assets
