// Shared pieces of the sound tests: a scratch sound folder with real small wave and
// MIDI files, the game's side as a recording fake, fake players for the cases the null back end cannot
// show, and a fixture that runs the sound on the null platform.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "game/sound/cue_table.h"
#include "game/sound/play_facts.h"
#include "game/sound/sound_system.h"
#include "platform/null_platform.h"
#include "records/settings.h"

namespace k3::sound::testing {

// A folder per test, removed afterwards.
class ScratchDir {
  public:
    ScratchDir() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        std::replace(name.begin(), name.end(), '/', '_');
        path_ = std::filesystem::temp_directory_path() /
                ("k3sound_" + std::to_string(::getpid()) + "_" + name);
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

inline void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

inline void Put32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    for (std::size_t i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// 16-bit stereo PCM silence of `ms` milliseconds at 22050 Hz.
inline std::vector<std::uint8_t> SilentWave(int ms) {
    const std::uint32_t rate = 22050;
    const std::uint32_t data = rate * 4 * static_cast<std::uint32_t>(ms) / 1000;
    std::vector<std::uint8_t> b(44 + data, 0);
    std::copy_n("RIFF", 4, b.begin());
    Put32(b, 4, 36 + data);
    std::copy_n("WAVEfmt ", 8, b.begin() + 8);
    Put32(b, 16, 16);
    b[20] = 1;  // PCM
    b[22] = 2;  // channels
    Put32(b, 24, rate);
    Put32(b, 28, rate * 4);
    b[32] = 4;   // block align
    b[34] = 16;  // bits
    std::copy_n("data", 4, b.begin() + 36);
    Put32(b, 40, data);
    return b;
}

// A format-0 MIDI file with one quarter note (480 ticks per quarter).
inline std::vector<std::uint8_t> OneNoteMidi() {
    return {'M',  'T',  'h',  'd',  0,    0,   0,  6,    0,    0,    0,    1,
            0x01, 0xE0, 'M',  'T',  'r',  'k', 0,  0,    0,    13,   0x00, 0x90,
            60,   100,  0x83, 0x60, 0x80, 60,  64, 0x00, 0xFF, 0x2F, 0x00};
}

// Effects play kEffectMs, voice lines kVoiceMs of virtual time on the null mixer.
constexpr int kEffectMs = 100;
constexpr int kVoiceMs = 1000;

// Every wave file of the cue table and every track, game and Christmas.
inline void WriteSoundFolder(const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir);
    for (const TCueChannel& c : ChannelsInLoadOrder()) {
        WriteBytes(dir / c.file, SilentWave(IsVoiceCue(c.cue) ? kVoiceMs : kEffectMs));
    }
    for (int n = 1; n <= 10; ++n) {
        const std::string number = (n < 10 ? "0" : "") + std::to_string(n);
        WriteBytes(dir / ("game" + number + ".mid"), OneNoteMidi());
        WriteBytes(dir / ("xmas" + number + ".mid"), OneNoteMidi());
    }
}

// The game's side of the sound, as the game program does it, recording what it does:
// it tells the sound the state of play and carries out the decisions returned.
class FakeGame {
  public:
    bool halted = false;
    bool animation = false;
    bool labels = false;
    bool gameInProgress = true;
    int variant = 2;  // CONTINUE: the level clock is not touched
    int playMode = 1;
    bool clockRunning = false;
    bool indicatorShowsVariation = false;
    // When set, the wait-sign events say whether this player was playing at the time.
    const platform::MidiPlayer* watched = nullptr;
    std::vector<std::string> events;

    TPlayFacts Facts() const { return TPlayFacts{halted, animation, labels, variant, playMode}; }
    // The frame tick's part: the steps of a change of track in their order.
    void TrackEndTick(TSoundSystem& sound, records::TSettings& settings) {
        const std::optional<TTrackChange> change = sound.HandleTrackEnd(Facts());
        if (!change) return;
        const bool clockWasRunning = clockRunning;
        if (change->pauseLevelClock) SwitchClock(false);
        if (change->advanceTrack) settings.Track = NextTrack(settings.Track);
        if (change->announceTrack && !indicatorShowsVariation) events.push_back("indicator track");
        if (change->startMusic) {
            if (change->behindWaitSign) events.push_back("wait show" + Playing());
            sound.StartOrStopMusic(true);
            if (change->behindWaitSign) events.push_back("wait hide stones" + Playing());
        }
        if (change->pauseLevelClock && clockWasRunning && !clockRunning) SwitchClock(true);
    }

    // Leaving the options screen with the MIDI path chosen there.
    void ChooseMusicPath(TSoundSystem& sound, records::TSettings& settings, bool throughMixer) {
        if ((settings.MidiThroughMixer != 0) == throughMixer) return;
        settings.MidiThroughMixer = throughMixer ? 1 : 0;
        events.push_back("wait show" + Playing());
        sound.MoveMusicToChosenPath(gameInProgress);
        events.push_back("wait hide" + Playing());
    }

  private:
    void SwitchClock(bool on) {
        clockRunning = on;
        events.push_back(on ? "clock on" : "clock off");
    }
    std::string Playing() const {
        if (watched == nullptr) return "";
        return watched->IsPlaying() ? " (playing)" : " (silent)";
    }
};

// A MIDI player that logs its calls. With `endOnStop` it reports a stop or close as the
// end of the track at once, as some devices do.
class FakeMidi : public platform::MidiPlayer {
  public:
    FakeMidi(std::string tag, bool available, std::vector<std::string>& log, bool endOnStop = false)
        : tag_(std::move(tag)), available_(available), log_(log), endOnStop_(endOnStop) {}

    bool Available() const override { return available_; }
    bool Open(const std::string& path) override {
        log_.push_back(tag_ + " open " + std::filesystem::path(path).filename().string());
        playing_ = false;
        open_ = available_;
        return open_;
    }
    bool Play() override {
        log_.push_back(tag_ + " play");
        playing_ = open_;
        return playing_;
    }
    void Stop() override {
        log_.push_back(tag_ + " stop");
        Halt();
    }
    void Close() override {
        log_.push_back(tag_ + " close");
        Halt();
        open_ = false;
    }
    bool IsPlaying() const override { return playing_; }
    void SetVolume(int hundredths_db) override {
        log_.push_back(tag_ + " volume " + std::to_string(hundredths_db));
    }
    int Volume() const override { return 0; }
    void SetEndHandler(std::function<void()> on_end) override { onEnd_ = std::move(on_end); }
    std::string LastError() const override { return "fake"; }

    // The playing track reaches its end by itself.
    void FinishTrack() {
        playing_ = false;
        if (onEnd_) onEnd_();
    }

  private:
    void Halt() {
        const bool was = playing_;
        playing_ = false;
        if (endOnStop_ && was && onEnd_) onEnd_();
    }

    std::string tag_;
    bool available_;
    std::vector<std::string>& log_;
    bool endOnStop_;
    bool open_ = false;
    bool playing_ = false;
    std::function<void()> onEnd_;
};

// A mixer whose wave side logs every call and whose MIDI channel is a FakeMidi.
class FakeMixer : public platform::Mixer {
  public:
    FakeMixer(bool available, std::vector<std::string>& log, bool endOnStop = false)
        : available_(available), log_(log), midi_("midi", available, log, endOnStop) {}

    bool Available() const override { return available_; }
    bool LoadWave(int channel, const std::string&) override {
        Note("load", channel);
        return available_;
    }
    bool PlayWave(int channel, bool) override {
        Note("play", channel);
        return available_;
    }
    void StopWave(int channel) override { Note("stop", channel); }
    void StopAllWaves() override { log_.push_back("wave stopall"); }
    bool IsWavePlaying(int) const override { return false; }
    void SetWaveVolume(int channel, int) override { Note("volume", channel); }
    int WaveVolume(int) const override { return 0; }
    void SetWavePan(int channel, int) override { Note("pan", channel); }
    int WavePan(int) const override { return 0; }
    void SetWaveFinishedHandler(std::function<void(int)>) override {}
    platform::MidiPlayer& Midi() override { return midi_; }
    std::string LastError() const override { return "fake"; }

    FakeMidi& fakeMidi() { return midi_; }

  private:
    void Note(const char* what, int channel) {
        log_.push_back(std::string("wave ") + what + " " + std::to_string(channel));
    }

    bool available_;
    std::vector<std::string>& log_;
    FakeMidi midi_;
};

// The sound on the null platform, with a frame tick that looks at the track end the
// way the game program's does. Tests change `settings` and `host` before Start().
class SoundTest : public ::testing::Test {
  protected:
    void SetUp() override { WriteSoundFolder(soundDir()); }

    std::filesystem::path soundDir() const { return scratch_.path() / "DATA" / "SOUND"; }
    std::string SoundFile(const std::string& name) const { return (soundDir() / name).string(); }

    // Creates the platform and the sound, runs SetUpSound and returns its errors.
    std::vector<TSoundError> StartWithErrors(platform::NullPlatformOptions options = {}) {
        sound_.reset();  // it holds the old platform's players
        platform_ = platform::CreateNullPlatform(options);
        sound_ = std::make_unique<TSoundSystem>(*platform_, settings, soundDir().string() + "/");
        host.watched = &platform_->mixer().Midi();
        platform::EventLoop& loop = platform_->loop();
        loop.SetFrameHandler([this] { host.TrackEndTick(*sound_, settings); });
        loop.SetFrameTimerEnabled(true);
        return sound_->SetUpSound().errors;
    }
    void Start(platform::NullPlatformOptions options = {}) {
        const std::vector<TSoundError> errors = StartWithErrors(options);
        ASSERT_TRUE(errors.empty()) << errors.front().Message();
        platform_->ClearLog();
    }

    void RunFrames(std::uint64_t n) { platform_->loop().RunFrames(n); }
    // The log line of opening `file` on "midi" or "seq".
    std::string OpenLine(const std::string& path, const std::string& file) const {
        return path + " open \"" + SoundFile(file) + "\" ok";
    }
    // The log lines of both music paths.
    std::vector<std::string> MusicLines() const {
        std::vector<std::string> lines;
        for (const std::string& line : platform_->LogLines()) {
            if (line.rfind("midi", 0) == 0 || line.rfind("seq", 0) == 0) lines.push_back(line);
        }
        return lines;
    }
    // Starts the music of a game, then forgets what the start logged.
    void StartGameMusic() {
        sound_->StartOrStopMusic(true);
        platform_->ClearLog();
        host.events.clear();
    }
    platform::MidiPlayer& m1() { return platform_->mixer().Midi(); }
    platform::Mixer& mixer() { return platform_->mixer(); }
    TSoundSystem& sound() { return *sound_; }
    platform::NullPlatform& null() { return *platform_; }

    records::TSettings settings;
    FakeGame host;

  private:
    ScratchDir scratch_;
    std::unique_ptr<platform::NullPlatform> platform_;
    std::unique_ptr<TSoundSystem> sound_;
};

}  // namespace k3::sound::testing
