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
            errors_.push_back(TSoundError{"mp", path, mp_.LastError()});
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

bool TSoundSystem::LevelClockPausesForMusic(const TPlayFacts& facts) {
    return facts.playMode == kPlayModeLimit || facts.variant == kVariantConstruct ||
           facts.variant == kVariantClear;
}

std::optional<TTrackChange> TSoundSystem::HandleTrackEnd(const TPlayFacts& facts) {
    if (trackEnded_ == TTrackEnd::kNone) return std::nullopt;
    // Retried at every tick until play runs and the board is at rest.
    if (facts.playHalted || facts.playAnimationRunning || facts.pointsLabelsShowing) {
        return std::nullopt;
    }
    const bool asked = trackEnded_ == TTrackEnd::kAsked;
    trackEnded_ = TTrackEnd::kNone;
    const bool variation = settings_.MusicVariation == kVariationOn;

    TTrackChange change;
    change.pauseLevelClock = !asked && LevelClockPausesForMusic(facts);
    change.advanceTrack = variation || asked;
    change.announceTrack = asked;
    if (!settings_.MidiThroughMixer || !(variation || asked)) {
        change.startMusic = true;
    } else if (mixerMusicReady_) {
        // Loading another track through the mixer takes a moment: the wait sign shows.
        change.startMusic = true;
        change.behindWaitSign = true;
    }
    return change;
}

void TSoundSystem::RequestNextTrack() {
    trackEnded_ = TTrackEnd::kAsked;
}

void TSoundSystem::LeaveOptions(bool gameInProgress) {
    if (noSoundDevice_) return;
    if (!settings_.SoundOn) StopMenuLoop();
    if (!gameInProgress) return;
    if (!settings_.MusicOn) {
        StopMusic(true);
    } else if (!(settings_.MidiThroughMixer && m1_.IsPlaying())) {
        // Through the sequencer the track starts again from its beginning.
        StartOrStopMusic(true);
    }
}

void TSoundSystem::MoveMusicToChosenPath(bool gameInProgress) {
    if (!noSoundDevice_) {
        if (settings_.MidiThroughMixer) {
            if (sequencerPresent_) StopByProgram(mp_, mpTag_, true);
            mixerMusicReady_ = m1_.Open(SoundPath(kFirstTrackFile));
            m1_.SetVolume(VolumeOnMixerScale(settings_.MusicVolume));
            if (gameInProgress) StartOrStopMusic(true);
        } else {
            StopByProgram(m1_, m1Tag_, true);
            if (sequencerPresent_) mp_.Open(SoundPath(kFirstTrackFile));  // errors ignored
        }
    }
}

}  // namespace k3::sound
