// Set-up, effects, voice lines and volumes. The music is in music.cpp.
#include "game/sound/sound_system.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "game/sound/cue_table.h"

namespace k3::sound {

TSoundSystem::TSoundSystem(platform::Mixer& mixer, platform::MidiPlayer& sequencer,
                           const records::TSettings& settings, std::string soundDir)
    : mixer_(mixer),
      m1_(mixer.Midi()),
      mp_(sequencer),
      settings_(settings),
      soundDir_(std::move(soundDir)) {}

// Members are initialised in their declaration order: mixer_ before mp_.
TSoundSystem::TSoundSystem(platform::Platform& platform, const records::TSettings& settings,
                           std::string soundDir)
    : mixer_(platform.mixer()),
      m1_(mixer_.Midi()),
      mp_(platform.sequencer()),
      settings_(settings),
      soundDir_(std::move(soundDir)) {}

// The end handlers capture this. They are cleared only when SetUpSound installed them.
TSoundSystem::~TSoundSystem() {
    // The players outlive this object; their end handlers must not call into it.
    if (endHandlersSet_) {
        m1_.SetEndHandler(nullptr);
        mp_.SetEndHandler(nullptr);
    }
}

std::string TSoundSystem::SoundPath(const std::string& file) const {
    return (std::filesystem::path(soundDir_) / file).string();
}

// A voice file in soundDir_/voiceFolder_ is used only if it exists as a regular file; otherwise
// the file in the sound folder is used. The error_code overload makes a filesystem failure count
// as not found instead of throwing.
std::string TSoundSystem::VoicePath(const std::string& file) const {
    if (!voiceFolder_.empty()) {
        const std::filesystem::path own = std::filesystem::path(soundDir_) / voiceFolder_ / file;
        std::error_code ec;
        if (std::filesystem::is_regular_file(own, ec)) return own.string();
    }
    return SoundPath(file);
}

// The flags are reset on each call. Without a mixer it returns at once with nothing loaded, and
// noSoundDevice_ then turns the other calls into no-ops.
TSoundSetUp TSoundSystem::SetUpSound() {
    noSoundDevice_ = false;
    mixerMusicReady_ = true;
    TSoundSetUp result;
    if (!mixer_.Available()) {
        noSoundDevice_ = true;
        result.noSoundDevice = true;
        return result;
    }
    sequencerPresent_ = mp_.Available();
    // The flag keeps a second set-up from installing the handlers twice. SwitchVoiceFolder also
    // reads it as "already set up".
    if (!endHandlersSet_) {
        m1_.SetEndHandler([this] { m1PlayEnd(); });
        // The platform calls the sequencer's handler only for a track that played to
        // its end, which is the successful notification.
        mp_.SetEndHandler([this] { mpNotify(true); });
        endHandlersSet_ = true;
    }

    // mixerMusicReady_ records whether the mixer could open the first track. A failed sequencer
    // open is ignored.
    if (settings_.MidiThroughMixer) {
        mixerMusicReady_ = m1_.Open(SoundPath(kFirstTrackFile));
        m1_.SetVolume(VolumeOnMixerScale(settings_.MusicVolume));
    } else if (sequencerPresent_) {
        mp_.Open(SoundPath(kFirstTrackFile));  // a failure only means no music
    }

    // A wave that fails to load adds an error under that row's name, and loading goes on, so
    // several errors can come back.
    for (const TCueChannel& c : ChannelsInLoadOrder()) {
        const std::string path = IsVoiceCue(c.cue) ? VoicePath(c.file) : SoundPath(c.file);
        if (!mixer_.LoadWave(c.channel, path)) {
            result.errors.push_back(TSoundError{c.name, path, mixer_.LastError()});
        }
    }
    SetEffectVolume();
    return result;
}

void TSoundSystem::SwitchVoiceFolder(std::string subfolder) {
    voiceFolder_ = std::move(subfolder);
    // Before set-up only the folder is stored, and SetUpSound later loads from it.
    if (noSoundDevice_ || !endHandlersSet_) return;  // not set up: SetUpSound loads them
    for (const TCueChannel& c : ChannelsInLoadOrder()) {
        if (!IsVoiceCue(c.cue)) continue;
        mixer_.StopWave(c.channel);
        // If the voice folder's file cannot be loaded, the sound folder's file is loaded instead;
        // a failure of that second load is not reported.
        if (!mixer_.LoadWave(c.channel, VoicePath(c.file)))
            mixer_.LoadWave(c.channel, SoundPath(c.file));
    }
}

void TSoundSystem::PlaySoundCue(Cue cue) {
    if (noSoundDevice_) return;
    const TCueChannel* c = FindCue(cue);
    if (c == nullptr) return;

    // Effects obey SoundOn and voice lines obey VoiceOn, independently.
    if (!IsVoiceCue(cue) && settings_.SoundOn) {
        if (c->menuMove && !settings_.SlidePanels) return;
        if (c->stopsVoices) {
            for (int voice : kVoiceChannels) mixer_.StopWave(voice);
        }
        // The pan runs from -800 to 800 as the mouse crosses the screen: mouseX_ 0 gives -800, and
        // 400 gives 0.
        if (c->pan) mixer_.SetWavePan(c->channel, 2 * mouseX_ - 800);
        // The observer hears the cue number only when the mixer actually started the wave.
        if (mixer_.PlayWave(c->channel, c->loops) && observer_) observer_(CueNumber(cue));
    }

    if (IsVoiceCue(cue) && settings_.VoiceOn) {
        // A voice line never interrupts or overlaps another: it is dropped.
        const bool speaking = std::any_of(kVoiceChannels.begin(), kVoiceChannels.end(),
                                          [this](int ch) { return mixer_.IsWavePlaying(ch); });
        if (!speaking && mixer_.PlayWave(c->channel) && observer_) observer_(CueNumber(cue));
    }
}

// Stops all 22 channels, the looping menu sound and the voices included.
void TSoundSystem::StopAllSounds() {
    if (noSoundDevice_) return;
    for (const TCueChannel& c : ChannelsInLoadOrder()) mixer_.StopWave(c.channel);
}

void TSoundSystem::StopMenuLoop() {
    if (noSoundDevice_) return;
    // MenuLoop has a row, so FindCue is not null here.
    mixer_.StopWave(FindCue(Cue::MenuLoop)->channel);
}

// Sets the first channel, reads back the volume the mixer holds and copies that value to every
// other channel, so all effects share it. An EffectVolume of 200 gives -2000.
void TSoundSystem::SetEffectVolume() {
    if (noSoundDevice_) return;
    const int first = FindCue(Cue::StoneLanded)->channel;
    mixer_.SetWaveVolume(first, VolumeOnMixerScale(settings_.EffectVolume));
    const int volume = mixer_.WaveVolume(first);
    for (const TCueChannel& c : ChannelsInLoadOrder()) {
        if (c.channel != first) mixer_.SetWaveVolume(c.channel, volume);
    }
}

// Only the mixer's MIDI player gets the volume here.
void TSoundSystem::ApplyMusicVolume() {
    if (noSoundDevice_) return;
    m1_.SetVolume(VolumeOnMixerScale(settings_.MusicVolume));
}

// Plays the sample so the player hears the new level, subject to SoundOn.
void TSoundSystem::EffectVolumeChanged() {
    SetEffectVolume();
    PlaySoundCue(kVolumeSampleCue);
}

}  // namespace k3::sound
