#include "platform/sdl/fluid_sequencer.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/sound_files.h"
#include "platform/sdl/volume.h"

namespace k3::platform::sdl {
namespace {

constexpr double kFullGain = 0.5;  // synthesiser gain at volume 0 (full)
constexpr int kSampleRate = 44100;

// Silences fluidsynth's messages on the terminal; errors are reported through
// LastError() instead.
void QuietLog(int, const char*, void*) {}

}  // namespace

FluidSequencer::FluidSequencer(EventLoop& loop, const std::string& sound_font)
    : loop_(loop), sound_font_(sound_font) {
    fluid_set_log_function(FLUID_PANIC, QuietLog, nullptr);
    fluid_set_log_function(FLUID_ERR, QuietLog, nullptr);
    fluid_set_log_function(FLUID_WARN, QuietLog, nullptr);
    fluid_set_log_function(FLUID_INFO, QuietLog, nullptr);
    fluid_set_log_function(FLUID_DBG, QuietLog, nullptr);

    std::error_code ec;
    if (!std::filesystem::is_regular_file(sound_font, ec)) {
        error_ = sound_font + ": cannot load sound font";
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error_ = std::string("no audio: ") + SDL_GetError();
        return;
    }
    audio_subsystem_ = true;
    // Only to learn whether a device can be had: a device runs a thread that wakes
    // for every buffer even while paused, so it is open only while music is played.
    available_ = OpenDevice();
    if (!available_) {
        error_ = std::string("no audio device: ") + SDL_GetError();
        return;
    }
    CloseDevice();
}

bool FluidSequencer::OpenDevice() {
    if (device_ != 0) return true;
    SDL_AudioSpec want{};
    want.freq = kSampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &FluidSequencer::AudioCallback;
    want.userdata = this;
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) return false;
    quiet_frames_ = 0;
    close_asked_ = false;
    if (synth_ready_) SDL_PauseAudioDevice(device_, 0);
    return true;
}

void FluidSequencer::CloseDevice() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);  // the callback no longer runs after this
    device_ = 0;
}

FluidSequencer::~FluidSequencer() {
    if (loading_.valid()) loading_.wait();
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);  // the callback no longer runs after this
        device_ = 0;
    }
    if (player_) delete_fluid_player(player_);
    if (synth_) delete_fluid_synth(synth_);
    if (settings_) delete_fluid_settings(settings_);
    if (audio_subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void FluidSequencer::AllowBackgroundLoad() {
    background_load_ = true;
    if (!path_.empty()) StartLoading();
}

void FluidSequencer::StartLoading() {
    if (!Available() || synth_ready_ || synth_failed_ || loading_.valid()) return;
    // The thread owns settings_ and synth_ until SynthReady() has waited for it.
    loading_ = std::async(std::launch::async, [this]() -> std::string {
        settings_ = new_fluid_settings();
        if (!settings_) return "cannot create synthesiser settings";
        fluid_settings_setnum(settings_, "synth.sample-rate", kSampleRate);
        fluid_settings_setnum(settings_, "synth.gain", kFullGain);
        // The player advances with the rendered samples, so it ends exactly when
        // the last event has been rendered.
        fluid_settings_setstr(settings_, "player.timing-source", "sample");
        synth_ = new_fluid_synth(settings_);
        if (!synth_) return "cannot create synthesiser";
        if (fluid_synth_sfload(synth_, sound_font_.c_str(), 1) == FLUID_FAILED) {
            return sound_font_ + ": cannot load sound font";
        }
        return {};
    });
}

bool FluidSequencer::SynthReady() {
    if (synth_ready_) return true;
    if (synth_failed_ || !Available()) return false;
    StartLoading();
    const std::string failure = loading_.get();
    if (!failure.empty()) {
        error_ = failure;
        synth_failed_ = true;
        return false;
    }
    synth_ready_ = true;
    SetVolume(volume_);
    if (!OpenDevice()) {
        error_ = std::string("cannot open the audio device again: ") + SDL_GetError();
        return false;
    }
    return true;
}

void FluidSequencer::AudioCallback(void* self, Uint8* stream, int len) {
    static_cast<FluidSequencer*>(self)->Render(stream, len);
}

// Audio thread: renders the synthesiser and notices the end of the track. Once no
// voice has sounded for two seconds (the reverb has died away), silence is
// written without running the synthesiser, so an idle program costs nothing here.
void FluidSequencer::Render(Uint8* stream, int len) {
    const int frames = len / 4;
    if (!playing_ && fluid_synth_get_active_voice_count(synth_) == 0) {
        if (quiet_frames_ >= 2 * kSampleRate) {
            std::memset(stream, 0, static_cast<std::size_t>(len));
            // All quiet: the device is closed from the loop's thread (never from
            // its own callback) unless a track started meanwhile.
            if (!close_asked_.exchange(true)) {
                loop_.PostToMainThread([this] {
                    if (!playing_ && device_ != 0) CloseDevice();
                    close_asked_ = false;
                });
            }
            return;
        }
        quiet_frames_ += frames;
    } else {
        quiet_frames_ = 0;
    }
    fluid_synth_write_s16(synth_, frames, stream, 0, 2, stream, 1, 2);
    // The player's own status turns to done only seconds after the last event;
    // the tick count shows the true end of the track.
    if (player_ && playing_ &&
        (fluid_player_get_status(player_) == FLUID_PLAYER_DONE ||
         (fluid_player_get_total_ticks(player_) > 0 &&
          fluid_player_get_current_tick(player_) >= fluid_player_get_total_ticks(player_)))) {
        playing_ = false;
        const std::uint64_t generation = generation_.load();
        loop_.PostToMainThread([this, generation] {
            if (generation == generation_.load() && on_end_) on_end_();
        });
    }
}

void FluidSequencer::DeletePlayer() {
    if (!synth_ready_) return;  // no player can exist yet
    if (device_ == 0) {  // no callback runs
        playing_ = false;
        if (player_) {
            fluid_player_stop(player_);
            delete_fluid_player(player_);
            player_ = nullptr;
        }
        fluid_synth_all_notes_off(synth_, -1);
        fluid_synth_system_reset(synth_);
        return;
    }
    SDL_LockAudioDevice(device_);
    playing_ = false;
    if (player_) {
        fluid_player_stop(player_);
        delete_fluid_player(player_);
        player_ = nullptr;
    }
    fluid_synth_all_notes_off(synth_, -1);
    fluid_synth_system_reset(synth_);
    SDL_UnlockAudioDevice(device_);
}

bool FluidSequencer::Open(const std::string& path) {
    if (!Available()) return false;
    Close();
    std::vector<std::uint8_t> bytes;
    if (!ReadSoundFile(path, kMaxMidiFileBytes, bytes, error_)) return false;
    static const char kMidiMagic[4] = {'M', 'T', 'h', 'd'};
    if (bytes.size() < sizeof kMidiMagic || !std::equal(kMidiMagic, kMidiMagic + 4, bytes.begin())) {
        error_ = path + ": not a MIDI file";
        return false;
    }
    path_ = path;
    track_ = std::move(bytes);
    if (background_load_) StartLoading();
    return true;
}

bool FluidSequencer::Play() {
    if (!Available() || path_.empty()) {
        error_ = "no track open";
        return false;
    }
    if (!SynthReady()) return false;
    if (!OpenDevice()) {
        error_ = std::string("cannot open the audio device again: ") + SDL_GetError();
        return false;
    }
    ++generation_;
    DeletePlayer();
    SDL_LockAudioDevice(device_);
    player_ = new_fluid_player(synth_);
    bool ok = player_ != nullptr && fluid_player_add_mem(player_, track_.data(), track_.size()) == FLUID_OK &&
              fluid_player_play(player_) == FLUID_OK;
    if (ok) {
        playing_ = true;
    } else if (player_) {
        delete_fluid_player(player_);
        player_ = nullptr;
    }
    SDL_UnlockAudioDevice(device_);
    if (!ok) error_ = path_ + ": cannot play";
    return ok;
}

void FluidSequencer::Stop() {
    if (!Available()) return;
    ++generation_;
    DeletePlayer();
}

void FluidSequencer::Close() {
    Stop();
    path_.clear();
    track_.clear();
}

bool FluidSequencer::IsPlaying() const {
    return Available() && playing_;
}

void FluidSequencer::SetVolume(int hundredths_db) {
    volume_ = std::clamp(hundredths_db, -4000, 0);
    if (synth_ready_) {
        fluid_synth_set_gain(synth_,
                             static_cast<float>(kFullGain * AmplitudeFromHundredthsDb(volume_)));
    }
}

}  // namespace k3::platform::sdl
