// Music: the choice of the track file, starting and stopping on both paths, the end
// of a track and what the frame tick makes of it, the music keys.
#include <filesystem>
#include <string>
#include <vector>

#include "game/sound/tests/test_support.h"

namespace k3::sound::testing {
namespace {

using Lines = std::vector<std::string>;

using MusicTest = SoundTest;

// Only design 9 together with tile set 14 gives the xmas file; track 0 opens the file of track 1,
// and track 10 keeps its two digits.
TEST_F(MusicTest, ChristmasTracksNeedBothTheChristmasBoardAndTileSet) {
    const struct {
        int design;
        int tiles;
        int track;
        const char* file;
    } cases[] = {
        {9, 14, 3, "xmas03.mid"},  {9, 1, 3, "game03.mid"},   {1, 14, 3, "game03.mid"},
        {9, 14, 10, "xmas10.mid"}, {10, 15, 7, "game07.mid"}, {9, 14, 0, "xmas01.mid"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        settings.BoardDesign = c.design;
        settings.TileSetNo = c.tiles;
        settings.Track = c.track;
        Start();
        sound().StartOrStopMusic(true);
        // Starting always stops the mixer's MIDI channel first, even when nothing is playing.
        EXPECT_EQ(MusicLines(), (Lines{"midi stop", OpenLine("midi", c.file), "midi play"}));
    }
}

// The mixer path is stopped ("midi stop") while the sequencer is closed ("seq close"); with the
// music option off neither path logs anything, not even a stop.
TEST_F(MusicTest, StartAndStopOnEachPath) {
    const struct {
        bool throughMixer;
        bool musicOn;
        bool start;
        Lines lines;
    } cases[] = {
        {true, true, true, {"midi stop", OpenLine("midi", "game04.mid"), "midi play"}},
        {true, true, false, {"midi stop"}},
        {false, true, true, {"seq close", OpenLine("seq", "game04.mid"), "seq play"}},
        {false, true, false, {"seq close"}},
        {true, false, true, {}},
        {false, false, true, {}},
    };
    settings.Track = 4;
    for (const auto& c : cases) {
        SCOPED_TRACE("mixer " + std::to_string(c.throughMixer) + " music " +
                     std::to_string(c.musicOn) + " start " + std::to_string(c.start));
        settings.MidiThroughMixer = c.throughMixer;
        settings.MusicOn = c.musicOn;
        Start();
        sound().StartOrStopMusic(c.start);
        EXPECT_EQ(MusicLines(), c.lines);
    }
}

// With variation off track 5 is opened again, and with it on the track advances to 6. The wait
// sign shows only when the mixer path loads a different track; the sequencer path and the repeat
// of the same file show none.
TEST_F(MusicTest, NaturalEndRepeatsOrAdvancesAndOnlyTheMixerPathShowsTheWaitSign) {
    const struct {
        bool throughMixer;
        int variation;
        const char* nextFile;
        int nextTrack;
        Lines hostEvents;
    } cases[] = {
        {true, kVariationOff, "game05.mid", 5, {}},
        {true, kVariationOn, "game06.mid", 6, {"wait show (silent)", "wait hide stones (playing)"}},
        {false, kVariationOff, "game05.mid", 5, {}},
        {false, kVariationOn, "game06.mid", 6, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("mixer " + std::to_string(c.throughMixer) + " variation " +
                     std::to_string(c.variation));
        settings.MidiThroughMixer = c.throughMixer;
        settings.MusicVariation = c.variation;
        settings.Track = 5;
        Start();
        StartGameMusic();
        // The argument matches the path in use: true for the sequencer, false for the mixer.
        null().EndMidiTrack(!c.throughMixer);
        RunFrames(1);
        const std::string path = c.throughMixer ? "midi" : "seq";
        const std::string stop = c.throughMixer ? "midi stop" : "seq close";
        EXPECT_EQ(MusicLines(),
                  (Lines{path + " end", stop, OpenLine(path, c.nextFile), path + " play"}));
        EXPECT_EQ(settings.Track, c.nextTrack);
        EXPECT_EQ(host.events, c.hostEvents);
        // The end has been taken by the frame tick and is no longer pending.
        EXPECT_EQ(sound().PendingTrackEnd(), TTrackEnd::kNone);
    }
}

// Track 10 wraps round to track 1. The "indicator track" announcement comes only when the
// indicator does not already show the variation; the wait sign shows in both cases, because the
// mixer loads a new track.
TEST_F(MusicTest, NextTrackKeyAfterTrackTenPlaysTrackOneAndShowsTheTrack) {
    const struct {
        bool indicatorShowsVariation;
        Lines hostEvents;
    } cases[] = {
        {false, {"indicator track", "wait show (playing)", "wait hide stones (playing)"}},
        {true, {"wait show (playing)", "wait hide stones (playing)"}},
    };
    for (const auto& c : cases) {
        settings.Track = 10;
        settings.MusicVariation = kVariationOff;
        host.indicatorShowsVariation = c.indicatorShowsVariation;
        Start();
        StartGameMusic();
        sound().RequestNextTrack();
        RunFrames(1);
        EXPECT_EQ(settings.Track, 1);
        EXPECT_EQ(MusicLines(), (Lines{"midi stop", OpenLine("midi", "game01.mid"), "midi play"}));
        EXPECT_EQ(host.events, c.hostEvents);
    }
}

// While play is halted the request stays pending as kAsked and track 1 keeps playing; the first
// frame after play runs again moves on to track 2.
TEST_F(MusicTest, TheNextTrackKeyWaitsForPlayToRun) {
    Start();
    StartGameMusic();
    host.halted = true;
    sound().RequestNextTrack();
    RunFrames(2);
    EXPECT_EQ(sound().PendingTrackEnd(), TTrackEnd::kAsked);
    EXPECT_EQ(settings.Track, 1);
    host.halted = false;
    RunFrames(1);
    EXPECT_EQ(sound().PendingTrackEnd(), TTrackEnd::kNone);
    EXPECT_EQ(settings.Track, 2);
}

// Each of the three conditions on its own holds the end back for five frames: only the "midi end"
// line is logged, and the track number stays at 2.
TEST_F(MusicTest, TrackEndWaitsWhilePlayIsHaltedOrTheBoardIsBusy) {
    const struct {
        bool halted;
        bool animation;
        bool labels;
    } cases[] = {{true, false, false}, {false, true, false}, {false, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE("halted " + std::to_string(c.halted) + " animation " +
                     std::to_string(c.animation) + " labels " + std::to_string(c.labels));
        settings.Track = 2;
        host.halted = c.halted;
        host.animation = c.animation;
        host.labels = c.labels;
        Start();
        StartGameMusic();
        null().EndMidiTrack();
        RunFrames(5);
        EXPECT_EQ(MusicLines(), Lines{"midi end"});
        EXPECT_EQ(sound().PendingTrackEnd(), TTrackEnd::kFinished);
        EXPECT_EQ(settings.Track, 2);

        host.halted = host.animation = host.labels = false;
        // One frame after all three conditions clear, the pending end advances the track from 2 to
        // 3 and starts it.
        RunFrames(1);
        EXPECT_EQ(settings.Track, 3);
        EXPECT_TRUE(m1().IsPlaying());
        EXPECT_EQ(sound().PendingTrackEnd(), TTrackEnd::kNone);
    }
}

// The clock pauses only for a natural end in CONSTRUCT or CLEAR, or in LIMIT mode. A clock that
// was running is switched off and then on again; one that was stopped is only switched off. An end
// the player asked for leaves the clock alone.
TEST_F(MusicTest, LevelClockPausesForANaturalEndInTimedPlay) {
    const struct {
        int variant;
        int playMode;
        bool asked;
        bool running;
        Lines events;
    } cases[] = {
        {kVariantConstruct, 1, false, true, {"clock off", "clock on"}},
        {kVariantClear, 1, false, true, {"clock off", "clock on"}},
        {2, kPlayModeLimit, false, true, {"clock off", "clock on"}},
        {2, 1, false, true, {}},
        {4, 1, false, true, {}},
        {kVariantConstruct, 1, false, false, {"clock off"}},
        // Asked for: a running clock is left running (not restarted).
        {kVariantConstruct, 1, true, true, {}},
    };
    settings.MidiThroughMixer = 0;  // no wait sign in the events
    // The indicator already shows the variation, so no "indicator track" event comes among the
    // clock events.
    host.indicatorShowsVariation = true;
    for (const auto& c : cases) {
        SCOPED_TRACE("variant " + std::to_string(c.variant) + " mode " +
                     std::to_string(c.playMode) + " asked " + std::to_string(c.asked) +
                     " running " + std::to_string(c.running));
        host.variant = c.variant;
        host.playMode = c.playMode;
        Start();
        StartGameMusic();
        host.clockRunning = c.running;
        if (c.asked) {
            sound().RequestNextTrack();
        } else {
            null().EndMidiTrack(true);
        }
        RunFrames(1);
        EXPECT_EQ(host.events, c.events);
        // Either way the clock finishes in the state it started in.
        EXPECT_EQ(host.clockRunning, c.running);
        // In every case, the asked one included, the music plays again on the sequencer.
        EXPECT_TRUE(null().sequencer().IsPlaying());
    }
}

// A player that reports every stop as the end of its track: the program's own stops
// must still never count as an end.
TEST(SoundProgramStops, NeverCountAsATrackEnd) {
    // Both paths are checked with fakes that report every stop as the end of the track.
    for (bool throughMixer : {true, false}) {
        SCOPED_TRACE(throughMixer ? "mixer" : "sequencer");
        std::vector<std::string> calls;
        FakeMixer mixer(true, calls, true);
        FakeMidi sequencer("seq", true, calls, true);
        records::TSettings settings;
        settings.MidiThroughMixer = throughMixer;
        FakeGame host;
        TSoundSystem sound(mixer, sequencer, settings, "/sound/");
        ASSERT_TRUE(sound.SetUpSound().errors.empty());
        FakeMidi& active = throughMixer ? mixer.fakeMidi() : sequencer;

        sound.StartOrStopMusic(true);
        // Starting again stops the playing track first; that stop must not set a pending end.
        sound.StartOrStopMusic(true);  // stops the playing track, starts it again
        EXPECT_EQ(sound.PendingTrackEnd(), TTrackEnd::kNone);
        settings.MusicOn = 0;
        sound.LeaveOptions(true);  // stops the music of the game
        EXPECT_FALSE(active.IsPlaying());
        EXPECT_EQ(sound.PendingTrackEnd(), TTrackEnd::kNone);

        settings.MusicOn = 1;
        sound.StartOrStopMusic(true);
        // Switching to the other path closes the one that plays; switching back closes it too, and
        // neither close counts as an end.
        host.ChooseMusicPath(sound, settings, !throughMixer);  // closes the playing path
        EXPECT_EQ(sound.PendingTrackEnd(), TTrackEnd::kNone);
        host.ChooseMusicPath(sound, settings, throughMixer);
        EXPECT_EQ(sound.PendingTrackEnd(), TTrackEnd::kNone);

        // The end of a track that played out does count.
        sound.StartOrStopMusic(true);
        // Only the fake's own end of the track sets kFinished.
        active.FinishTrack();
        EXPECT_EQ(sound.PendingTrackEnd(), TTrackEnd::kFinished);
    }
}

// A track that ended while the pause menu was open, followed by a return to the main
// menu and a new game: the new game's track is not skipped at once.
TEST_F(MusicTest, AnEndPendingWhenTheMusicStopsIsForgotten) {
    // Variation is on, so a pending end that survived would advance the track from 3 to 4.
    settings.MusicVariation = kVariationOn;
    settings.Track = 3;
    Start();
    StartGameMusic();
    host.halted = true;
    null().EndMidiTrack();
    RunFrames(2);
    ASSERT_EQ(sound().PendingTrackEnd(), TTrackEnd::kFinished);
    // Stopping the music clears the end that the halt kept pending.
    sound().StartOrStopMusic(false);  // back to the main menu
    sound().StartOrStopMusic(true);   // a new game
    null().ClearLog();
    host.halted = false;
    RunFrames(3);
    // Three running frames bring no music lines, no change of track and no host events, so the
    // forgotten end left nothing to act on.
    EXPECT_EQ(MusicLines(), Lines{});
    EXPECT_EQ(settings.Track, 3);
    EXPECT_EQ(host.events, Lines{});
}

TEST_F(MusicTest, ANaturalEndDoesNotSwallowAWaitingNextTrackRequest) {
    settings.MusicVariation = kVariationOff;
    settings.Track = 3;
    Start();
    StartGameMusic();
    host.animation = true;
    sound().RequestNextTrack();
    null().EndMidiTrack();
    RunFrames(1);
    EXPECT_EQ(sound().PendingTrackEnd(), TTrackEnd::kAsked);
    host.animation = false;
    RunFrames(1);
    EXPECT_EQ(settings.Track, 4);
    EXPECT_TRUE(m1().IsPlaying());
}

TEST_F(MusicTest, AfterAFailedStartThroughTheMixerTrackChangesWaitForAGoodStart) {
    // Without game02.mid the first natural end, with variation on, advances to track 2, and the
    // mixer cannot start it.
    std::filesystem::remove(soundDir() / "game02.mid");
    settings.MusicVariation = kVariationOn;
    Start();
    StartGameMusic();
    null().EndMidiTrack();
    RunFrames(1);
    EXPECT_EQ(settings.Track, 2);
    EXPECT_FALSE(sound().MixerMusicReady());
    EXPECT_FALSE(m1().IsPlaying());

    null().ClearLog();
    host.events.clear();
    sound().RequestNextTrack();
    RunFrames(1);
    // While the mixer's last start has failed, the asked next track only moves the number from 2
    // to 3 and announces it: no music lines and no wait sign.
    EXPECT_EQ(settings.Track, 3);
    EXPECT_EQ(MusicLines(), Lines{});
    EXPECT_EQ(host.events, Lines{"indicator track"});

    // Starting the music afresh clears the failed state and plays track 3 through the mixer.
    sound().StartOrStopMusic(true);  // the next game
    EXPECT_TRUE(sound().MixerMusicReady());
    EXPECT_TRUE(m1().IsPlaying());
}

// Without game04.mid on the sequencer path, SetUpSound still succeeds with game01, and only the
// start of track 4 queues an error.
TEST_F(MusicTest, ATrackThatCannotStartOnTheSequencerIsQueuedForTheErrorHandler) {
    std::filesystem::remove(soundDir() / "game04.mid");
    settings.MidiThroughMixer = 0;
    settings.Track = 4;
    Start();
    EXPECT_TRUE(sound().TakeErrors().empty());
    sound().StartOrStopMusic(true);
    const std::vector<TSoundError> errors = sound().TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    // The error names the sequencer as "mp" and carries the full path of the missing file.
    EXPECT_EQ(errors[0].Channel, "mp");
    EXPECT_EQ(errors[0].Path, SoundFile("game04.mid"));
    EXPECT_FALSE(null().sequencer().IsPlaying());
    EXPECT_TRUE(sound().TakeErrors().empty());  // taken once
}

}  // namespace
}  // namespace k3::sound::testing
