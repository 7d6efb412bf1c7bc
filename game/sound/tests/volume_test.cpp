// Volume keys: the effect volume on every channel, the music volume on the mixer's
// MIDI channel only while it plays.
#include <string>
#include <vector>

#include "game/sound/tests/test_support.h"

namespace k3::sound::testing {
namespace {

TEST_F(SoundTest, EffectVolumeKeysStayWithinRangeAndSetEveryChannel) {
    const struct {
        int before;
        bool raise;
        int after;
        int mixerVolume;
    } cases[] = {
        {400, true, 400, 0},  {400, false, 380, -200}, {20, false, 0, -4000},
        {0, false, 0, -4000}, {0, true, 20, -3800},    {390, true, 400, 0},
    };
    Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.before) + (c.raise ? " up" : " down"));
        settings.EffectVolume = c.before;
        null().ClearLog();
        const int shown = c.raise ? sound().RaiseEffectVolume() : sound().LowerEffectVolume();
        EXPECT_EQ(shown, c.after);
        EXPECT_EQ(settings.EffectVolume, c.after);
        for (const TCueChannel& ch : ChannelsInLoadOrder()) {
            EXPECT_EQ(mixer().WaveVolume(ch.channel), c.mixerVolume) << ch.name;
        }
        // The change is heard: cue 5 as a sample, after the new volume is set.
        const std::vector<std::string> log = null().LogLines();
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.back(), "wave play 4");
    }
}

TEST_F(SoundTest, EffectVolumeKeysWorkWhilePlayIsHalted) {
    host.halted = true;
    Start();
    EXPECT_EQ(sound().LowerEffectVolume(), 380);
}

TEST_F(SoundTest, MusicVolumeKeysActOnlyWhileTheMixerPlaysMusic) {
    const struct {
        bool throughMixer;
        bool playing;
        int before;
        bool raise;
        std::optional<int> shown;
        std::vector<std::string> lines;
    } cases[] = {
        {true, true, 400, false, 380, {"midi volume -200"}},
        {true, true, 20, false, 0, {"midi volume -4000"}},
        {true, true, 0, false, 0, {"midi volume -4000"}},
        {true, true, 400, true, 400, {"midi volume 0"}},
        {true, true, 100, true, 120, {"midi volume -2800"}},
        {true, false, 400, false, std::nullopt, {}},
        {false, true, 400, false, std::nullopt, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.before) + (c.raise ? " up" : " down") + " mixer " +
                     std::to_string(c.throughMixer) + " playing " + std::to_string(c.playing));
        settings.MidiThroughMixer = c.throughMixer;
        settings.MusicVolume = c.before;
        Start();
        if (c.playing) StartGameMusic();
        const std::optional<int> shown =
            c.raise ? sound().RaiseMusicVolume() : sound().LowerMusicVolume();
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(settings.MusicVolume, c.shown.value_or(c.before));
        EXPECT_EQ(MusicLines(), c.lines);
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
