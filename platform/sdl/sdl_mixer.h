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

// Loading a track means building a synthesiser with the whole sound font, which
// takes long enough to delay the first window. Open() therefore only reads the
// file (a regular file of a bounded size) and keeps its bytes; the track is built on a worker thread once
// AllowBackgroundLoad() has been called (after the first frame), or at the latest
// by Play(), which waits for it. A file that exists but cannot be loaded is
// reported by Play() instead of Open().
class SdlMixerMidi : public MidiPlayer {
  public:
    SdlMixerMidi(EventLoop& loop, bool available) : loop_(loop), available_(available) {}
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
    bool available_;
    Mix_Music* music_ = nullptr;
    std::shared_ptr<const std::vector<std::uint8_t>> music_bytes_;  // what music_ reads
    TrackFile pending_;  // opened but not yet loaded
    std::future<LoadResult> loading_;
    bool background_load_ = false;
    int volume_ = 0;
    std::atomic<bool> halting_{false};
    std::atomic<std::uint64_t> generation_{0};
    std::function<void()> on_end_;
    std::string error_;
};

class SdlMixer : public Mixer {
  public:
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

  private:
    bool Valid(int channel) const { return channel >= 0 && channel < kChannelCount; }

    EventLoop& loop_;
    bool available_ = false;
    bool audio_subsystem_ = false;
    std::array<Mix_Chunk*, kChannelCount> chunks_{};
    std::array<int, kChannelCount> volumes_{};
    std::array<int, kChannelCount> pans_{};
    std::function<void(int)> on_finished_;
    std::unique_ptr<SdlMixerMidi> midi_;
    std::string error_;
};

}  // namespace k3::platform::sdl
