// The function keys F5-F12 with the on-screen indicator; F2, the boss key, is in
// game_program.cpp and F6, the clock, belongs to the game screen.
#include "game/main/game_program.h"

namespace k3::program {
namespace {

using platform::Key;

bool Is(Key key, int number) {
    return key == platform::FunctionKey(number);
}

}  // namespace

void GameProgram::FunctionKey(Key key) {
    const bool playRuns = !PlayHalted();
    shell::TIndicator& indicator = parts_.View.Indicator;
    shell::GameSettings& settings = parts_.Records.Settings;
    sound::TSoundSystem* sound = sound_.System();  // null before the sound is set up
    if (Is(key, 6)) {
        if (playRuns) screens_.Play.SwitchClock();
    } else if (Is(key, 7)) {
        if (!playRuns || !sound) return;
        settings.ToggleMusicVariation();
        indicator.Show(shell::kIndicatorMusicVariation);
    } else if (Is(key, 8)) {
        if (playRuns && sound) sound->RequestNextTrack();
    } else if (Is(key, 5)) {
        settings.NextPointerShadow();
        indicator.Show(shell::kIndicatorPointerShadow);
    } else if (Is(key, 9) || Is(key, 10)) {
        if (!sound) return;
        settings.StepEffectVolume(Is(key, 9) ? -sound::kVolumeStep : sound::kVolumeStep);
        sound->EffectVolumeChanged();
        indicator.Show(shell::kIndicatorEffectVolume);
    } else if (Is(key, 11) || Is(key, 12)) {
        // Only while the music plays through the mixer's MIDI channel.
        if (!sound || !sound->MixerMusicPlaying()) return;
        settings.StepMusicVolume(Is(key, 11) ? -sound::kVolumeStep : sound::kVolumeStep);
        sound->ApplyMusicVolume();
        indicator.Show(shell::kIndicatorMusicVolume);
    }
}

}  // namespace k3::program
