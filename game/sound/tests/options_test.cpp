// Leaving the options screen: the menu sound and the music follow the options, and a
// changed music path moves the music behind the wait sign.
#include <string>
#include <vector>

#include "game/sound/tests/test_support.h"

namespace k3::sound::testing {
namespace {

using Lines = std::vector<std::string>;

TEST_F(SoundTest, LeavingTheOptionsAppliesSoundAndMusicOptions) {
    const struct {
        const char* name;
        bool soundOn;
        bool musicOn;
        bool throughMixer;
        bool game;
        bool playingBefore;
        bool menuLoopAfter;
        Lines lines;
    } cases[] = {
        {"sound off stops the menu sound", false, true, true, true, true, false, {}},
        {"sound on keeps it", true, true, true, true, true, true, {}},
        {"music off stops m1", true, false, true, true, true, true, {"midi stop"}},
        {"music off, m1 silent", true, false, true, true, false, true, {}},
        {"music on starts m1",
         true,
         true,
         true,
         true,
         false,
         true,
         {"midi stop", OpenLine("midi", "game03.mid"), "midi play"}},
        {"music on restarts the sequencer",
         true,
         true,
         false,
         true,
         true,
         true,
         {"seq close", OpenLine("seq", "game03.mid"), "seq play"}},
        {"music off closes the sequencer", true, false, false, true, true, true, {"seq close"}},
        {"no game: no music", true, true, true, false, false, true, {}},
        {"no game, sound off", false, false, true, false, false, false, {}},
    };
    settings.Track = 3;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        settings.SoundOn = 1;
        settings.MusicOn = 1;
        settings.MidiThroughMixer = c.throughMixer;
        host.gameInProgress = c.game;
        Start();
        sound().PlaySoundCue(Cue::MenuLoop);
        if (c.playingBefore) sound().StartOrStopMusic(true);
        null().ClearLog();

        settings.SoundOn = c.soundOn;
        settings.MusicOn = c.musicOn;
        sound().LeaveOptions(host.gameInProgress);
        EXPECT_EQ(MusicLines(), c.lines);
        EXPECT_EQ(mixer().IsWavePlaying(15), c.menuLoopAfter);
    }
}

TEST_F(SoundTest, ChangingTheMusicPathMovesTheMusicBehindTheWaitSign) {
    const struct {
        const char* name;
        bool toMixer;
        bool game;
        bool sequencer;
        Lines lines;
        Lines events;
    } cases[] = {
        {"to the sequencer in a game",
         false,
         true,
         true,
         {"midi close", OpenLine("seq", "game01.mid")},
         {"wait show (playing)", "wait hide (silent)"}},
        {"to the sequencer, none present",
         false,
         true,
         false,
         {"midi close"},
         {"wait show (playing)", "wait hide (silent)"}},
        {"to the mixer in a game",
         true,
         true,
         true,
         {"seq close", OpenLine("midi", "game01.mid"), "midi volume -200", "midi stop",
          OpenLine("midi", "game03.mid"), "midi play"},
         {"wait show (silent)", "wait hide (playing)"}},
        {"to the mixer in the menus",
         true,
         false,
         true,
         {"seq close", OpenLine("midi", "game01.mid"), "midi volume -200"},
         {"wait show (silent)", "wait hide (silent)"}},
    };
    settings.Track = 3;
    settings.MusicVolume = 380;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        settings.MidiThroughMixer = !c.toMixer;
        host.gameInProgress = c.game;
        platform::NullPlatformOptions options;
        options.sequencer_available = c.sequencer;
        Start(options);
        StartGameMusic();

        host.ChooseMusicPath(sound(), settings, c.toMixer);
        EXPECT_EQ(settings.MidiThroughMixer, c.toMixer ? 1 : 0);
        EXPECT_EQ(MusicLines(), c.lines);
        EXPECT_EQ(host.events, c.events);

        // Once the panel is out the music plays on the new path (in a game).
        sound().LeaveOptions(host.gameInProgress);
        EXPECT_EQ(m1().IsPlaying(), c.game && c.toMixer);
        EXPECT_EQ(null().sequencer().IsPlaying(), c.game && !c.toMixer && c.sequencer);
    }
}

TEST_F(SoundTest, AnUnchangedMusicPathChangesNothing) {
    Start();
    StartGameMusic();
    host.ChooseMusicPath(sound(), settings, true);
    EXPECT_EQ(MusicLines(), Lines{});
    EXPECT_EQ(host.events, Lines{});
    EXPECT_TRUE(m1().IsPlaying());
}

}  // namespace
}  // namespace k3::sound::testing
