// The shooter's sounds and music: two synthesised effects and a short tune.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bonus_assets {

constexpr int kSampleRate = 22050;

// Mono samples in -1..1.
std::vector<float> ShotSound();
std::vector<float> ReloadSound();
// Writes 16-bit stereo PCM at 22050 Hz (both channels equal). Throws on failure.
void WriteWave(const std::string& path, const std::vector<float>& mono);

// A cheerful polka of about half a minute as a Standard MIDI File (format 1: tempo,
// melody, oom-pah bass, off-beat chords, drums on channel 10).
std::vector<std::uint8_t> PolkaMidi();
void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes);

}  // namespace bonus_assets
