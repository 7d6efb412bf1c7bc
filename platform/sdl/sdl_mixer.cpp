#include "platform/sdl/sdl_mixer.h"

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/image_files.h"
#include "platform/sound_files.h"
#include "platform/sdl/volume.h"

namespace k3::platform::sdl {

const char* const kSoundFontPath = "/usr/share/sounds/sf2/TimGM6mb.sf2";

namespace {

// SDL_mixer's hooks are plain functions without a user pointer; at most one
// mixer is open at a time, and these point at it while it is.
std::atomic<SdlMixer*> g_mixer{nullptr};
std::atomic<SdlMixerMidi*> g_midi{nullptr};

void ChannelFinishedHook(int channel) {
    if (SdlMixer* m = g_mixer.load()) m->OnChannelFinished(channel);
}

void MusicFinishedHook() {
    if (SdlMixerMidi* m = g_midi.load()) m->OnMusicFinished();
}

}  // namespace

// --- MIDI through the mixer ---

SdlMixerMidi::~SdlMixerMidi() {
    Close();
}

bool SdlMixerMidi::Open(const std::string& path) {
    if (!available_) {
        error_ = "music through the mixer is not available";
        return false;
    }
    Close();
    auto bytes = std::make_shared<std::vector<std::uint8_t>>();
    // The track's rendering, when the sound folder has one, is played in its place:
    // decoding it costs a fraction of what the synthesiser costs, and it needs no
    // sound font. A rendering that cannot be read falls back to the MIDI file.
    std::string chosen = RenderedTrackPath(path);
    std::string ignored;
    if (chosen.empty() || !ReadSoundFile(chosen, kMaxRenderedTrackBytes, *bytes, ignored)) {
        chosen = path;
        if (!sound_font_) {
            error_ = path + ": no sound font to play it with";
            return false;
        }
        if (!ReadSoundFile(path, kMaxMidiFileBytes, *bytes, error_)) return false;
    }
    pending_ = {chosen, std::move(bytes)};
    if (background_load_) StartBackgroundLoad();
    return true;
}

namespace {

// Runs on a worker thread: SDL_mixer builds the track's own synthesiser and touches
// no state that the main or the audio thread uses meanwhile. SDL's error text is
// per thread, so it travels back with the result.
// The track's bytes stay with the player for as long as the music may read them.
std::pair<Mix_Music*, std::string> LoadTrack(SdlMixerMidi::TrackFile track) {
    SDL_RWops* rw = SDL_RWFromConstMem(track.bytes->data(), static_cast<int>(track.bytes->size()));
    Mix_Music* music = rw ? Mix_LoadMUS_RW(rw, 1) : nullptr;
    return {music, music ? std::string() : track.name + ": " + Mix_GetError()};
}

}  // namespace

bool SdlMixerMidi::LoadRunning() const {
    return loading_.valid() &&
           loading_.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

void SdlMixerMidi::ReleaseTrackForClose() {
    // A finished background load built its track for this device: it goes, and the
    // track stays opened (pending_), to be built again by Play().
    if (loading_.valid()) {
        const LoadResult built = loading_.get();
        if (built.first) Mix_FreeMusic(built.first);
    }
    if (!music_) return;
    Mix_FreeMusic(music_);
    music_ = nullptr;
    pending_ = loaded_;  // loaded again, from the bytes read at Open, when played
}

void SdlMixerMidi::AllowBackgroundLoad() {
    background_load_ = true;
    StartBackgroundLoad();
}

void SdlMixerMidi::StartBackgroundLoad() {
    if (!pending_.bytes || loading_.valid()) return;
    // A track is built for the open device's format.
    if (!device_.OpenDevice()) return;
    loading_ = std::async(std::launch::async, LoadTrack, pending_);
}

bool SdlMixerMidi::FinishLoad() {
    if (!pending_.bytes) return music_ != nullptr;
    const LoadResult result = loading_.valid() ? loading_.get() : LoadTrack(pending_);
    loaded_ = std::move(pending_);
    pending_ = {};
    music_ = result.first;
    if (!music_) error_ = result.second;
    return music_ != nullptr;
}

bool SdlMixerMidi::Play() {
    if (!available_) {
        error_ = "no track open";
        return false;
    }
    const bool had_track = music_ != nullptr || pending_.bytes != nullptr;
    if (had_track && !device_.OpenDevice()) {
        error_ = "cannot open the audio device again";
        return false;
    }
    if (!FinishLoad()) {
        if (!had_track) error_ = "no track open";
        return false;
    }
    Halt();
    ++generation_;
    Mix_VolumeMusic(MixVolumeFromHundredthsDb(volume_));
    if (Mix_PlayMusic(music_, 1) != 0) {
        error_ = std::string("cannot play: ") + Mix_GetError();
        return false;
    }
    return true;
}

// Halting calls the finished hook synchronously; the flag keeps it from counting
// as the end of the track.
void SdlMixerMidi::Halt() {
    if (!device_.DeviceOpen()) return;
    halting_ = true;
    Mix_HaltMusic();
    halting_ = false;
}

void SdlMixerMidi::Stop() {
    if (!available_) return;
    ++generation_;
    Halt();
    device_.NoteQuiet();
}

void SdlMixerMidi::Close() {
    if (!available_) return;
    Stop();
    if (loading_.valid()) {
        const LoadResult abandoned = loading_.get();
        if (abandoned.first) Mix_FreeMusic(abandoned.first);
    }
    pending_ = {};
    if (music_) Mix_FreeMusic(music_);
    music_ = nullptr;
    loaded_ = {};
}

bool SdlMixerMidi::IsPlaying() const {
    return available_ && music_ && device_.DeviceOpen() && Mix_PlayingMusic() != 0;
}

void SdlMixerMidi::SetVolume(int hundredths_db) {
    volume_ = std::clamp(hundredths_db, -4000, 0);
    if (available_ && device_.DeviceOpen()) Mix_VolumeMusic(MixVolumeFromHundredthsDb(volume_));
}

void SdlMixerMidi::OnMusicFinished() {
    if (halting_) return;
    const std::uint64_t generation = generation_.load();
    loop_.PostToMainThread([this, generation] {
        device_.NoteQuiet();
        if (generation == generation_.load() && on_end_) on_end_();
    });
}

// --- wave channels ---

SdlMixer::SdlMixer(EventLoop& loop) : loop_(loop) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error_ = std::string("no audio: ") + SDL_GetError();
    } else {
        audio_subsystem_ = true;
        Mix_Init(MIX_INIT_OGG | MIX_INIT_MID);
        available_ = OpenDevice();
        if (!available_) error_ = std::string("no audio device: ") + Mix_GetError();
    }
    std::error_code ec;
    const bool font = std::filesystem::exists(kSoundFontPath, ec);
    if (available_ && font) Mix_SetSoundFonts(kSoundFontPath);
    midi_ = std::make_unique<SdlMixerMidi>(loop_, *this, available_, available_ && font);
    if (available_) {
        g_midi = midi_.get();
        Mix_HookMusicFinished(MusicFinishedHook);
        idle_timer_ = loop_.AddTimer(kIdleCloseMs, [this] { CloseDeviceIfIdle(); });
        NoteQuiet();
    }
}

SdlMixer::~SdlMixer() {
    if (available_) {
        if (device_open_) {
            Mix_HookMusicFinished(nullptr);
            Mix_ChannelFinished(nullptr);
        }
        g_midi = nullptr;
        g_mixer = nullptr;
        midi_.reset();
        if (device_open_) Mix_HaltChannel(-1);
        for (Mix_Chunk*& c : chunks_) {
            if (c) Mix_FreeChunk(c);
            c = nullptr;
        }
        if (device_open_) Mix_CloseAudio();
        device_open_ = false;
    }
    midi_.reset();
    Mix_Quit();
    if (audio_subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlMixer::OpenDevice() {
    if (device_open_) return true;
    if (!audio_subsystem_) return false;
    if (Mix_OpenAudio(22050, AUDIO_S16SYS, 2, kBufferSamples) != 0) {
        error_ = std::string("cannot open the audio device: ") + Mix_GetError();
        return false;
    }
    device_open_ = true;
    Mix_AllocateChannels(kChannelCount);
    for (int channel = 0; channel < kChannelCount; ++channel) {
        const std::size_t i = static_cast<std::size_t>(channel);
        Mix_Volume(channel, MixVolumeFromHundredthsDb(volumes_[i]));
        if (pans_[i] != 0) SetWavePan(channel, pans_[i]);
    }
    g_mixer = this;
    Mix_ChannelFinished(ChannelFinishedHook);
    if (midi_) Mix_HookMusicFinished(MusicFinishedHook);
    if (midi_) midi_->SetVolume(midi_->Volume());
    NoteQuiet();
    return true;
}

void SdlMixer::NoteQuiet() {
    if (idle_timer_ >= 0 && device_open_) loop_.StartTimer(idle_timer_);
}

void SdlMixer::CloseDeviceIfIdle() {
    loop_.StopTimer(idle_timer_);
    if (!device_open_ || Mix_Playing(-1) > 0 || Mix_PlayingMusic() != 0) return;
    if (midi_ && midi_->LoadRunning()) {  // it is built for the open device's format
        NoteQuiet();
        return;
    }
    if (midi_) midi_->ReleaseTrackForClose();
    // Waves and loaded tracks survive the close; channel volumes and panning are
    // set again when the device opens.
    Mix_ChannelFinished(nullptr);
    Mix_HookMusicFinished(nullptr);
    Mix_CloseAudio();
    device_open_ = false;
}

bool SdlMixer::LoadWave(int channel, const std::string& path) {
    if (!available_) {
        error_ = "no audio device";
        return false;
    }
    if (!Valid(channel)) {
        error_ = "channel " + std::to_string(channel) + " out of range";
        return false;
    }
    std::vector<std::uint8_t> bytes;
    if (!ReadSoundFile(path, kMaxWaveFileBytes, bytes, error_)) return false;
    if (!OpenDevice()) return false;
    // The chunk is decoded into memory of its own; the file's bytes can go after this.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) {
        error_ = path + ": " + Mix_GetError();
        return false;
    }
    Mix_HaltChannel(channel);
    Mix_Chunk*& slot = chunks_[static_cast<std::size_t>(channel)];
    if (slot) Mix_FreeChunk(slot);
    slot = chunk;
    return true;
}

bool SdlMixer::PlayWave(int channel, bool loop) {
    if (!available_ || !Valid(channel)) return false;
    Mix_Chunk* chunk = chunks_[static_cast<std::size_t>(channel)];
    if (!chunk || !OpenDevice()) return false;
    Mix_Volume(channel, MixVolumeFromHundredthsDb(volumes_[static_cast<std::size_t>(channel)]));
    return Mix_PlayChannel(channel, chunk, loop ? -1 : 0) == channel;
}

void SdlMixer::StopWave(int channel) {
    if (device_open_ && Valid(channel)) Mix_HaltChannel(channel);
    NoteQuiet();
}

void SdlMixer::StopAllWaves() {
    if (device_open_) Mix_HaltChannel(-1);
    NoteQuiet();
}

bool SdlMixer::IsWavePlaying(int channel) const {
    return device_open_ && Valid(channel) && Mix_Playing(channel) != 0;
}

void SdlMixer::SetWaveVolume(int channel, int hundredths_db) {
    if (!Valid(channel)) return;
    const int v = std::clamp(hundredths_db, -4000, 0);
    volumes_[static_cast<std::size_t>(channel)] = v;
    if (device_open_) Mix_Volume(channel, MixVolumeFromHundredthsDb(v));
}

int SdlMixer::WaveVolume(int channel) const {
    return Valid(channel) ? volumes_[static_cast<std::size_t>(channel)] : 0;
}

void SdlMixer::SetWavePan(int channel, int pan) {
    if (!Valid(channel)) return;
    const int p = std::clamp(pan, -800, 800);
    pans_[static_cast<std::size_t>(channel)] = p;
    if (!device_open_) return;
    int left = 255, right = 255;
    PanLevels(p, left, right);
    Mix_SetPanning(channel, static_cast<Uint8>(left), static_cast<Uint8>(right));
}

int SdlMixer::WavePan(int channel) const {
    return Valid(channel) ? pans_[static_cast<std::size_t>(channel)] : 0;
}

void SdlMixer::OnChannelFinished(int channel) {
    loop_.PostToMainThread([this, channel] {
        NoteQuiet();
        if (on_finished_) on_finished_(channel);
    });
}

}  // namespace k3::platform::sdl
