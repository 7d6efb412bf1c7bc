/*
 * Draws the function-key indicator and the clock on the screen surface. Show arms the indicator;
 * each Tick during play draws its text once and, when the count runs out, copies the area back
 * from boardPicture. DrawClock repaints the clock area on every call, and RestoreClockArea clears
 * it the same way.
 */
#include "game/shell/indicator.h"

#include <cstdio>

#include "shared/layout/screen.h"

namespace k3::shell {
namespace {

namespace scr = layout::screen;

// Volumes are shown in steps of 20 by integer division: 100 shows 5, 99 shows 4.
constexpr int kVolumeStepShown = 20;
// Only this MusicVariation value reads as on; every other value shows the off text.
constexpr int kMusicVariationOn = 11;
constexpr int kCentred = 1;

void RestoreFromBoardPicture(TSurfaces& surfaces, const geometry::Rect& area) {
    surfaces.ToScreen(surfaces.boardPicture, area, area.x, area.y);
}

}  // namespace

std::string IndicatorText(const GameTexts& words, int kind, const records::TSettings& settings,
                          bool clockOn) {
    switch (kind) {
        case kIndicatorMusicVariation:
            return settings.MusicVariation == kMusicVariationOn ? words.MusicVariationOn
                                                                : words.MusicVariationOff;
        case kIndicatorTrack:
            return shell::FillIn(words.TrackPattern, {std::to_string(settings.Track)});
        case kIndicatorEffectVolume:
            return shell::FillIn(words.EffectVolumePattern,
                                 {std::to_string(settings.EffectVolume / kVolumeStepShown)});
        case kIndicatorMusicVolume:
            return shell::FillIn(words.MusicVolumePattern,
                                 {std::to_string(settings.MusicVolume / kVolumeStepShown)});
        case kIndicatorPointerShadow:
            if (settings.PointerShadow == 0) return words.PointerShadowOff;
            if (settings.PointerShadow == 1) return words.PointerShadowFixed;
            return words.PointerShadowTransparent;
        case kIndicatorClock:
            return clockOn ? words.ClockOn : words.ClockOff;
        default:
            return "";
    }
}

std::string ClockText(const platform::LocalDateTime& now) {
    char text[16];
    // Two-digit fields give eight characters, 9:05:03 becoming "09:05:03"; snprintf truncates
    // rather than overruns if a field is wider.
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", now.hour, now.minute, now.second);
    return text;
}

void TIndicator::Show(int kind) {
    // Showing again while on restarts the count, so the new kind is drawn at the next tick and
    // stays its full time.
    kind_ = kind;
    ticks_ = 0;
    on_ = true;
}

void TIndicator::Tick(TSurfaces& surfaces, TTextDrawer& text, const GameTexts& words,
                      const records::TSettings& settings, bool clockOn) {
    if (!on_) return;
    if (ticks_ == 0) {
        surfaces.FillOnScreen(scr::IndicatorArea, platform::kBlack);
        // The text is built at drawing time, so settings changed between Show and this tick are
        // what appears.
        text.DrawMediumText(IndicatorText(words, kind_, settings, clockOn), 0, scr::IndicatorArea.y,
                            kCentred, 0, 0, false);
    }
    ++ticks_;
    // With kIndicatorTicks at 100, the area is restored on the 101st tick, counting the drawing
    // one.
    if (ticks_ > kIndicatorTicks) {
        on_ = false;
        RestoreFromBoardPicture(surfaces, scr::IndicatorArea);
    }
}

void DrawClock(TSurfaces& surfaces, TTextDrawer& text, const platform::LocalDateTime& now) {
    surfaces.FillOnScreen(scr::ClockArea, platform::kBlack);
    text.DrawMediumText(ClockText(now), scr::ClockText.x, scr::ClockText.y, 0, 0, 0, false);
}

void RestoreClockArea(TSurfaces& surfaces) {
    RestoreFromBoardPicture(surfaces, scr::ClockArea);
}

}  // namespace k3::shell
