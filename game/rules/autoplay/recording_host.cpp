#include "game/rules/autoplay/recording_host.h"

namespace k3::rules {

void RecordingHost::PlaySoundCue(int cue) {
    Cues.push_back(cue);
    if (cue >= 0 && cue < static_cast<int>(CueCounts.size())) ++CueCounts[cue];
}

void RecordingHost::SetZeittimer(bool on) {
    if (on && !Zeittimer) ++ZeittimerStarts;
    Zeittimer = on;
    ZeittimerHeld = false;
    ZeittimerChanges.push_back(on ? ClockChange::Start : ClockChange::Stop);
}

void RecordingHost::HoldZeittimer(bool hold) {
    if (hold) {
        if (!Zeittimer) return;  // a clock that does not run has nothing to keep
        Zeittimer = false;
        ZeittimerHeld = true;
        ZeittimerChanges.push_back(ClockChange::Hold);
        return;
    }
    if (Zeittimer) return;
    if (!ZeittimerHeld) {
        SetZeittimer(true);
        return;
    }
    Zeittimer = true;
    ZeittimerHeld = false;
    ZeittimerChanges.push_back(ClockChange::Release);
}

void RecordingHost::SetSekundenTimer(bool on) {
    if (on && !SekundenTimer) ++SekundenTimerStarts;
    SekundenTimer = on;
}

}  // namespace k3::rules
