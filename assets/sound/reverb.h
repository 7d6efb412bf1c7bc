// A small stereo room (parallel damped comb filters into series all-pass filters) that
// gives the synthesised effects some space, so they sound less dry and harsh.
#pragma once

#include "assets/sound/audio_buffer.h"

namespace k3::assets {

struct ReverbSettings {
    double roomSize = 0.6;  // 0..1: longer tail
    double damping = 0.4;   // 0..1: duller tail
    double wet = 0.25;      // level of the room
    double dry = 1.0;       // level of the direct sound
    double width = 1.0;     // 0 = mono room, 1 = full stereo
};

// Adds the room to `sound`. The buffer is first extended by `tailSeconds` of silence so
// the tail is not cut off.
void ApplyReverb(StereoBuffer& sound, const ReverbSettings& settings, double tailSeconds);

// The same room for a sound that repeats without a break: the loop is run through the
// room several times and the last pass is kept, so the tail of the loop's end rings on
// into its start exactly as it does while the game loops it. The length is unchanged.
void ApplyLoopedReverb(StereoBuffer& loop, const ReverbSettings& settings);

}  // namespace k3::assets
