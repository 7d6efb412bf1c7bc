// The game's sound effects, voice lines and background music.
//
// Effects (cues 1..18) and voice lines (cues 30..33) play on 22 wave channels of the
// platform mixer; the music is one of ten MIDI tracks, played either through the
// mixer's own MIDI channel `m1` (option MidiThroughMixer on) or through the separate
// sequencer `mp` (option off; no music when the sequencer is absent). Without a
// usable audio device everything stays silent.
//
// The sound reads the settings and never changes them, and it never calls back into the
// game: it is told the state of play (TPlayFacts) and returns what is to happen
// (TTrackChange, TSoundSetUp); the program carries that out and changes the settings
// through their owner. Wiring into the game program:
//   construction  TSoundSystem(platform, settings, programDir + "/DATA/SOUND/")
//   start-up      after the settings file is read: SetUpSound(); its errors go to the
//                 error handler, and without a device the program switches the sound
//                 and music options off. PlaySoundCue(Cue::MenuLoop) after the pictures are loaded.
//   errors        a track that cannot be started on the sequencer is queued; the program
//                 takes the queue (TakeErrors) after every call that can start music and
//                 hands each error to its error handler.
//   mouse move    SetMouseX(x) (the pan of cues 1, 2, 5, 6, 8 follows it).
//   frame tick    HandleTrackEnd(facts) in both branches, after the play handlers; the
//                 decision returned is carried out.
//   game flow     StartOrStopMusic(true) when a game begins, is loaded or resumed at
//                 start; StartOrStopMusic(false) at game over, back to the main menu
//                 and by the boss key; StopMenuLoop() + ApplyMusicVolume() when a
//                 game or a level begins; StopAllSounds() when the pause menu opens.
//   keys          while play runs: F7 toggles the variation in the settings, F8
//                 RequestNextTrack(); F9/F10 step the effect volume in the settings, then
//                 EffectVolumeChanged(); F11/F12 only while MixerMusicPlaying(): step the
//                 music volume in the settings, then ApplyMusicVolume().
//   options       leaving with a changed MidiThroughMixer: the new value into the
//                 settings, the wait sign, MoveMusicToChosenPath(), the wait sign away;
//                 LeaveOptions() once the panel is out.
// Everything runs on the main loop's thread; the platform delivers the end of a track
// there, and the end only sets a flag that HandleTrackEnd acts on.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/sound/cue.h"
#include "game/sound/music_choice.h"
#include "game/sound/play_facts.h"
#include "game/sound/sound_error.h"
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

// What SetUpSound found.
struct TSoundSetUp {
    // Wave files that could not be loaded (their channels stay silent).
    std::vector<TSoundError> errors;
    // No usable audio device: the program switches the sound and music options off.
    bool noSoundDevice = false;
};

class TSoundSystem {
  public:
    // The options, volumes and track are read from `settings` at every use; the owner of
    // the settings changes them. `soundDir` is the folder of the wave and MIDI files,
    // "<ProgramDir>/DATA/SOUND/".
    TSoundSystem(platform::Mixer& mixer, platform::MidiPlayer& sequencer,
                 const records::TSettings& settings, std::string soundDir);
    // The same with the platform's mixer and sequencer, fetched in that order: the SDL
    // back end opens a device on first use, and a sequencer opened first can take the
    // audio device from the mixer (the game then runs silently).
    TSoundSystem(platform::Platform& platform, const records::TSettings& settings,
                 std::string soundDir);
    // Detaches the end handlers from the players.
    ~TSoundSystem();
    TSoundSystem(const TSoundSystem&) = delete;
    TSoundSystem& operator=(const TSoundSystem&) = delete;

    // Once at start-up, after the settings are read. Without an audio device nothing is
    // loaded and `noSoundDevice` is returned. Otherwise opens "game01.mid" on the chosen
    // music path, loads every wave channel and sets the effect volume. A wave file that
    // cannot be loaded leaves its channel silent and is returned for the error handler.
    [[nodiscard]] TSoundSetUp SetUpSound();
    // The spoken remarks are taken from this subfolder of the sound folder (e.g. "en"
    // for English) where it holds them, else from the sound folder itself. Set before
    // SetUpSound.
    void UseVoiceFolder(std::string subfolder) { voiceFolder_ = std::move(subfolder); }
    // The same while the game runs: the four voice channels are loaded again from the new
    // folder. A line that cannot be read there is taken from the sound folder itself, and
    // one that cannot be read at all leaves its channel silent (never an error: the
    // language changes, the game goes on).
    void SwitchVoiceFolder(std::string subfolder);

    // Plays cue `cue` as the sound, voice and menu-animation options allow. Never
    // blocks; a voice line is dropped while another one speaks.
    void PlaySoundCue(Cue cue);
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

    // The frame tick's look at `trackEnded`: nothing (nullopt) while no track has ended,
    // and while play is halted, an animation runs or points labels show (the end stays
    // pending); otherwise the end is taken and the change of track is returned. For a
    // natural end in LIMIT mode or in CONSTRUCT and CLEAR the level clock pauses; with
    // music variation on or when asked the track advances; when asked it is announced;
    // the music starts again unless the mixer's last start failed, behind the wait sign
    // when a new track is loaded through the mixer.
    [[nodiscard]] std::optional<TTrackChange> HandleTrackEnd(const TPlayFacts& facts);
    // End events of the two music paths. Stops made by the program never count.
    void m1PlayEnd();
    void mpNotify(bool success);

    // F8 (the caller ignores it while play is halted): the next track once play runs.
    void RequestNextTrack();
    // F9 / F10 after the effect volume changed in the settings: applied to every
    // channel, cue 5 as a sample.
    void EffectVolumeChanged();
    // F11 / F12 change the music volume only while this is true.
    bool MixerMusicPlaying() const { return m1_.IsPlaying(); }

    // Once the options panel has left: the menu sound stops with the sound option off;
    // in a game the music stops with the music option off and starts with it on unless
    // it already plays through `m1`.
    void LeaveOptions(bool gameInProgress);
    // Leaving the options screen after MidiThroughMixer changed in the settings (the
    // caller shows the wait sign around it): closes the old path and opens "game01.mid"
    // on the new one; switched on, the music of a game in progress starts through `m1`.
    void MoveMusicToChosenPath(bool gameInProgress);

    // The errors queued since the last call, oldest first; the queue is empty afterwards.
    // A track that cannot be started on the sequencer leaves the music silent and queues
    // its error here for the program's error handler.
    [[nodiscard]] std::vector<TSoundError> TakeErrors() { return std::exchange(errors_, {}); }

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
    std::string VoicePath(const std::string& file) const;
    void StopByProgram(platform::MidiPlayer& player, int& tag, bool close);
    // Stops whichever path plays the music, whatever the music option says.
    void StopMusic(bool onlyWhenPlaying);
    void StartTrack();
    static bool LevelClockPausesForMusic(const TPlayFacts& facts);

    // mixer_ is declared before mp_ on purpose: see the Platform constructor.
    platform::Mixer& mixer_;
    platform::MidiPlayer& m1_;
    platform::MidiPlayer& mp_;
    const records::TSettings& settings_;
    std::string soundDir_;
    std::string voiceFolder_;
    std::vector<TSoundError> errors_;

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
