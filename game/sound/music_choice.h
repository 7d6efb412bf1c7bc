// The numbers of the sound settings: the volume scale, the track order and the choice
// of the music file.
#pragma once

#include <string>

#include "records/settings.h"

namespace k3::sound {

constexpr int kVolumeMin = 0;
constexpr int kVolumeMax = 400;
// One press of a volume key.
constexpr int kVolumeStep = 20;

constexpr int kVariationOff = 10;
constexpr int kVariationOn = 11;

// A volume setting 0..400 on the mixer's scale (hundredths of a decibel): 400 is full
// volume (0), 0 is -4000.
constexpr int VolumeOnMixerScale(int volume) {
    return volume * 10 - 4000;
}

// The track number 1..10; any other stored value counts as 1.
int TrackOrFirst(int track);
// The track after `track`: after 10 comes 1.
int NextTrack(int track);

// Board design 9 together with tile set 14 (both the Christmas set) plays the
// Christmas tracks.
bool ChristmasMusic(const records::TSettings& settings);
// "xmasNN.mid" or "gameNN.mid" for the settings' track number NN.
std::string MusicFileName(const records::TSettings& settings);
// The track opened at start-up and on a change of music device.
inline constexpr const char* kFirstTrackFile = "game01.mid";

}  // namespace k3::sound
