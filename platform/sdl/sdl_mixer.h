// Wave channels and the mixer's MIDI channel through SDL2_mixer.
#pragma once

#include <SDL_mixer.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/event_loop.h"
#include "platform/mixer.h"

namespace k3::platform::sdl {

// Path of the General MIDI sound font the music is played with.
extern const char* const kSoundFontPath;

// The music channel plays a track's Ogg Vorbis rendering when the sound folder has
// one beside the MIDI file (see RenderedTrackPath), else the MIDI file itself.
// Loading a MIDI track means building a synthesiser with the whole sound font, which
// takes long enough to delay the first window. Open() therefore only reads the
// file (a regular file of a bounded size) and keeps its bytes; the track is built on a worker
// thread once AllowBackgroundLoad() has been called (after the first frame), or at the latest by
// Play(), which waits for it. A file that exists but cannot be loaded is reported by Play() instead
// of Open().
class SdlMixer;

class SdlMixerMidi : public MidiPlayer {
  public:
    // `available`: the device opened; `sound_font`: MIDI files can be synthesised
    // (without it only rendered tracks play).
    SdlMixerMidi(EventLoop& loop, SdlMixer& device, bool available, bool sound_font)
        : loop_(loop), device_(device), available_(available), sound_font_(sound_font) {}
    ~SdlMixerMidi() override;
    bool Available() const override { return available_; }
    bool Open(const std::string& path) override;
    bool Play() override;
    void Stop() override;
    void Close() override;
    bool IsPlaying() const override;
    void SetVolume(int hundredths_db) override;
    int Volume() const override { return volume_; }
    void SetEndHandler(std::function<void()> on_end) override { on_end_ = std::move(on_end); }
    std::string LastError() const override { return error_; }

    // Called by SDL_mixer's music-finished hook on the audio thread.
    void OnMusicFinished();
    // From now on an opened track is loaded in the background at once.
    void AllowBackgroundLoad();
    // A track is being built in the background (not yet finished): the device must
    // stay open for it. A finished load keeps nothing open.
    bool LoadRunning() const;
    // Before the device closes: a loaded track, or one whose background load has
    // finished, is built for it, so it is freed and loaded again by the next Play().
    void ReleaseTrackForClose();

    // An opened track: its name for messages and the bytes read from its file.
    struct TrackFile {
        std::string name;
        std::shared_ptr<const std::vector<std::uint8_t>> bytes;
    };

  private:
    using LoadResult = std::pair<Mix_Music*, std::string>;
    void Halt();
    void StartBackgroundLoad();
    // Makes the opened track ready (waiting for its load); false when it failed.
    bool FinishLoad();

    EventLoop& loop_;
    SdlMixer& device_;
    bool available_;
    bool sound_font_;
    Mix_Music* music_ = nullptr;
    TrackFile pending_;  // opened but not yet loaded
    TrackFile loaded_;   // of music_: its bytes stay while the music may read them
    std::future<LoadResult> loading_;
    bool background_load_ = false;
    int volume_ = 0;
    std::atomic<bool> halting_{false};
    std::atomic<std::uint64_t> generation_{0};
    std::function<void()> on_end_;
    std::string error_;
};

// SDL's audio thread wakes for every buffer (about 43 times a second) even when
// all it mixes is silence, and pausing the device does not stop it. So the device
// is closed once nothing has played for kIdleCloseMs and opened again, with the
// same format, channels, volumes and panning, by the next sound (loaded waves stay
// valid). Available() keeps telling whether a device could be opened at all.
class SdlMixer : public Mixer {
  public:
    static constexpr std::uint32_t kIdleCloseMs = 3000;
    // The device's buffer at 22050 Hz: 1024 samples are 46 ms from a cue to its sound
    // and about 22 wake-ups a second while a sound plays (512: 23 ms and 43; 2048: 93 ms,
    // late enough to hear the click after the press, and 11).
    static constexpr int kBufferSamples = 1024;

    // Opens the audio device; Available() tells whether that worked.
    explicit SdlMixer(EventLoop& loop);
    ~SdlMixer() override;
    SdlMixer(const SdlMixer&) = delete;
    SdlMixer& operator=(const SdlMixer&) = delete;

    bool Available() const override { return available_; }
    bool LoadWave(int channel, const std::string& path) override;
    bool PlayWave(int channel, bool loop) override;
    void StopWave(int channel) override;
    void StopAllWaves() override;
    bool IsWavePlaying(int channel) const override;
    void SetWaveVolume(int channel, int hundredths_db) override;
    int WaveVolume(int channel) const override;
    void SetWavePan(int channel, int pan) override;
    int WavePan(int channel) const override;
    void SetWaveFinishedHandler(std::function<void(int)> on_finished) override {
        on_finished_ = std::move(on_finished);
    }
    MidiPlayer& Midi() override { return *midi_; }
    std::string LastError() const override { return error_; }

    // Called by SDL_mixer's channel-finished hook on the audio thread.
    void OnChannelFinished(int channel);
    // After the first frame: an opened MIDI track is loaded in the background.
    void AllowBackgroundLoads() {
        if (midi_) midi_->AllowBackgroundLoad();
    }

    // The device as the wave channels and the music use it: open it again if it was
    // closed while idle (false when that fails; the reason is in LastError()), and
    // tell that a sound stopped, so the device may close once all is quiet.
    bool OpenDevice();
    bool DeviceOpen() const { return device_open_; }
    void NoteQuiet();

  private:
    bool Valid(int channel) const { return channel >= 0 && channel < kChannelCount; }
    void CloseDeviceIfIdle();

    EventLoop& loop_;
    bool available_ = false;
    bool device_open_ = false;
    TimerId idle_timer_ = -1;
    bool audio_subsystem_ = false;
    std::array<Mix_Chunk*, kChannelCount> chunks_{};
    std::array<int, kChannelCount> volumes_{};
    std::array<int, kChannelCount> pans_{};
    std::function<void(int)> on_finished_;
    std::unique_ptr<SdlMixerMidi> midi_;
    std::string error_;
};

}  // namespace k3::platform::sdl
