// Sound effects, voice lines and music of the game program, played through the
// platform's mixer (22 wave channels) and its two MIDI paths.
//
// Cues 1..18 are effects on channels ch1..ch18, cues 30..33 voice lines on cht1..cht4.
// Without a usable audio device the program runs silently and the sound and music
// options are switched off.
#pragma once

#include <functional>
#include <string>

#include "platform/mixer.h"
#include "records/settings.h"

namespace k3::shell {

// The options and values the sound reads live in the settings record; the board owns a
// reference to it, because the keys and the options screen change them in place.
class TSoundBoard {
  public:
    TSoundBoard(platform::Mixer& mixer, platform::MidiPlayer& sequencer,
                records::TSettings& settings);

    // Loads every wave file from `soundDir` and opens the first track. A missing wave
    // file throws std::runtime_error (it reaches the last-resort handler).
    void SetUpSound(const std::string& soundDir);

    // Plays a cue when the options allow it; never blocks, never fails visibly.
    void PlaySoundCue(int cue);
    // Stops every effect and voice channel (not the music).
    void StopAllSounds();
    void StopMenuLoop();  // the looping menu sound (cue 16)

    // Stops the music; with `start` the track chosen by the settings starts afresh.
    void StartOrStopMusic(bool start);
    // Volume of every channel from the effect volume (0..400 -> -4000..0).
    void SetEffectVolume();
    // True when a track ended by itself since the last call (clears the flag).
    bool TakeTrackEnded();
    // The music file of the current track: xmas01..10 with board design 9 and tile set 14
    // (both "XMAS"), else game01..10.
    std::string MusicFile() const;

    bool NoSoundDevice() const { return noSoundDevice_; }
    // The pointer's last horizontal position steers the pan of some cues.
    void SetPointerX(int x) { pointerX_ = x; }
    // Called for every cue that plays (headless driver, tests).
    void SetCueObserver(std::function<void(int cue)> observer) { observer_ = std::move(observer); }

  private:
    platform::MidiPlayer& ActiveMidi();

    platform::Mixer& mixer_;
    platform::MidiPlayer& sequencer_;
    records::TSettings& settings_;
    std::string soundDir_;
    bool noSoundDevice_ = false;
    bool mixerMusicReady_ = true;
    bool trackEnded_ = false;
    int pointerX_ = 400;
    std::function<void(int)> observer_;
};

// Mixer channel of a cue (ch1..ch18 -> 0..17, cht1..cht4 -> 18..21); -1 for others.
int CueChannel(int cue);
// Wave file of a cue ("sound12.wav" for cue 1); "" for cues without one.
const char* CueWaveFile(int cue);

}  // namespace k3::shell
