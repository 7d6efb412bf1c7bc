#include "game/rules/autoplay/recording_host.h"

namespace k3::rules {

void RecordingHost::PlaySoundCue(int cue) {
    Cues.push_back(cue);
    if (cue >= 0 && cue < static_cast<int>(CueCounts.size())) ++CueCounts[cue];
}

}  // namespace k3::rules
