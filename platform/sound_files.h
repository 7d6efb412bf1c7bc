// Reading the sound files (waves and MIDI tracks) for the mixers: the name is resolved
// ignoring letter case, and only a regular file of at most the cap for its kind is
// read, so a FIFO or a device in a sound's place is a damaged file, never a hang.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace k3::platform {

// Far above every wave and track of the suite (the longest voice line is a few
// hundred kilobytes, a track a few kilobytes).
constexpr std::size_t kMaxWaveFileBytes = std::size_t{64} << 20;
constexpr std::size_t kMaxMidiFileBytes = std::size_t{4} << 20;
// A track rendered to Ogg Vorbis (about 350 KiB a minute at the game's quality).
constexpr std::size_t kMaxRenderedTrackBytes = std::size_t{32} << 20;

// The rendering played in place of the MIDI file `path` ("game01.mid" -> "game01.ogg"):
// its path as found on disk (letter case ignored), or empty when there is none or
// `path` is not a .mid file.
std::string RenderedTrackPath(const std::string& path);

// The whole file; false with a one-line reason naming the file in `error` when it is
// missing, not a regular file, unreadable or larger than `maxBytes`.
bool ReadSoundFile(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t>& bytes,
                   std::string& error);

}  // namespace k3::platform
