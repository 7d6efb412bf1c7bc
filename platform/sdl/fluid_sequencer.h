// The separate MIDI path: libfluidsynth's own player and synthesiser, rendered
// into an SDL audio device of its own (independent of the wave mixer).
#pragma once

#include <SDL.h>
#include <fluidsynth.h>

#include <atomic>
#include <cstdint>
#include <string>

#include "platform/event_loop.h"
#include "platform/mixer.h"

namespace k3::platform::sdl {

class FluidSequencer : public MidiPlayer {
  public:
    // Loads the sound font and opens an audio device; Available() tells whether
    // both worked.
    FluidSequencer(EventLoop& loop, const std::string& sound_font);
    ~FluidSequencer() override;
    FluidSequencer(const FluidSequencer&) = delete;
    FluidSequencer& operator=(const FluidSequencer&) = delete;

    bool Available() const override { return device_ != 0; }
    bool Open(const std::string& path) override;
    bool Play() override;
    void Stop() override;
    void Close() override;
    bool IsPlaying() const override;
    void SetVolume(int hundredths_db) override;
    int Volume() const override { return volume_; }
    void SetEndHandler(std::function<void()> on_end) override { on_end_ = std::move(on_end); }
    std::string LastError() const override { return error_; }

  private:
    static void AudioCallback(void* self, Uint8* stream, int len);
    void Render(Uint8* stream, int len);
    void DeletePlayer();

    EventLoop& loop_;
    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
    fluid_player_t* player_ = nullptr;  // guarded by the audio device lock
    SDL_AudioDeviceID device_ = 0;
    bool audio_subsystem_ = false;
    std::string path_;
    int volume_ = 0;
    std::atomic<bool> playing_{false};
    std::atomic<std::uint64_t> generation_{0};
    std::function<void()> on_end_;
    std::string error_;
};

}  // namespace k3::platform::sdl
