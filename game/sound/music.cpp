// The background music: starting and stopping, the end of a track, the music keys
// and the options that move the music between its two paths.
#include "game/sound/sound_system.h"

namespace k3::sound {

// Some players report a stop as the end of the track at once; the tag keeps such a
// report from being taken for a natural end.
void TSoundSystem::StopByProgram(platform::MidiPlayer& player, int& tag, bool close) {
    tag = kProgramStopTag;
    if (close) {
        player.Close();
    } else {
        player.Stop();
    }
    tag = 0;
}

void TSoundSystem::StopMusic(bool onlyWhenPlaying) {
    // A pending end or request belongs to the track that stops here; left set it would
    // skip the next track that is started, right after its start.
    trackEnded_ = TTrackEnd::kNone;
    if (settings_.MidiThroughMixer) {
        if (!onlyWhenPlaying || m1_.IsPlaying()) StopByProgram(m1_, m1Tag_, false);
    } else if (sequencerPresent_) {
        StopByProgram(mp_, mpTag_, true);
    }
}

void TSoundSystem::StartTrack() {
    const std::string path = SoundPath(MusicFileName(settings_));
    if (settings_.MidiThroughMixer) {
        // A failed start stops the automatic change of track until the next good one.
        mixerMusicReady_ = m1_.Open(path) && m1_.Play();
    } else if (sequencerPresent_) {
        if (!mp_.Open(path) || !mp_.Play()) {
            host_.ReportSoundError(TSoundError{"mp", path, mp_.LastError()});
        }
    }
}

void TSoundSystem::StartOrStopMusic(bool start) {
    if (noSoundDevice_ || !settings_.MusicOn) return;
    StopMusic(false);
    if (start) StartTrack();
}

void TSoundSystem::m1PlayEnd() {
    if (m1Tag_ != 0) return;
    // A request of the player that is still waiting is kept: it asks for more.
    if (trackEnded_ == TTrackEnd::kNone) trackEnded_ = TTrackEnd::kFinished;
}

void TSoundSystem::mpNotify(bool success) {
    if (mpTag_ != 0 || !success) return;
    if (trackEnded_ == TTrackEnd::kNone) trackEnded_ = TTrackEnd::kFinished;
}

bool TSoundSystem::LevelClockPausesForMusic() const {
    const int variant = host_.Variant();
    return host_.PlayMode() == kPlayModeLimit || variant == kVariantConstruct ||
           variant == kVariantClear;
}

void TSoundSystem::HandleTrackEnd() {
    if (trackEnded_ == TTrackEnd::kNone) return;
    // Retried at every tick until play runs and the board is at rest.
    if (host_.PlayHalted() || host_.PlayAnimationRunning() || host_.PointsLabelsShowing()) {
        return;
    }
    const bool asked = trackEnded_ == TTrackEnd::kAsked;
    trackEnded_ = TTrackEnd::kNone;
    const bool clockWasRunning = host_.LevelClockRunning();
    const bool clockPauses = LevelClockPausesForMusic();
    if (!asked && clockPauses) host_.SwitchLevelClock(false);

    const bool variation = settings_.MusicVariation == kVariationOn;
    if (variation || asked) settings_.Track = NextTrack(settings_.Track);
    if (asked && !host_.IndicatorShowsMusicVariation()) host_.ShowTrackIndicator();

    if (!settings_.MidiThroughMixer || !(variation || asked)) {
        StartOrStopMusic(true);
    } else if (mixerMusicReady_) {
        // Loading another track through the mixer takes a moment: show the wait sign.
        host_.ShowWaitSign();
        StartOrStopMusic(true);
        host_.HideWaitSign(true);
    }

    // A clock that still runs is left alone: switching it on again would restart its
    // second.
    if (clockWasRunning && clockPauses && !host_.LevelClockRunning()) {
        host_.SwitchLevelClock(true);
    }
}

std::optional<int> TSoundSystem::ToggleMusicVariation() {
    if (host_.PlayHalted()) return std::nullopt;
    settings_.MusicVariation =
        settings_.MusicVariation == kVariationOff ? kVariationOn : kVariationOff;
    return settings_.MusicVariation;
}

bool TSoundSystem::RequestNextTrack() {
    if (host_.PlayHalted()) return false;
    trackEnded_ = TTrackEnd::kAsked;
    return true;
}

void TSoundSystem::LeaveOptions() {
    if (noSoundDevice_) return;
    if (!settings_.SoundOn) StopMenuLoop();
    if (!host_.GameInProgress()) return;
    if (!settings_.MusicOn) {
        StopMusic(true);
    } else if (!(settings_.MidiThroughMixer && m1_.IsPlaying())) {
        // Through the sequencer the track starts again from its beginning.
        StartOrStopMusic(true);
    }
}

void TSoundSystem::ApplyMusicDeviceChange(bool midiThroughMixer) {
    if ((settings_.MidiThroughMixer != 0) == midiThroughMixer) return;
    settings_.MidiThroughMixer = midiThroughMixer ? 1 : 0;
    host_.ShowWaitSign();
    if (!noSoundDevice_) {
        if (midiThroughMixer) {
            if (sequencerPresent_) StopByProgram(mp_, mpTag_, true);
            mixerMusicReady_ = m1_.Open(SoundPath(kFirstTrackFile));
            m1_.SetVolume(VolumeOnMixerScale(settings_.MusicVolume));
            if (host_.GameInProgress()) StartOrStopMusic(true);
        } else {
            StopByProgram(m1_, m1Tag_, true);
            if (sequencerPresent_) mp_.Open(SoundPath(kFirstTrackFile));  // errors ignored
        }
    }
    host_.HideWaitSign(false);
}

}  // namespace k3::sound
