/*
 * Gives the sound system the state of play it decides on, and carries out the track change it
 * returns against the level clock, the track setting, the indicator and the wait sign, in a fixed
 * order.
 */
#include "game/main/sound_decisions.h"

#include "game/screens/wait_sign.h"
#include "game/sound/music_choice.h"

namespace k3::program {

sound::TPlayFacts SoundDecisions::PlayFacts() const {
    const rules::TGameState& s = c_.Rules.State();
    sound::TPlayFacts facts;
    facts.playHalted = s.PlayHalted != 0;
    // Any busy flag in the game state counts as a running play animation.
    facts.playAnimationRunning = s.Busy.Any();
    facts.pointsLabelsShowing = c_.Rules.Animations().AnyLabelShowing();
    facts.variant = s.Variant;
    facts.playMode = s.PlayMode;
    return facts;
}

void SoundDecisions::CarryOut(const std::optional<sound::TTrackChange>& change,
                              sound::TSoundSystem& sound, shell::GameSettings& settings) {
    if (!change) return;
    // Taken before the clock may be paused, so that at the end only a clock this change stopped is
    // started again.
    const bool clockWasRunning = clocks_.LevelClockRunning();
    if (change->pauseLevelClock) clocks_.RestartLevelClock(false);
    // The next track is derived from the stored track number, and the settings owner is updated.
    if (change->advanceTrack) settings.SetTrack(sound::NextTrack(settings.Record().Track));
    // The track announcement is skipped while the indicator is on and showing the music variation.
    if (change->announceTrack &&
        !(c_.Indicator.On() && c_.Indicator.Kind() == shell::kIndicatorMusicVariation)) {
        c_.Indicator.Show(shell::kIndicatorTrack);
    }
    if (change->startMusic) {
        // The wait sign surrounds the music start only when the change asks for it. The true
        // argument to HideWaitSign lets the board's stones be redrawn after the sign is taken
        // down.
        if (change->behindWaitSign) screens::ShowWaitSign(c_);
        sound.StartOrStopMusic(true);
        if (change->behindWaitSign) screens::HideWaitSign(c_, true);
    }
    // A clock that still runs is left alone: switching it on again would restart its
    // second.
    if (change->pauseLevelClock && clockWasRunning && !clocks_.LevelClockRunning()) {
        clocks_.RestartLevelClock(true);
    }
}

}  // namespace k3::program
