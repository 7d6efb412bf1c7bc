// Volumes: a changed effect volume on every channel with a sample, the music volume on
// the mixer's MIDI channel. The keys' steps within 0..400 belong to the settings' owner.
#include <string>
#include <vector>

#include "game/sound/tests/test_support.h"

namespace k3::sound::testing {
namespace {

TEST_F(SoundTest, AChangedEffectVolumeSetsEveryChannelAndPlaysASample) {
    const struct {
        int volume;
        int mixerVolume;
    } cases[] = {{400, 0}, {380, -200}, {0, -4000}, {20, -3800}};
    Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.volume);
        settings.EffectVolume = c.volume;
        null().ClearLog();
        sound().EffectVolumeChanged();
        for (const TCueChannel& ch : ChannelsInLoadOrder()) {
            EXPECT_EQ(mixer().WaveVolume(ch.channel), c.mixerVolume) << ch.name;
        }
        // The change is heard: cue 5 as a sample, after the new volume is set.
        const std::vector<std::string> log = null().LogLines();
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.back(), "wave play 4");
    }
}

TEST_F(SoundTest, MusicVolumeKeysActOnlyWhileTheMixerPlaysMusic) {
    const struct {
        bool throughMixer;
        bool playing;
        bool keysAct;
    } cases[] = {{true, true, true}, {true, false, false}, {false, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("mixer " + std::to_string(c.throughMixer) + " playing " +
                     std::to_string(c.playing));
        settings.MidiThroughMixer = c.throughMixer;
        Start();
        if (c.playing) StartGameMusic();
        EXPECT_EQ(sound().MixerMusicPlaying(), c.keysAct);
    }
}

TEST_F(SoundTest, MusicVolumeIsAppliedWhenAGameOrLevelBegins) {
    settings.MusicVolume = 200;
    Start();
    sound().ApplyMusicVolume();
    EXPECT_EQ(null().LogLines("midi volume"), std::vector<std::string>{"midi volume -2000"});
}

}  // namespace
}  // namespace k3::sound::testing
