/*
 * Checks the sound board on the null platform. It covers the table that maps cue numbers to mixer
 * channels and wave files, and how settings changed after construction decide which cues play. It
 * also covers panning from the pointer, what happens with no audio device, and how the music file
 * is chosen. The observer hears each cue the board decides to play.
 */
#include "game/shell/sound_board.h"

#include <gtest/gtest.h>

#include "platform/null_platform.h"

namespace k3::shell {
namespace {

class SoundBoard : public ::testing::Test {
  protected:
    void SetUp() override {
        null = platform::CreateNullPlatform();
        board = std::make_unique<TSoundBoard>(null->mixer(), null->sequencer(), settings);
        // The observer records every cue the board decides to play, so the decisions can be
        // checked even with no sounds loaded.
        board->SetCueObserver([this](int cue) { played.push_back(cue); });
    }
    std::unique_ptr<platform::NullPlatform> null;
    records::TSettings settings;
    std::unique_ptr<TSoundBoard> board;
    std::vector<int> played;
};

TEST_F(SoundBoard, CueTable) {
    EXPECT_EQ(CueChannel(1), 0);
    EXPECT_EQ(CueChannel(18), 17);
    EXPECT_EQ(CueChannel(30), 18);
    EXPECT_EQ(CueChannel(33), 21);
    // Cue 19 has no channel (-1), and later cues are shifted, so cue 30 maps to channel 18.
    EXPECT_EQ(CueChannel(19), -1);
    EXPECT_STREQ(CueWaveFile(1), "sound12.wav");
    EXPECT_STREQ(CueWaveFile(31), "sound14.wav");
}

TEST_F(SoundBoard, OptionsDecideWhatSounds) {
    // Nothing loaded: the mixer plays nothing, but the decisions are made all the same.
    board->PlaySoundCue(1);
    board->PlaySoundCue(30);
    settings.SoundOn = 0;
    board->PlaySoundCue(2);
    board->PlaySoundCue(31);
    settings.SoundOn = 1;
    settings.VoiceOn = 0;
    board->PlaySoundCue(32);
    settings.SlidePanels = 0;
    board->PlaySoundCue(17);
    board->PlaySoundCue(18);
    board->PlaySoundCue(99);
    // With SoundOn 0, cue 2 is dropped but 31 still plays. VoiceOn 0 drops 32, SlidePanels 0 drops
    // 17 and 18, and 99 is not in the table.
    EXPECT_EQ(played, (std::vector<int>{1, 30, 31}));
}

TEST_F(SoundBoard, PannedCuesFollowThePointer) {
    board->SetPointerX(100);
    board->PlaySoundCue(5);
    // A panned cue gets 2 * x - 800, so a pointer at 100 gives -600 and one at 400 would give 0.
    EXPECT_EQ(null->mixer().WavePan(CueChannel(5)), 2 * 100 - 800);
    board->SetPointerX(700);
    board->PlaySoundCue(3);  // not panned
    EXPECT_EQ(null->mixer().WavePan(CueChannel(3)), 0);
}

TEST_F(SoundBoard, WithoutAnAudioDeviceEverythingIsSilentAndTheOptionsGoOff) {
    platform::NullPlatformOptions options;
    options.audio_available = false;
    auto silent = platform::CreateNullPlatform(options);
    records::TSettings s;
    TSoundBoard quiet(silent->mixer(), silent->sequencer(), s);
    int heard = 0;
    quiet.SetCueObserver([&heard](int) { ++heard; });
    quiet.SetUpSound("/nonexistent/");
    EXPECT_TRUE(quiet.NoSoundDevice());
    // Finding no device switches SoundOn and MusicOn off in the settings, and every cue is then
    // silent.
    EXPECT_EQ(s.SoundOn, 0);
    EXPECT_EQ(s.MusicOn, 0);
    quiet.PlaySoundCue(1);
    EXPECT_EQ(heard, 0);
}

TEST_F(SoundBoard, AMissingWaveFileIsAnError) {
    // With a device present, a wave file missing from the given folder throws std::runtime_error.
    EXPECT_THROW(board->SetUpSound("/nonexistent/"), std::runtime_error);
}

TEST_F(SoundBoard, ChristmasMusicNeedsBothChristmasDesigns) {
    settings.Track = 3;
    settings.BoardDesign = 9;
    settings.TileSetNo = 14;
    // Track 3 becomes "03". The xmas name needs both BoardDesign 9 and TileSetNo 14; otherwise the
    // game03.mid name is used.
    EXPECT_EQ(board->MusicFile(), "xmas03.mid");
    settings.TileSetNo = 9;
    EXPECT_EQ(board->MusicFile(), "game03.mid");
}

}  // namespace
}  // namespace k3::shell
