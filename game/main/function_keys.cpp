// The function keys F5-F12 with the on-screen indicator; F2, the boss key, is in
// game_program.cpp and F6, the clock, belongs to the game screen.
#include "game/main/game_program.h"

namespace k3::shell {
namespace {

using platform::Key;

bool Is(Key key, int number) {
    return key == platform::FunctionKey(number);
}

}  // namespace

void GameProgram::FunctionKey(Key key) {
    const bool playRuns = !PlayHalted();
    TIndicator& indicator = parts_.View.Indicator;
    GameSettings& settings = parts_.Records.Settings;
    if (Is(key, 6)) {
        if (playRuns) screens_.Play.SwitchClock();
    } else if (Is(key, 7)) {
        if (!playRuns || !sound_) return;
        settings.ToggleMusicVariation();
        indicator.Show(kIndicatorMusicVariation);
    } else if (Is(key, 8)) {
        if (playRuns && sound_) sound_->RequestNextTrack();
    } else if (Is(key, 5)) {
        settings.NextPointerShadow();
        indicator.Show(kIndicatorPointerShadow);
    } else if (Is(key, 9) || Is(key, 10)) {
        if (!sound_) return;
        settings.StepEffectVolume(Is(key, 9) ? -sound::kVolumeStep : sound::kVolumeStep);
        sound_->EffectVolumeChanged();
        indicator.Show(kIndicatorEffectVolume);
    } else if (Is(key, 11) || Is(key, 12)) {
        // Only while the music plays through the mixer's MIDI channel.
        if (!sound_ || !sound_->MixerMusicPlaying()) return;
        settings.StepMusicVolume(Is(key, 11) ? -sound::kVolumeStep : sound::kVolumeStep);
        sound_->ApplyMusicVolume();
        indicator.Show(kIndicatorMusicVolume);
    }
}

}  // namespace k3::shell
