// The settings' owner: the steps of the keys stay inside their ranges, the toggles
// alternate, and a record loaded from a damaged file is kept in range.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "game/shell/game_settings.h"
#include "records/settings.h"

namespace k3::shell {
namespace {

// Each volume is clamped to 0..400 after a step: 390 + 20 gives 400, and 10 - 20 gives 0.
TEST(GameSettings, VolumeStepsStayWithinZeroTo400) {
    const struct {
        int32_t before;
        int32_t step;
        int32_t after;
    } cases[] = {{400, 20, 400}, {400, -20, 380}, {20, -20, 0},  {0, -20, 0},
                 {0, 20, 20},    {390, 20, 400},  {10, -20, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.before) + " + " + std::to_string(c.step));
        GameSettings effect;
        // Stepping by the difference from the default brings fresh settings to the case's start
        // value; this works because every start lies inside the range, so this first step is never
        // clamped.
        effect.StepEffectVolume(c.before - effect.Record().EffectVolume);
        // The step returns the new value, which must also be the value the record holds.
        EXPECT_EQ(effect.StepEffectVolume(c.step), c.after);
        EXPECT_EQ(effect.Record().EffectVolume, c.after);
        GameSettings music;
        music.StepMusicVolume(c.before - music.Record().MusicVolume);
        EXPECT_EQ(music.StepMusicVolume(c.step), c.after);
        EXPECT_EQ(music.Record().MusicVolume, c.after);
    }
}

TEST(GameSettings, TogglesAndCyclesAlternate) {
    GameSettings s;
    // The toggle returns its new value: from fresh settings it gives 10, then 11 again.
    EXPECT_EQ(s.ToggleMusicVariation(), 10);
    EXPECT_EQ(s.ToggleMusicVariation(), 11);
    EXPECT_EQ(s.Record().PointerShadow, 2);
    // The pointer shadow starts at 2 and cycles 0, 1, 2, then back to 0.
    for (int32_t expected : {0, 1, 2, 0}) {
        s.NextPointerShadow();
        EXPECT_EQ(s.Record().PointerShadow, expected);
    }
    // Silencing turns sound and music off but leaves the voice on.
    s.SilenceForThisRun();
    EXPECT_EQ(s.Record().SoundOn, 0);
    EXPECT_EQ(s.Record().MusicOn, 0);
    EXPECT_EQ(s.Record().VoiceOn, 1);
}

TEST(GameSettings, LoadKeepsAStoredRecordInRangeAndSaveWritesItBack) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("k3_game_settings_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    records::TSettings stored;
    // -7 lies outside the volume range while track 4 is valid, so Load must reset only the volume,
    // back to 400.
    stored.EffectVolume = -7;
    stored.Track = 4;
    const std::vector<uint8_t> bytes = records::EncodeSettings(stored);
    {
        std::ofstream out(dir / records::kSettingsFileName, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
    GameSettings s;
    s.Load(dir);
    EXPECT_EQ(s.Record().EffectVolume, 400) << "out of range: the default";
    EXPECT_EQ(s.Record().Track, 4);
    s.SetTrack(7);
    // Save also writes the variant and difficulty passed to it; reloading shows that both, and the
    // changed track, survive the round trip.
    ASSERT_TRUE(s.Save(dir, 3, 2, 1));
    GameSettings again;
    again.Load(dir);
    EXPECT_EQ(again.Record().Track, 7);
    EXPECT_EQ(again.Record().SelectedVariant, 3);
    EXPECT_EQ(again.Record().SelectedDifficulty, 2);
    // The folder is named after the process id, so separate runs do not share it.
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace k3::shell
