/*
 * Maps cue numbers to mixer channels and wave files and plays them according to the sound, voice
 * and panel options in the shared settings record. SetUpSound must run first. It detects the audio
 * device, hooks both MIDI players' end events to trackEnded_, opens the first track and loads each
 * wave. Without a device it clears the sound and music options, and the playing and volume calls
 * return early from then on. Music goes through the mixer's MIDI player or the separate sequencer,
 * chosen by MidiThroughMixer at each call.
 */
#include "game/shell/sound_board.h"

#include <stdexcept>

#include "game/shell/number_format.h"

namespace k3::shell {
namespace {

// Wave files of ch1..ch18 and cht1..cht4, by cue.
struct CueWave {
    int cue;
    const char* file;
};
constexpr CueWave kCueWaves[] = {
    {1, "sound12.wav"},  {2, "sound01.wav"},  {3, "sound13.wav"},  {4, "sound09.wav"},
    {5, "sound03.wav"},  {6, "sound04.wav"},  {7, "sound10.wav"},  {8, "sound05.wav"},
    {9, "sound06.wav"},  {10, "sound19.wav"}, {11, "sound18.wav"}, {12, "sound20.wav"},
    {13, "sound07.wav"}, {14, "sound02.wav"}, {15, "sound08.wav"}, {16, "sound11.wav"},
    {17, "sound21.wav"}, {18, "sound22.wav"}, {30, "sound17.wav"}, {31, "sound14.wav"},
    {32, "sound15.wav"}, {33, "sound16.wav"},
};
// The order in which the channels are loaded at start-up.
constexpr int kLoadOrder[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                              12, 14, 13, 15, 31, 16, 17, 18, 30, 32, 33};
constexpr int kVoiceCues[] = {30, 31, 32, 33};

bool IsVoiceCue(int cue) {
    return cue >= 30 && cue <= 33;
}
int VolumeOnMixerScale(int volume) {
    // Maps the 0..400 settings scale to the mixer's scale: 0 gives -4000, 250 gives -1500 and 400
    // gives 0.
    return volume * 10 - 4000;
}

}  // namespace

int CueChannel(int cue) {
    if (cue >= 1 && cue <= 18) return cue - 1;
    // Voice cues follow the 18 effect channels: cue 30 gets channel 18 and cue 33 gets channel 21.
    if (IsVoiceCue(cue)) return 18 + (cue - 30);
    return -1;
}

const char* CueWaveFile(int cue) {
    for (const CueWave& w : kCueWaves)
        if (w.cue == cue) return w.file;
    return "";
}

TSoundBoard::TSoundBoard(platform::Mixer& mixer, platform::MidiPlayer& sequencer,
                         records::TSettings& settings)
    : mixer_(mixer), sequencer_(sequencer), settings_(settings) {}

void TSoundBoard::SetUpSound(const std::string& soundDir) {
    soundDir_ = soundDir;
    noSoundDevice_ = false;
    mixerMusicReady_ = true;
    if (!mixer_.Available()) {
        noSoundDevice_ = true;
        settings_.SoundOn = 0;
        settings_.MusicOn = 0;
        return;
    }
    // Both players report to the same flag, so switching MidiThroughMixer later needs no new
    // handlers.
    mixer_.Midi().SetEndHandler([this] { trackEnded_ = true; });
    sequencer_.SetEndHandler([this] { trackEnded_ = true; });
    if (settings_.MidiThroughMixer) {
        mixerMusicReady_ = mixer_.Midi().Open(soundDir_ + "game01.mid");
        mixer_.Midi().SetVolume(VolumeOnMixerScale(settings_.MusicVolume));
    } else if (sequencer_.Available()) {
        sequencer_.Open(soundDir_ + "game01.mid");  // errors ignored: no music then
    }
    for (int cue : kLoadOrder) {
        const std::string path = soundDir_ + CueWaveFile(cue);
        // A wave that fails to load aborts the whole set-up after the music has already been
        // opened.
        if (!mixer_.LoadWave(CueChannel(cue), path)) {
            throw std::runtime_error("cannot load sound " + path + ": " + mixer_.LastError());
        }
    }
    SetEffectVolume();
}

void TSoundBoard::PlaySoundCue(int cue) {
    if (noSoundDevice_) return;
    const int channel = CueChannel(cue);
    if (channel < 0) return;
    if (settings_.SoundOn && cue >= 1 && cue <= 18) {
        // Cue 7 and cues 12..15 cut off any voice line first.
        if (cue == 7 || (cue >= 12 && cue <= 15)) {
            for (int voice : kVoiceCues) mixer_.StopWave(CueChannel(voice));
        }
        const bool panned = cue == 1 || cue == 2 || cue == 5 || cue == 6 || cue == 8;
        const bool menuMove = cue == 17 || cue == 18;
        // With panel sliding off, the panel-move cues 17 and 18 stay silent.
        if (menuMove && !settings_.SlidePanels) return;
        // The pan follows the pointer: x 400 gives 0, x 0 gives -800 and x 800 gives 800.
        if (panned) mixer_.SetWavePan(channel, 2 * pointerX_ - 800);
        mixer_.PlayWave(channel, cue == 16);
        if (observer_) observer_(cue);
    }
    if (settings_.VoiceOn && IsVoiceCue(cue)) {
        for (int voice : kVoiceCues) {
            // A voice cue is dropped, not queued, while any voice channel is playing.
            if (mixer_.IsWavePlaying(CueChannel(voice))) return;  // never overlaps
        }
        mixer_.PlayWave(channel);
        if (observer_) observer_(cue);
    }
}

void TSoundBoard::StopAllSounds() {
    if (noSoundDevice_) return;
    for (const CueWave& w : kCueWaves) mixer_.StopWave(CueChannel(w.cue));
}

void TSoundBoard::StopMenuLoop() {
    if (!noSoundDevice_) mixer_.StopWave(CueChannel(16));
}

platform::MidiPlayer& TSoundBoard::ActiveMidi() {
    return settings_.MidiThroughMixer ? mixer_.Midi() : sequencer_;
}

std::string TSoundBoard::MusicFile() const {
    int track = settings_.Track;
    // A Track outside 1..10 plays as track 1. For example, Track 3 with board design 9 and tile
    // set 14 opens "xmas" + PadNumber(3, 2) + ".mid".
    if (track < 1 || track > 10) track = 1;
    const bool christmas = settings_.BoardDesign == 9 && settings_.TileSetNo == 14;
    return (christmas ? "xmas" : "game") + PadNumber(track, 2) + ".mid";
}

void TSoundBoard::StartOrStopMusic(bool start) {
    if (noSoundDevice_ || !settings_.MusicOn) return;
    // With music off, or with the sequencer chosen but unavailable, the current music is not even
    // stopped.
    if (!settings_.MidiThroughMixer && !sequencer_.Available()) return;
    platform::MidiPlayer& midi = ActiveMidi();
    midi.Stop();  // a stop made by the program never counts as a track end
    if (!start) return;
    const bool opened = midi.Open(soundDir_ + MusicFile());
    if (settings_.MidiThroughMixer) midi.SetVolume(VolumeOnMixerScale(settings_.MusicVolume));
    const bool playing = opened && midi.Play();
    if (settings_.MidiThroughMixer) mixerMusicReady_ = playing;
}

void TSoundBoard::SetEffectVolume() {
    if (noSoundDevice_) return;
    const int volume = VolumeOnMixerScale(settings_.EffectVolume);
    mixer_.SetWaveVolume(CueChannel(1), volume);
    // Every channel gets the volume the mixer reports for channel 0 after setting it, rather than
    // the computed value. All channels therefore share whatever value the mixer accepted.
    const int reported = mixer_.WaveVolume(CueChannel(1));
    for (const CueWave& w : kCueWaves) mixer_.SetWaveVolume(CueChannel(w.cue), reported);
}

bool TSoundBoard::TakeTrackEnded() {
    const bool ended = trackEnded_;
    // Reading clears the flag, so each track end is reported once.
    trackEnded_ = false;
    return ended;
}

}  // namespace k3::shell
