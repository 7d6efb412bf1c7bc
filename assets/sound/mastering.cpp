/*
 * Measures and reshapes stereo sounds in place: peak measurement, gain to a target peak,
 * raised-cosine fades and tail trimming. FinishEffect runs them in a fixed order: it trims first
 * so that the fade-out lands on the new end, then fades, and normalises last so that neither the
 * cut nor the fades leave the peak off its target.
 */
#include "assets/sound/mastering.h"

#include <algorithm>
#include <cmath>

namespace k3::assets {
namespace {

constexpr double kPi = 3.14159265358979323846;

}  // namespace

double PeakLevel(const StereoBuffer& sound) {
    double peak = 0.0;
    for (std::size_t i = 0; i < sound.Frames(); ++i)
        peak = std::max({peak, std::abs(static_cast<double>(sound.left[i])),
                         std::abs(static_cast<double>(sound.right[i]))});
    return peak;
}

void NormalisePeak(StereoBuffer& sound, double peak) {
    const double current = PeakLevel(sound);
    // A silent buffer has no gain that reaches the target, and dividing by zero is avoided.
    if (current <= 0.0) return;
    const auto gain = static_cast<float>(peak / current);
    for (std::size_t i = 0; i < sound.Frames(); ++i) {
        sound.left[i] *= gain;
        sound.right[i] *= gain;
    }
}

void FadeEdges(StereoBuffer& sound, double fadeInSeconds, double fadeOutSeconds) {
    const std::size_t frames = sound.Frames();
    const std::size_t fadeIn = std::min(frames, SecondsToFrames(fadeInSeconds));
    const std::size_t fadeOut = std::min(frames, SecondsToFrames(fadeOutSeconds));
    for (std::size_t i = 0; i < fadeIn; ++i) {
        // Gain rises from 0 toward 1 without reaching it; with fadeIn 4 the gains are 0, 0.146,
        // 0.5, 0.854. A zero-length fade skips the loop, so nothing divides by zero.
        const auto gain = static_cast<float>(0.5 - 0.5 * std::cos(kPi * i / fadeIn));
        sound.left[i] *= gain;
        sound.right[i] *= gain;
    }
    for (std::size_t i = 0; i < fadeOut; ++i) {
        // The very last sample reaches zero.
        const double u = static_cast<double>(i + 1) / fadeOut;
        // With fadeOut 4, u runs 0.25 to 1 and the gains are 0.854, 0.5, 0.146, 0.
        const auto gain = static_cast<float>(0.5 + 0.5 * std::cos(kPi * u));
        const std::size_t at = frames - fadeOut + i;
        sound.left[at] *= gain;
        sound.right[at] *= gain;
    }
}

void TrimQuietTail(StereoBuffer& sound, double threshold, double keepSeconds) {
    const double limit = PeakLevel(sound) * threshold;
    // If no sample exceeds the limit, last stays 0 and only the first frame plus the kept seconds
    // survive.
    std::size_t last = 0;
    for (std::size_t i = 0; i < sound.Frames(); ++i)
        if (std::abs(sound.left[i]) > limit || std::abs(sound.right[i]) > limit) last = i;
    const std::size_t keep = std::min(sound.Frames(), last + 1 + SecondsToFrames(keepSeconds));
    sound.Resize(keep);
}

void FinishEffect(StereoBuffer& sound, double peak) {
    TrimQuietTail(sound, 0.003, 0.03);
    FadeEdges(sound, 0.001, 0.03);
    NormalisePeak(sound, peak);
}

}  // namespace k3::assets
