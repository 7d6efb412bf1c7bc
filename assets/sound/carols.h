// The ten Christmas tracks ("xmas01.mid" to "xmas10.mid"): traditional carols whose
// melodies are in the public domain, arranged with chords, bass and drums.
#pragma once

#include "assets/sound/song.h"

namespace k3::assets {

constexpr int kCarolCount = 10;

// Christmas track `number` (1 to 10).
Song BuildCarol(int number);

}  // namespace k3::assets
