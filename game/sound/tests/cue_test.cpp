// Sound cues: the channel of each cue, its panning, the voices it stops, the options
// that silence it, and voice lines that never overlap.
#include <string>
#include <vector>

#include "game/sound/tests/test_support.h"

namespace k3::sound::testing {
namespace {

using Lines = std::vector<std::string>;

// The four voice channels, 18 to 21, stopped in ascending order; an announcing cue logs these
// before its own pan and play lines.
const Lines kVoiceStops = {"wave stop 18", "wave stop 19", "wave stop 20", "wave stop 21"};

// One row of the cue table: the mixer channel the cue plays on, whether a pan line is logged
// first, whether the speaking voice lines are cut first, and whether it plays as a loop.
struct CueCase {
    Cue cue;
    int channel;
    bool pan;
    bool stopsVoices;
    bool loops;
};

// The cue table: effects 1..18 on mixer channels 0..17, voice lines on 18..21.
const CueCase kCueCases[] = {
    {Cue::StoneLanded, 0, true, false, false},    {Cue::Star, 1, true, false, false},    {Cue::Crossing, 2, false, false, false},
    {Cue::StoneTimedOut, 3, false, false, false},   {Cue::Click, 4, true, false, false},    {Cue::Choice, 5, true, false, false},
    {Cue::GameOver, 6, false, true, false},    {Cue::Refused, 7, true, false, false},    {Cue::GiveBack, 8, false, false, false},
    {Cue::NewHighscore, 9, false, false, false},  {Cue::NameKey, 10, false, false, false}, {Cue::LevelEnd, 11, false, true, false},
    {Cue::TimeOutPenalty, 12, false, true, false},  {Cue::LowCredits, 13, false, true, false},  {Cue::TimeRunningOut, 14, false, true, false},
    {Cue::MenuLoop, 15, false, false, true},  {Cue::PanelArrived, 16, false, false, false}, {Cue::PanelLeaves, 17, false, false, false},
    {Cue::VoiceExplainError, 18, false, false, false}, {Cue::VoiceStarMisplaced, 19, false, false, false}, {Cue::VoiceGiveBack, 20, false, false, false},
    {Cue::VoiceWrongField, 21, false, false, false},
};

// With the pointer at x = 100 every panned cue logs -600: the pan cases below give 2 * x - 800, so
// 2 * 100 - 800 = -600.
TEST_F(SoundTest, EachCuePlaysItsChannelWithPanAndVoiceStopsAsTabled) {
    Start();
    std::vector<int> observed;
    sound().SetCueObserver([&](int cue) { observed.push_back(cue); });
    sound().SetMouseX(100);
    for (const CueCase& c : kCueCases) {
        SCOPED_TRACE("cue " + std::to_string(CueNumber(c.cue)));
        // Both the log and the observed cues are cleared for each row, so each expectation sees
        // only the lines of this one cue.
        null().ClearLog();
        observed.clear();
        sound().PlaySoundCue(c.cue);
        Lines expected;
        // The expected order is the voice stops first, then the pan, then the play line.
        if (c.stopsVoices) expected = kVoiceStops;
        if (c.pan) expected.push_back("wave pan " + std::to_string(c.channel) + " -600");
        expected.push_back("wave play " + std::to_string(c.channel) + (c.loops ? " loop" : ""));
        EXPECT_EQ(null().LogLines("wave"), expected);
        EXPECT_EQ(observed, std::vector<int>{CueNumber(c.cue)});
        sound().StopAllSounds();  // the next voice line must not find this one speaking
    }
}

// Cue::Refused is panned on channel 7; the pan is 2 * x - 800, so x = 0 gives -800, the centre 400
// gives 0, 799 gives 798, and 800 gives 800.
TEST_F(SoundTest, PanFollowsTheLastMousePosition) {
    Start();
    const struct {
        int x;
        int pan;
    } cases[] = {{0, -800}, {400, 0}, {799, 798}, {800, 800}};
    for (const auto& c : cases) {
        null().ClearLog();
        sound().SetMouseX(c.x);
        sound().PlaySoundCue(Cue::Refused);
        EXPECT_EQ(null().LogLines("wave pan"), Lines{"wave pan 7 " + std::to_string(c.pan)})
            << "x " << c.x;
    }
}

// The numbers fall outside both ranges of the cue table: below 1, between the effects and the
// voice lines (19, 29), and past the last voice line (34, 1000).
TEST_F(SoundTest, NumbersWithoutACuePlayNothing) {
    Start();
    // Numbers from outside the game's own names (the rules hand on plain numbers).
    for (int cue : {-1, 0, 19, 29, 34, 1000}) sound().PlaySoundCue(static_cast<Cue>(cue));
    // An empty log means no voice stop, no pan and no play for any of these numbers.
    EXPECT_TRUE(null().Log().empty());
}

TEST_F(SoundTest, MenuMovementCuesSoundOnlyWithMenuAnimation) {
    const struct {
        bool slidePanels;
        Cue cue;
        bool plays;
    } cases[] = {{true, Cue::PanelArrived, true},
                 {true, Cue::PanelLeaves, true},
                 {false, Cue::PanelArrived, false},
                 {false, Cue::PanelLeaves, false}};
    Start();
    for (const auto& c : cases) {
        SCOPED_TRACE("cue " + std::to_string(CueNumber(c.cue)) + " slide " + std::to_string(c.slidePanels));
        // The setting is changed between plays without another Start, because the sound reads
        // SlidePanels each time a cue plays.
        settings.SlidePanels = c.slidePanels;
        null().ClearLog();
        sound().PlaySoundCue(c.cue);
        EXPECT_EQ(null().LogLines("wave play").size(), c.plays ? 1u : 0u);
    }
}

// Crossing is an effect on channel 2 and VoiceStarMisplaced a voice line on channel 19, so each
// option is seen to silence only its own kind.
TEST_F(SoundTest, SoundOptionSilencesEffectsAndVoiceOptionSilencesVoiceLines) {
    const struct {
        bool soundOn;
        bool voiceOn;
        bool effectPlays;
        bool voicePlays;
    } cases[] = {{true, true, true, true},
                 {false, true, false, true},
                 {true, false, true, false},
                 {false, false, false, false}};
    Start();
    for (const auto& c : cases) {
        SCOPED_TRACE("sound " + std::to_string(c.soundOn) + " voice " + std::to_string(c.voiceOn));
        settings.SoundOn = c.soundOn;
        settings.VoiceOn = c.voiceOn;
        null().ClearLog();
        sound().PlaySoundCue(Cue::Crossing);
        sound().PlaySoundCue(Cue::VoiceStarMisplaced);
        EXPECT_EQ(mixer().IsWavePlaying(2), c.effectPlays);
        EXPECT_EQ(mixer().IsWavePlaying(19), c.voicePlays);
        // Stopping everything keeps the next pass's voice line from being dropped because this
        // pass's line still speaks.
        sound().StopAllSounds();
    }
}

TEST_F(SoundTest, AVoiceLineWhileAnotherSpeaksIsDroppedNotQueued) {
    Start();
    sound().PlaySoundCue(Cue::VoiceExplainError);
    sound().PlaySoundCue(Cue::VoiceWrongField);
    sound().PlaySoundCue(Cue::VoiceStarMisplaced);
    sound().PlaySoundCue(Cue::VoiceExplainError);  // not even the same line restarts
    EXPECT_EQ(null().LogLines("wave play"), Lines{"wave play 18"});

    // The first line ends after kVoiceMs; the dropped ones never follow by themselves.
    RunFrames(kVoiceMs / 16 + 10);
    // Still only the first line has played after enough frames to outlast it, with ten to spare:
    // the dropped lines were never queued.
    EXPECT_EQ(null().LogLines("wave play"), Lines{"wave play 18"});
    EXPECT_FALSE(mixer().IsWavePlaying(18));

    // Once channel 18 has fallen silent, a new voice line plays at once.
    sound().PlaySoundCue(Cue::VoiceWrongField);
    EXPECT_TRUE(mixer().IsWavePlaying(21));
}

TEST_F(SoundTest, AnnouncingCuesCutTheSpeakingVoiceLine) {
    Start();
    // These are the five cues the table marks as cutting the voices.
    for (Cue cue : {Cue::GameOver, Cue::LevelEnd, Cue::TimeOutPenalty, Cue::LowCredits,
                    Cue::TimeRunningOut}) {
        sound().PlaySoundCue(Cue::VoiceGiveBack);
        ASSERT_TRUE(mixer().IsWavePlaying(20));
        sound().PlaySoundCue(cue);
        EXPECT_FALSE(mixer().IsWavePlaying(20)) << "cue " << CueNumber(cue);
    }
    // An ordinary effect leaves the voice speaking.
    sound().PlaySoundCue(Cue::VoiceGiveBack);
    sound().PlaySoundCue(Cue::Crossing);
    EXPECT_TRUE(mixer().IsWavePlaying(20));
}

TEST_F(SoundTest, StopAllSoundsStopsEffectsVoicesAndMenuLoopButNotTheMusic) {
    Start();
    sound().StartOrStopMusic(true);
    sound().PlaySoundCue(Cue::MenuLoop);
    sound().PlaySoundCue(Cue::Crossing);
    sound().PlaySoundCue(Cue::VoiceExplainError);
    sound().StopAllSounds();
    // ChannelsInLoadOrder takes in channel 15 of the looping menu sound as well as the effect and
    // voice channels.
    for (const TCueChannel& c : ChannelsInLoadOrder()) {
        EXPECT_FALSE(mixer().IsWavePlaying(c.channel)) << c.name;
    }
    // With the fixture's settings the music runs through the mixer's own MIDI channel, which
    // StopAllSounds leaves alone.
    EXPECT_TRUE(m1().IsPlaying());
}

TEST_F(SoundTest, MenuLoopRepeatsUntilStopped) {
    Start();
    sound().PlaySoundCue(Cue::MenuLoop);
    // Three effect lengths' worth of frames pass, so a cue that did not loop would have ended by
    // now.
    RunFrames(3 * kEffectMs / 16);
    EXPECT_TRUE(mixer().IsWavePlaying(15));
    sound().StopMenuLoop();
    EXPECT_FALSE(mixer().IsWavePlaying(15));
}

}  // namespace
}  // namespace k3::sound::testing
