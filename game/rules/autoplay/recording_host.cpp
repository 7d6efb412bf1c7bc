/*
 * Logs each cue number in order; numbers outside CueCounts' range are logged but not counted.
 */
#include "game/rules/autoplay/recording_host.h"

namespace k3::rules {

void RecordingHost::CueDue(sound::Cue cue) {
    const int n = sound::CueNumber(cue);
    Cues.push_back(n);
    if (n >= 0 && n < static_cast<int>(CueCounts.size())) ++CueCounts[n];
}

}  // namespace k3::rules
