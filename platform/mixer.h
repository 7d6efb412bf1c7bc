// Wave channels and MIDI music.
//
// Volumes are in hundredths of a decibel, -4000 (quiet) .. 0 (full), clamped.
// Pan is -800 (left) .. 800 (right) in hundredths of a decibel of attenuation of
// the other side, clamped. Notifications (a wave finished, a track ended) are
// delivered on the main loop's thread, never from the audio thread.
#pragma once

#include <functional>
#include <string>

namespace k3::platform {

// A MIDI player: one open track at a time.
class MidiPlayer {
  public:
    virtual ~MidiPlayer() = default;
    // True when this player can sound at all (audio device, synthesiser, sound font).
    virtual bool Available() const = 0;
    // Opens a .mid file (resolved ignoring case) as the current track; stops and
    // replaces any previous one. False with a reason in LastError() on failure. The
    // mixer's own channel plays the track's Ogg Vorbis rendering instead when one lies
    // beside the file (see RenderedTrackPath in sound_files.h).
    virtual bool Open(const std::string& path) = 0;
    // Plays the current track from its start. False when nothing is open or the
    // start failed.
    virtual bool Play() = 0;
    // Stops playing; the track stays open. A stop never counts as a track end.
    virtual void Stop() = 0;
    // Stops and forgets the current track.
    virtual void Close() = 0;
    virtual bool IsPlaying() const = 0;
    virtual void SetVolume(int hundredths_db) = 0;
    virtual int Volume() const = 0;
    // Runs on the main loop's thread when a playing track reached its end by
    // itself (not after Stop/Close/Open).
    virtual void SetEndHandler(std::function<void()> on_end) = 0;
    virtual std::string LastError() const = 0;
};

class Mixer {
  public:
    // Channel numbers run 0 .. kChannelCount - 1.
    static constexpr int kChannelCount = 32;

    virtual ~Mixer() = default;

    // False when no audio device could be opened: every call then does nothing,
    // loads fail softly and nothing ever plays.
    virtual bool Available() const = 0;

    // Loads a RIFF wave file (name resolved ignoring case) into the channel,
    // replacing its previous sound. False with a reason in LastError() when the
    // file is missing or unreadable or the channel number is out of range.
    virtual bool LoadWave(int channel, const std::string& path) = 0;
    // Plays the channel's sound from its start (restarting it if it plays);
    // loop repeats it until StopWave. False when nothing is loaded.
    virtual bool PlayWave(int channel, bool loop = false) = 0;
    virtual void StopWave(int channel) = 0;
    virtual void StopAllWaves() = 0;
    virtual bool IsWavePlaying(int channel) const = 0;
    virtual void SetWaveVolume(int channel, int hundredths_db) = 0;
    virtual int WaveVolume(int channel) const = 0;
    virtual void SetWavePan(int channel, int pan) = 0;
    virtual int WavePan(int channel) const = 0;
    // Runs on the main loop's thread when a channel finished playing (by itself
    // or by a stop).
    virtual void SetWaveFinishedHandler(std::function<void(int channel)> on_finished) = 0;

    // The mixer's own MIDI channel (music mixed with the waves).
    virtual MidiPlayer& Midi() = 0;

    virtual std::string LastError() const = 0;
};

}  // namespace k3::platform
