// Conversions from hundredths of a decibel to the linear scales of the mixers.
#pragma once

#include <algorithm>
#include <cmath>

namespace k3::platform::sdl {

// Amplitude factor of an attenuation in hundredths of a dB (0 -> 1.0, -2000 -> 0.1).
inline double AmplitudeFromHundredthsDb(int hundredths_db) {
    return std::pow(10.0, std::clamp(hundredths_db, -10000, 0) / 2000.0);
}

// SDL_mixer volume 0..128 for a volume of -4000..0 hundredths of a dB.
inline int MixVolumeFromHundredthsDb(int hundredths_db) {
    return static_cast<int>(std::lround(128.0 * AmplitudeFromHundredthsDb(hundredths_db)));
}

// Left/right levels 0..255 for a pan of -800 (left) .. 800 (right): the side
// away from the pan is attenuated by |pan| hundredths of a dB.
inline void PanLevels(int pan, int& left, int& right) {
    const int level =
        static_cast<int>(std::lround(255.0 * AmplitudeFromHundredthsDb(-std::abs(pan))));
    left = pan > 0 ? level : 255;
    right = pan < 0 ? level : 255;
}

}  // namespace k3::platform::sdl
