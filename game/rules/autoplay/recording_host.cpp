#include "game/rules/autoplay/recording_host.h"

namespace k3::rules {

void RecordingHost::PlaySoundCue(int cue) {
    Cues.push_back(cue);
    if (cue >= 0 && cue < static_cast<int>(CueCounts.size())) ++CueCounts[cue];
}

void RecordingHost::SetZeittimer(bool on) {
    if (on && !Zeittimer) ++ZeittimerStarts;
    Zeittimer = on;
}

void RecordingHost::SetSekundenTimer(bool on) {
    if (on && !SekundenTimer) ++SekundenTimerStarts;
    SekundenTimer = on;
}

}  // namespace k3::rules
