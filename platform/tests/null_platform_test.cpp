// What the null back end records and how its sound behaves in virtual time.
#include "platform/null_platform.h"

#include <gtest/gtest.h>

#include "platform/image_files.h"
#include "platform/tests/test_files.h"

namespace k3::platform {
namespace {

using testing::ScratchDir;
using testing::WriteBytes;

// Before each test, writes three files into a fresh scratch folder: a 100 ms silent wave, a
// one-note MIDI file, and a file holding only the four bytes "RIFF", which loaders must reject as
// damaged.
class NullMixerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        WriteBytes(dir_ / "SOUND/sound01.wav", testing::SilentWave(100));
        WriteBytes(dir_ / "SOUND/game01.mid", testing::OneNoteMidi(200));
        WriteBytes(dir_ / "SOUND/broken.wav", {'R', 'I', 'F', 'F'});
    }
    ScratchDir dir_;
};

TEST_F(NullMixerTest, RecordsWaveActionsAndFinishesAfterTheFileLength) {
    auto platform = CreateNullPlatform();
    Mixer& mixer = platform->mixer();
    EventLoop& loop = platform->loop();
    std::vector<std::pair<int, std::uint64_t>> finished;
    // Records the channel and the virtual time in ms at which each wave-finished notice arrives.
    mixer.SetWaveFinishedHandler([&](int ch) { finished.emplace_back(ch, loop.NowMs()); });

    ASSERT_TRUE(mixer.Available());
    // A path spelled in another case still finds the file, and the log keeps the spelling as
    // passed (see the expected lines).
    EXPECT_TRUE(mixer.LoadWave(3, dir_ / "sound/SOUND01.WAV"));  // case ignored
    EXPECT_FALSE(mixer.LoadWave(4, dir_ / "SOUND/missing.wav"));
    EXPECT_FALSE(mixer.LoadWave(5, dir_ / "SOUND/broken.wav"));
    // Channel kChannelCount is one past the last channel and is refused.
    EXPECT_FALSE(mixer.LoadWave(Mixer::kChannelCount, dir_ / "SOUND/sound01.wav"));
    // Per the checks below, volume is clamped up to -4000 and pan down to 800. The log shows the
    // clamped values.
    mixer.SetWaveVolume(3, -5000);  // clamped
    mixer.SetWavePan(3, 900);       // clamped
    EXPECT_EQ(mixer.WaveVolume(3), -4000);
    EXPECT_EQ(mixer.WavePan(3), 800);
    // Channel 4's load failed, so there is nothing to play.
    EXPECT_FALSE(mixer.PlayWave(4));  // nothing loaded
    EXPECT_TRUE(mixer.PlayWave(3));
    EXPECT_TRUE(mixer.IsWavePlaying(3));

    // Virtual time advances only as frames run. Here a frame is 16 ms, so 6 frames reach 96 ms and
    // 7 reach 112 ms.
    loop.SetFrameTimerEnabled(true);
    loop.RunFrames(6);  // 96 ms: still playing
    EXPECT_TRUE(mixer.IsWavePlaying(3));
    loop.RunFrames(1);  // 112 ms: the 100 ms sound has ended
    EXPECT_FALSE(mixer.IsWavePlaying(3));
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0].first, 3);
    // The finish is stamped at 100 ms, the wave's own length, not at 112 ms, the frame in which it
    // was noticed.
    EXPECT_EQ(finished[0].second, 100u);

    EXPECT_TRUE(mixer.PlayWave(3, true));
    loop.RunFrames(20);
    EXPECT_TRUE(mixer.IsWavePlaying(3));  // a loop goes on
    // Stopping a looping wave still logs "wave finished 3", unlike MIDI, where a stop is not an
    // end.
    mixer.StopAllWaves();
    EXPECT_FALSE(mixer.IsWavePlaying(3));

    const std::vector<std::string> expected = {
        "wave load 3 \"" + (dir_ / "sound/SOUND01.WAV") + "\" ok",
        "wave load 4 \"" + (dir_ / "SOUND/missing.wav") + "\" failed",
        "wave load 5 \"" + (dir_ / "SOUND/broken.wav") + "\" failed",
        "wave volume 3 -4000",
        "wave pan 3 800",
        "wave play 3",
        "wave finished 3",
        "wave play 3 loop",
        "wave stopall",
        "wave finished 3",
    };
    EXPECT_EQ(platform->LogLines("wave"), expected);
}

TEST_F(NullMixerTest, MidiEndsOnlyByItselfAndStaleEndsAreDropped) {
    NullPlatformOptions options;
    // A play of any opened track ends 500 ms after it starts.
    options.midi_track_ms = 500;
    auto platform = CreateNullPlatform(options);
    MidiPlayer& midi = platform->mixer().Midi();
    EventLoop& loop = platform->loop();
    std::vector<std::uint64_t> ends;
    midi.SetEndHandler([&] { ends.push_back(loop.NowMs()); });
    loop.SetFrameTimerEnabled(true);

    EXPECT_FALSE(midi.Play());  // nothing open
    // game02.mid was never written, so the open fails but is still logged.
    EXPECT_FALSE(midi.Open(dir_ / "SOUND/game02.mid"));
    ASSERT_TRUE(midi.Open(dir_ / "SOUND/GAME01.MID"));
    midi.SetVolume(-1200);
    ASSERT_TRUE(midi.Play());
    loop.RunFrames(20);  // 320 ms
    // Time runs 20 frames to 320 ms, then 40 more to 960 ms. The end the first play would have had
    // at 500 ms falls in the stopped time and is never delivered. The new play gets a full 500 ms,
    // ending at 1460.
    midi.Stop();         // a stop is not an end
    loop.RunFrames(40);
    EXPECT_TRUE(ends.empty());
    ASSERT_TRUE(midi.Play());  // at 960 ms, ends at 1460
    loop.RunFrames(40);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0], 1460u);
    EXPECT_FALSE(midi.IsPlaying());

    // A forced end of the separate path.
    MidiPlayer& seq = platform->sequencer();
    std::vector<std::uint64_t> seq_ends;
    seq.SetEndHandler([&] { seq_ends.push_back(loop.NowMs()); });
    ASSERT_TRUE(seq.Open(dir_ / "SOUND/game01.mid"));
    ASSERT_TRUE(seq.Play());
    // Forces the end of the sequencer's track. The handler fires only once a frame has run.
    platform->EndMidiTrack(true);
    loop.RunFrames(1);
    EXPECT_EQ(seq_ends.size(), 1u);

    const std::vector<std::string> midi_log = platform->LogLines("midi");
    const std::vector<std::string> expected = {
        "midi open \"" + (dir_ / "SOUND/game02.mid") + "\" failed",
        "midi open \"" + (dir_ / "SOUND/GAME01.MID") + "\" ok",
        "midi volume -1200",
        "midi play",
        "midi stop",
        "midi play",
        "midi end",
    };
    EXPECT_EQ(midi_log, expected);
    // The sequencer logs under its own "seq" prefix, apart from the mixer's "midi" lines.
    EXPECT_EQ(platform->LogLines("seq").back(), "seq end");
}

// With no audio device, every call fails or does nothing. Even volume and stop calls leave the log
// empty.
TEST_F(NullMixerTest, WithoutAudioDeviceEverythingIsSilentAndUnrecorded) {
    NullPlatformOptions options;
    options.audio_available = false;
    auto platform = CreateNullPlatform(options);
    Mixer& mixer = platform->mixer();
    EXPECT_FALSE(mixer.Available());
    EXPECT_FALSE(mixer.LoadWave(1, dir_ / "SOUND/sound01.wav"));
    EXPECT_FALSE(mixer.PlayWave(1));
    EXPECT_FALSE(mixer.IsWavePlaying(1));
    mixer.SetWaveVolume(1, -100);
    mixer.StopAllWaves();
    EXPECT_FALSE(mixer.Midi().Available());
    EXPECT_FALSE(mixer.Midi().Open(dir_ / "SOUND/game01.mid"));
    EXPECT_FALSE(mixer.Midi().Play());
    EXPECT_FALSE(platform->sequencer().Available());
    EXPECT_TRUE(platform->Log().empty());
}

TEST(NullPlatformTest, MessageBoxesAreRecordedAndAnsweredFromTheList) {
    NullPlatformOptions options;
    // Answers are handed out in order, one per box.
    options.box_answers = {MessageBoxAnswer::kNo, MessageBoxAnswer::kYes};
    auto platform = CreateNullPlatform(options);
    // The log escapes the newline and quotes of the text as \n and \".
    EXPECT_EQ(
        platform->ShowMessageBox("KORVANE 3", "line one\nline \"two\"", MessageBoxButtons::kYesNo),
        MessageBoxAnswer::kNo);
    // An OK box is answered OK whatever the list says (the list still advances).
    EXPECT_EQ(platform->ShowMessageBox("T", "x", MessageBoxButtons::kOk), MessageBoxAnswer::kOk);
    // With the two listed answers used up, this third box is answered yes.
    EXPECT_EQ(platform->ShowMessageBox("T", "y", MessageBoxButtons::kYesNo),
              MessageBoxAnswer::kYes);
    EXPECT_EQ(platform->LogLines("box"),
              (std::vector<std::string>{
                  "box yesno \"KORVANE 3\" \"line one\\nline \\\"two\\\"\" -> no",
                  "box ok \"T\" \"x\" -> ok",
                  "box yesno \"T\" \"y\" -> yes",
              }));
}

TEST(NullPlatformTest, ProgramStartsAndAddressesAreRecordedNotRun) {
    auto platform = CreateNullPlatform();
    // The argument with a space and the one with a pipe are each logged as one quoted word, and
    // nothing is run.
    EXPECT_TRUE(platform->StartProgram("/opt/k3/k3", {"a b", "x|y"}));
    EXPECT_TRUE(platform->OpenUrl("https://example.org/"));
    EXPECT_EQ(platform->LogLines("start"),
              std::vector<std::string>{"start \"/opt/k3/k3\" \"a b\" \"x|y\""});
    EXPECT_EQ(platform->LogLines("url"), std::vector<std::string>{"url \"https://example.org/\""});
}

TEST(NullPlatformTest, KeepsThePresentedFrameAndDumpsIt) {
    ScratchDir dir;
    NullPlatformOptions options;
    options.desktop = DesktopInfo{1024, 768, 16};
    auto platform = CreateNullPlatform(options);
    Display& display = platform->display();
    EXPECT_EQ(display.Desktop().height, 768);
    Surface frame(800, 600);
    frame.FillRect(Rect{10, 20, 5, 5}, kWhite);
    // Presenting before Open is ignored and not counted. DumpFrame then fails because there is no
    // kept frame.
    display.Present(frame);  // not open yet: ignored
    EXPECT_EQ(platform->PresentCount(), 0u);
    std::string error;
    EXPECT_FALSE(platform->DumpFrame(dir / "none.png", &error));

    DisplayOptions open;
    open.title = "Korvane 3";
    ASSERT_TRUE(display.Open(open));
    display.ShowSystemPointer(false);
    display.Present(frame);
    EXPECT_EQ(platform->PresentCount(), 1u);
    // (12, 22) lies inside the 5 by 5 white square at (10, 20).
    EXPECT_EQ(platform->LastFrame().GetPixel(12, 22), kWhite);
    ASSERT_TRUE(platform->DumpFrame(dir / "frame.png", &error)) << error;
    EXPECT_TRUE(std::filesystem::file_size(dir / "frame.png") > 0);
    // The open is logged with the frame size 800 600, not the 1024 by 768 desktop given above.
    EXPECT_EQ(platform->LogLines("display"),
              std::vector<std::string>{"display open 800 600 window \"Korvane 3\""});
    EXPECT_EQ(display.Title(), "Korvane 3");
    display.SetTitle("Korvane 3 Bonus Game");
    EXPECT_EQ(display.Title(), "Korvane 3 Bonus Game");
    // Hiding the system pointer is logged under "pointer" as "hide".
    EXPECT_EQ(platform->LogLines("pointer"), std::vector<std::string>{"pointer hide"});
}

TEST(NullPlatformTest, LocalTimeFollowsTheVirtualClock) {
    NullPlatformOptions options;
    // The fields run year, month, day, hour, minute, second, millisecond, weekday, so the clock
    // starts at 23:59:59.000 on weekday 2.
    options.start_time = LocalDateTime{2024, 12, 31, 23, 59, 59, 0, 2};
    auto platform = CreateNullPlatform(options);
    platform->loop().SetFrameInterval(500);
    platform->loop().SetFrameTimerEnabled(true);
    // Three 500 ms frames add 1500 ms, giving 00:00:00.500 on the next day. This crosses a day,
    // month and year, and the weekday goes from 2 to 3.
    platform->loop().RunFrames(3);  // 1.5 s later
    const LocalDateTime t = platform->LocalNow();
    EXPECT_EQ(t.year, 2025);
    EXPECT_EQ(t.month, 1);
    EXPECT_EQ(t.day, 1);
    EXPECT_EQ(t.second, 0);
    EXPECT_EQ(t.millisecond, 500);
    EXPECT_EQ(t.weekday, 3);  // a Wednesday
}

}  // namespace
}  // namespace k3::platform
