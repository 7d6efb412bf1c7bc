// The separate MIDI path: libfluidsynth's own player and synthesiser, rendered
// into an SDL audio device of its own (independent of the wave mixer).
#pragma once

#include <SDL.h>
#include <fluidsynth.h>

#include <atomic>
#include <cstdint>
#include <future>
#include <string>
#include <vector>

#include "platform/event_loop.h"
#include "platform/mixer.h"

namespace k3::platform::sdl {

// The synthesiser with its sound font is built only when the player is going to be
// used: on a worker thread once a track is open and AllowBackgroundLoad() has been
// called (after the first frame), or at the latest by Play(), which waits for it.
// Its audio device is opened only to play: once nothing has sounded for two seconds
// it is closed again (an open device's thread wakes for every buffer, paused or not),
// and the next Play() opens it.
class FluidSequencer : public MidiPlayer {
  public:
    // Checks the sound font file and that an audio device can be opened; Available()
    // tells whether both worked.
    FluidSequencer(EventLoop& loop, const std::string& sound_font);
    ~FluidSequencer() override;
    FluidSequencer(const FluidSequencer&) = delete;
    FluidSequencer& operator=(const FluidSequencer&) = delete;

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

    // From now on an open track gets its synthesiser built in the background.
    void AllowBackgroundLoad();

  private:
    static void AudioCallback(void* self, Uint8* stream, int len);
    void Render(Uint8* stream, int len);
    void DeletePlayer();
    void StartLoading();
    // Waits for the synthesiser; false (reason in error_) when it cannot be built.
    bool SynthReady();
    bool OpenDevice();
    void CloseDevice();

    EventLoop& loop_;
    std::string sound_font_;
    // Built by the loading thread; used only once synth_ready_ is set.
    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
    std::future<std::string> loading_;  // the build's error text, empty on success
    bool synth_ready_ = false;
    bool synth_failed_ = false;
    bool background_load_ = false;
    int quiet_frames_ = 0;              // audio thread: frames rendered since the last voice ended
    fluid_player_t* player_ = nullptr;  // guarded by the audio device lock
    bool available_ = false;
    SDL_AudioDeviceID device_ = 0;     // open only while music may sound
    std::atomic<bool> close_asked_{false};
    bool audio_subsystem_ = false;
    std::string path_;                 // the open track's name, for messages
    std::vector<std::uint8_t> track_;  // its bytes (the player copies them)
    int volume_ = 0;
    std::atomic<bool> playing_{false};
    std::atomic<std::uint64_t> generation_{0};
    std::function<void()> on_end_;
    std::string error_;
};

}  // namespace k3::platform::sdl
