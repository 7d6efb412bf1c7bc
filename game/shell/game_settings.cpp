/*
 * Loads, saves and steps the fields of GameSettings. At start-up the record is read and then put
 * into range. Each key change steps or cycles one field in place and returns the new value. Save
 * writes the player's own sound and music choices instead of the record's flags, so a run silenced
 * for lack of a device leaves the stored choice as it was.
 */
#include "game/shell/game_settings.h"

#include <algorithm>

#include "game/shell/settings_ranges.h"

namespace k3::shell {
namespace {

constexpr int32_t kVariationOff = 10;
constexpr int32_t kVariationOn = 11;
constexpr int32_t kVolumeMin = 0;
constexpr int32_t kVolumeMax = 400;
constexpr int32_t kLastPointerShadow = 2;

}  // namespace

void GameSettings::Load(const std::filesystem::path& saveDir) {
    records::ReadSettings(saveDir, record_);
    KeepSettingsInRange(record_);
    chosenMusicOn_ = record_.MusicOn;
    chosenSoundOn_ = record_.SoundOn;
}

bool GameSettings::Save(const std::filesystem::path& saveDir, int32_t variant,
                        int32_t difficulty, int32_t playMode) {
    records::TSettings stored = record_;
    stored.MusicOn = chosenMusicOn_;
    stored.SoundOn = chosenSoundOn_;
    const bool written = records::WriteSettings(saveDir, stored, variant, difficulty, playMode);
    // The record takes what the write set (magic, selections); this run stays as silent.
    stored.MusicOn = record_.MusicOn;
    stored.SoundOn = record_.SoundOn;
    record_ = stored;
    return written;
}

int32_t GameSettings::ToggleMusicVariation() {
    // Only 10 turns into 11: any other value, 11 included, becomes 10.
    record_.MusicVariation = record_.MusicVariation == kVariationOff ? kVariationOn : kVariationOff;
    return record_.MusicVariation;
}

int32_t GameSettings::StepEffectVolume(int32_t step) {
    // Example: a volume of 390 stepped by +20 stops at 400, and 10 stepped by -20 stops at 0.
    record_.EffectVolume = std::clamp(record_.EffectVolume + step, kVolumeMin, kVolumeMax);
    return record_.EffectVolume;
}

int32_t GameSettings::StepMusicVolume(int32_t step) {
    record_.MusicVolume = std::clamp(record_.MusicVolume + step, kVolumeMin, kVolumeMax);
    return record_.MusicVolume;
}

void GameSettings::NextPointerShadow() {
    // The shadow cycles 0, 1, 2, 0; any value of 2 or more goes back to 0.
    record_.PointerShadow = record_.PointerShadow >= kLastPointerShadow ? 0 : record_.PointerShadow + 1;
}

}  // namespace k3::shell
