// A stereo sound in floating point (full scale = 1.0) at the game's mixer rate.
// Every effect, voice line and the menu loop is built in this form and converted
// to 16-bit PCM only when the file is written.
#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

namespace k3::assets {

// The wave mixer runs at 22050 Hz, 16 bits, stereo; every file is written in that form
// so that no conversion happens while the game plays.
constexpr int kSampleRate = 22050;

struct StereoBuffer {
    std::vector<float> left;
    std::vector<float> right;

    StereoBuffer() = default;
    explicit StereoBuffer(std::size_t frames) : left(frames, 0.0f), right(frames, 0.0f) {}

    std::size_t Frames() const { return left.size(); }
    void Resize(std::size_t frames) {
        left.resize(frames, 0.0f);
        right.resize(frames, 0.0f);
    }
};

inline std::size_t SecondsToFrames(double seconds) {
    return seconds <= 0.0 ? 0 : static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

inline double FramesToSeconds(std::size_t frames) {
    return static_cast<double>(frames) / kSampleRate;
}

}  // namespace k3::assets
