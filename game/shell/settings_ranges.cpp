/*
 * Checks each field of a settings record against its own inclusive range and replaces any value
 * outside it with the value from a default-constructed record, counting the replacements. The
 * eight on/off flags are handled separately and capped at 1.
 */
#include "game/shell/settings_ranges.h"

namespace k3::shell {
namespace {

template <typename T>
int Keep(T& value, int low, int high, T fallback) {
    // Both bounds are inclusive. With 1..4, a SelectedVariant of 4 stays, while 9 becomes the
    // default and adds 1 to the count.
    if (value < low || value > high) {
        value = fallback;
        return 1;
    }
    return 0;
}

}  // namespace

int KeepSettingsInRange(records::TSettings& s) {
    const records::TSettings d;  // the defaults
    int replaced = 0;
    replaced += Keep(s.SelectedVariant, 1, 4, d.SelectedVariant);
    replaced += Keep(s.SelectedDifficulty, 1, 3, d.SelectedDifficulty);
    replaced += Keep(s.SelectedPlayMode, 1, 2, d.SelectedPlayMode);
    replaced += Keep(s.BoardDesign, 1, 10, d.BoardDesign);
    replaced += Keep(s.TileSetNo, 1, 15, d.TileSetNo);
    replaced += Keep(s.HighscoreTable, 1, 2, d.HighscoreTable);
    replaced += Keep(s.HighscoreVariant, 1, 4, d.HighscoreVariant);
    replaced += Keep(s.HighscoreDifficulty, 1, 3, d.HighscoreDifficulty);
    replaced += Keep(s.HighscorePlayMode, 1, 2, d.HighscorePlayMode);
    replaced += Keep(s.MusicVariation, 10, 11, d.MusicVariation);
    replaced += Keep(s.Track, 1, 10, d.Track);
    replaced += Keep(s.PointerShadow, 0, 2, d.PointerShadow);
    replaced += Keep(s.FlightShadow, 0, 1, d.FlightShadow);
    replaced += Keep(s.MusicVolume, 0, 400, d.MusicVolume);
    replaced += Keep(s.EffectVolume, 0, 400, d.EffectVolume);
    // These flags are not reset to their defaults: a value of 2 or more becomes 1, so the option
    // stays on.
    for (uint8_t* flag : {&s.MusicOn, &s.SoundOn, &s.VoiceOn, &s.OwnPointer, &s.MidiThroughMixer,
                          &s.FieldPicture, &s.StoneAnimation, &s.SlidePanels}) {
        // Any value other than 0 means on, as the flags are read; only 0 and 1 are kept.
        if (*flag > 1) {
            *flag = 1;
            ++replaced;
        }
    }
    // Zero means the record was left exactly as read.
    return replaced;
}

}  // namespace k3::shell
