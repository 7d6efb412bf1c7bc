// The game's sound effects, voice lines and background music.
//
// Effects (cues 1..18) and voice lines (cues 30..33) play on 22 wave channels of the
// platform mixer; the music is one of ten MIDI tracks, played either through the
// mixer's own MIDI channel `m1` (option MidiThroughMixer on) or through the separate
// sequencer `mp` (option off; no music when the sequencer is absent). Without a
// usable audio device everything stays silent and the sound and music options are
// switched off.
//
// Wiring into the main form (THaupt owns one TSoundSystem and implements TSoundHost):
//   construction  TSoundSystem(platform, settings, programDir + "/DATA/SOUND/", host)
//   start-up      after the settings file is read: for (e : SetUpSound()) report e;
//                 PlaySoundCue(16) after the pictures are loaded.
//   mouse move    SetMouseX(x) (the pan of cues 1, 2, 5, 6, 8 follows it).
//   frame tick    HandleTrackEnd() in both branches, after the play handlers.
//   game flow     StartOrStopMusic(true) when a game begins, is loaded or resumed at
//                 start; StartOrStopMusic(false) at game over, back to the main menu
//                 and by the boss key; StopMenuLoop() + ApplyMusicVolume() when a
//                 game or a level begins; StopAllSounds() when the pause menu opens.
//   keys          F7 ToggleMusicVariation, F8 RequestNextTrack, F9/F10
//                 Lower/RaiseEffectVolume, F11/F12 Lower/RaiseMusicVolume; a value
//                 returned goes to the on-screen indicator (kinds 1, 3, 4).
//   options       leaving: ApplyMusicDeviceChange(workingCopy) when the
//                 MidiThroughMixer working copy differs; LeaveOptions() once the panel
//                 is out.
// Everything runs on the main loop's thread; the platform delivers the end of a track
// there, and the end only sets a flag that HandleTrackEnd acts on.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/sound/music_choice.h"
#include "game/sound/sound_error.h"
#include "game/sound/sound_host.h"
#include "platform/mixer.h"
#include "platform/platform.h"
#include "records/settings.h"

namespace k3::sound {

// `trackEnded`: why the music should move on at the next frame tick.
enum class TTrackEnd {
    kNone = 0,
    kFinished = 1,  // the track ended by itself
    kAsked = 2,     // the player asked for the next track (F8)
};

class TSoundSystem {
  public:
    // The options and volumes are read from and written to `settings` in place (the
    // keys and the options screen change them). `soundDir` is the folder of the wave
    // and MIDI files, "<ProgramDir>/DATA/SOUND/".
    TSoundSystem(platform::Mixer& mixer, platform::MidiPlayer& sequencer,
                 records::TSettings& settings, std::string soundDir, TSoundHost& host);
    // The same with the platform's mixer and sequencer, fetched in that order: the SDL
    // back end opens a device on first use, and a sequencer opened first can take the
    // audio device from the mixer (the game then runs silently).
    TSoundSystem(platform::Platform& platform, records::TSettings& settings, std::string soundDir,
                 TSoundHost& host);
    // Detaches the end handlers from the players.
    ~TSoundSystem();
    TSoundSystem(const TSoundSystem&) = delete;
    TSoundSystem& operator=(const TSoundSystem&) = delete;

    // Once at start-up, after the settings are read. Without an audio device: sound and
    // music options off, nothing loaded. Otherwise opens "game01.mid" on the chosen music
    // path, loads every wave channel and sets the effect volume. A wave file that cannot
    // be loaded leaves its channel silent and is returned for the error handler.
    [[nodiscard]] std::vector<TSoundError> SetUpSound();

    // Plays cue `cue` as the sound, voice and menu-animation options allow. Never
    // blocks; a voice line is dropped while another one speaks.
    void PlaySoundCue(int cue);
    // Stops every effect and voice channel, not the music.
    void StopAllSounds();
    // Stops the looping menu sound (cue 16).
    void StopMenuLoop();
    // The last known horizontal pointer position on the 800-pixel screen.
    void SetMouseX(int x) { mouseX_ = x; }

    // Every channel gets the effect volume: ch1 is set from it, the others copy ch1.
    void SetEffectVolume();
    // The music volume to `m1` (when a game and when a level begins).
    void ApplyMusicVolume();

    // Stops the music; with `start` then starts the chosen track (Christmas tracks with
    // board design 9 and tile set 14). Does nothing without a sound device or with the
    // music option off.
    void StartOrStopMusic(bool start);

    // The frame tick's look at `trackEnded`: waits while play is halted, an animation
    // runs or points labels show; otherwise starts the same or the next track.
    void HandleTrackEnd();
    // End events of the two music paths. Stops made by the program never count.
    void m1PlayEnd();
    void mpNotify(bool success);

    // F7, ignored while play is halted: music variation on/off; returns the new value
    // (10 off, 11 on) for the indicator.
    std::optional<int> ToggleMusicVariation();
    // F8, ignored (false) while play is halted: the next track at the next frame tick.
    bool RequestNextTrack();
    // F9 / F10: effect volume -20 / +20 within 0..400, applied to every channel, cue 5 as
    // a sample. Returns the new effect volume.
    int LowerEffectVolume() { return StepEffectVolume(-kVolumeStep); }
    int RaiseEffectVolume() { return StepEffectVolume(kVolumeStep); }
    // F11 / F12, only while `m1` plays: music volume -20 / +20 within 0..400, applied to
    // `m1`. Returns the new music volume, or nothing when no music plays through `m1`.
    std::optional<int> LowerMusicVolume() { return StepMusicVolume(-kVolumeStep); }
    std::optional<int> RaiseMusicVolume() { return StepMusicVolume(kVolumeStep); }

    // Once the options panel has left: the menu sound stops with the sound option off;
    // in a game the music stops with the music option off and starts with it on unless
    // it already plays through `m1`.
    void LeaveOptions();
    // Leaving the options screen with a changed MidiThroughMixer: stores the new value
    // and moves the music to the other path behind the wait sign. Nothing happens when
    // the value is unchanged.
    void ApplyMusicDeviceChange(bool midiThroughMixer);

    bool NoSoundDevice() const { return noSoundDevice_; }
    bool SequencerPresent() const { return sequencerPresent_; }
    bool MixerMusicReady() const { return mixerMusicReady_; }
    TTrackEnd PendingTrackEnd() const { return trackEnded_; }

    // Called with every cue that was played (headless drivers record them).
    void SetCueObserver(std::function<void(int cue)> observer) { observer_ = std::move(observer); }

  private:
    // The tag a player carries while the program stops or closes it itself.
    static constexpr int kProgramStopTag = 99;

    std::string SoundPath(const std::string& file) const;
    void StopByProgram(platform::MidiPlayer& player, int& tag, bool close);
    // Stops whichever path plays the music, whatever the music option says.
    void StopMusic(bool onlyWhenPlaying);
    void StartTrack();
    bool LevelClockPausesForMusic() const;
    int StepEffectVolume(int step);
    std::optional<int> StepMusicVolume(int step);

    // mixer_ is declared before mp_ on purpose: see the Platform constructor.
    platform::Mixer& mixer_;
    platform::MidiPlayer& m1_;
    platform::MidiPlayer& mp_;
    records::TSettings& settings_;
    std::string soundDir_;
    TSoundHost& host_;

    bool noSoundDevice_ = false;
    bool sequencerPresent_ = false;
    bool mixerMusicReady_ = true;
    bool endHandlersSet_ = false;
    TTrackEnd trackEnded_ = TTrackEnd::kNone;
    int m1Tag_ = 0;
    int mpTag_ = 0;
    // The centre until the pointer is first seen.
    int mouseX_ = 400;
    std::function<void(int)> observer_;
};

}  // namespace k3::sound
