// Start-up: the channels and their files in load order, the first track on the chosen
// music path, missing files, and running without a sound device.
#include <filesystem>
#include <string>
#include <vector>

#include "game/sound/tests/test_support.h"

namespace k3::sound::testing {
namespace {

using Lines = std::vector<std::string>;

TEST_F(SoundTest, SetUpLoadsEveryChannelInOrderThenSetsTheVolumes) {
    settings.MusicVolume = 300;
    settings.EffectVolume = 200;
    ASSERT_TRUE(StartWithErrors().empty());

    // ch1..ch12, ch14, ch13, ch15, cht2, ch16, ch17, ch18, cht1, cht3, cht4.
    const struct {
        int channel;
        const char* file;
    } loads[] = {{0, "sound12.wav"},  {1, "sound01.wav"},  {2, "sound13.wav"},  {3, "sound09.wav"},
                 {4, "sound03.wav"},  {5, "sound04.wav"},  {6, "sound10.wav"},  {7, "sound05.wav"},
                 {8, "sound06.wav"},  {9, "sound19.wav"},  {10, "sound18.wav"}, {11, "sound20.wav"},
                 {13, "sound02.wav"}, {12, "sound07.wav"}, {14, "sound08.wav"}, {19, "sound14.wav"},
                 {15, "sound11.wav"}, {16, "sound21.wav"}, {17, "sound22.wav"}, {18, "sound17.wav"},
                 {20, "sound15.wav"}, {21, "sound16.wav"}};
    Lines expected = {OpenLine("midi", "game01.mid"), "midi volume -1000"};
    for (const auto& l : loads) {
        expected.push_back("wave load " + std::to_string(l.channel) + " \"" + SoundFile(l.file) +
                           "\" ok");
    }
    expected.push_back("wave volume 0 -2000");  // ch1 first, then all others copy it
    for (const auto& l : loads) {
        if (l.channel != 0)
            expected.push_back("wave volume " + std::to_string(l.channel) + " -2000");
    }
    EXPECT_EQ(null().LogLines(), expected);
    EXPECT_TRUE(sound().MixerMusicReady());
    EXPECT_TRUE(sound().SequencerPresent());
    EXPECT_FALSE(sound().NoSoundDevice());
}

TEST_F(SoundTest, FirstTrackOpensOnTheChosenMusicPath) {
    const struct {
        bool throughMixer;
        bool sequencer;
        Lines opened;
    } cases[] = {
        {true, true, {OpenLine("midi", "game01.mid")}},
        {false, true, {OpenLine("seq", "game01.mid")}},
        {false, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("mixer " + std::to_string(c.throughMixer) + " sequencer " +
                     std::to_string(c.sequencer));
        settings.MidiThroughMixer = c.throughMixer;
        platform::NullPlatformOptions options;
        options.sequencer_available = c.sequencer;
        ASSERT_TRUE(StartWithErrors(options).empty());
        Lines opened;
        for (const std::string& line : null().LogLines()) {
            if (line.find(" open ") != std::string::npos) opened.push_back(line);
        }
        EXPECT_EQ(opened, c.opened);
        EXPECT_EQ(sound().SequencerPresent(), c.sequencer);
    }
}

TEST_F(SoundTest, MissingWaveFileIsReportedAndOnlyItsChannelStaysSilent) {
    const struct {
        const char* file;
        const char* channel;
        Cue cue;
    } cases[] = {{"sound13.wav", "ch3", Cue::Crossing}, {"sound14.wav", "cht2", Cue::VoiceStarMisplaced}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        WriteSoundFolder(soundDir());
        std::filesystem::remove(soundDir() / c.file);
        const std::vector<TSoundError> errors = StartWithErrors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].Channel, c.channel);
        EXPECT_EQ(errors[0].Path, SoundFile(c.file));
        EXPECT_NE(errors[0].Message().find(SoundFile(c.file)), std::string::npos);
        // Every other channel was loaded and got its volume.
        EXPECT_EQ(null().LogLines("wave load").size(), 22u);
        EXPECT_EQ(null().LogLines("wave volume").size(), 22u);

        null().ClearLog();
        sound().PlaySoundCue(c.cue);
        EXPECT_TRUE(null().LogLines("wave play").empty());
        sound().PlaySoundCue(Cue::StoneTimedOut);
        EXPECT_EQ(null().LogLines("wave play"), Lines{"wave play 3"});
    }
}

TEST_F(SoundTest, MissingFirstTrackOnlyMarksMixerMusicNotReady) {
    std::filesystem::remove(soundDir() / "game01.mid");
    EXPECT_TRUE(StartWithErrors().empty());
    EXPECT_FALSE(sound().MixerMusicReady());
}

// Without an audio device nothing is loaded and nothing plays, even when the options
// are switched on again later and the separate sequencer could sound on its own.
TEST(SoundWithoutDevice, OptionsOffNothingLoadedNothingPlayed) {
    std::vector<std::string> calls;
    FakeMixer mixer(false, calls);
    FakeMidi sequencer("seq", true, calls);
    records::TSettings settings;
    settings.MidiThroughMixer = 0;
    FakeGame host;
    TSoundSystem sound(mixer, sequencer, settings, "/nowhere/DATA/SOUND/");

    const TSoundSetUp setUp = sound.SetUpSound();
    EXPECT_TRUE(setUp.errors.empty());
    EXPECT_TRUE(setUp.noSoundDevice) << "the program then switches sound and music off";
    EXPECT_TRUE(sound.NoSoundDevice());

    settings.SoundOn = 1;
    settings.MusicOn = 1;
    for (Cue cue : {Cue::StoneLanded, Cue::Crossing, Cue::MenuLoop, Cue::VoiceExplainError})
        sound.PlaySoundCue(cue);
    sound.StartOrStopMusic(true);
    sound.RequestNextTrack();
    host.TrackEndTick(sound, settings);
    settings.EffectVolume = 380;
    sound.EffectVolumeChanged();
    sound.ApplyMusicVolume();
    sound.StopAllSounds();
    sound.LeaveOptions(true);
    host.ChooseMusicPath(sound, settings, true);
    host.ChooseMusicPath(sound, settings, false);
    EXPECT_EQ(calls, std::vector<std::string>{});
}

// Records the order in which the sound asks the platform for its two sound paths.
class OrderRecordingPlatform : public platform::Platform {
  public:
    std::vector<std::string> asked;
    platform::Display& display() override { return null_->display(); }
    platform::EventLoop& loop() override { return null_->loop(); }
    platform::Mixer& mixer() override {
        asked.push_back("mixer");
        return null_->mixer();
    }
    platform::MidiPlayer& sequencer() override {
        asked.push_back("sequencer");
        return null_->sequencer();
    }
    platform::MessageBoxAnswer ShowMessageBox(const std::string& title, const std::string& text,
                                              platform::MessageBoxButtons buttons) override {
        return null_->ShowMessageBox(title, text, buttons);
    }
    bool StartProgram(const std::string& program, const std::vector<std::string>& args,
                      std::string* error) override {
        return null_->StartProgram(program, args, error);
    }
    bool OpenUrl(const std::string& url, std::string* error) override {
        return null_->OpenUrl(url, error);
    }
    platform::LocalDateTime LocalNow() override { return null_->LocalNow(); }

  private:
    std::unique_ptr<platform::NullPlatform> null_ = platform::CreateNullPlatform();
};

// The real back end opens an audio device on first use; a sequencer opened before the
// mixer can leave the mixer without one.
TEST(SoundConstruction, TakesTheMixerBeforeTheSequencer) {
    OrderRecordingPlatform platform;
    records::TSettings settings;
    TSoundSystem sound(platform, settings, "/sound/");
    EXPECT_EQ(platform.asked, (std::vector<std::string>{"mixer", "sequencer"}));
}

}  // namespace
}  // namespace k3::sound::testing
