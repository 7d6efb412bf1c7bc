// The ten background tracks of a normal game ("game01.mid" to "game10.mid"): each
// composed from its own seed, chord progressions and style.
#pragma once

#include <vector>

#include "assets/sound/song.h"

namespace k3::assets {

constexpr int kGameTrackCount = 10;

// Game track `number` (1 to 10).
Song BuildGameTrack(int number);

}  // namespace k3::assets
