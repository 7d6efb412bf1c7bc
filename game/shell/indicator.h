// The small on-screen indicator that the function keys switch (a line of text at the top
// of the game screen for about 100 frame ticks) and the clock in the bottom right corner.
// Both are drawn only while play runs; a key pressed in a menu sets the indicator, which
// then shows when play resumes.
#pragma once

#include <string>

#include "game/shell/game_texts.h"
#include "game/shell/surfaces.h"
#include "game/shell/text.h"
#include "platform/clock.h"
#include "records/settings.h"

namespace k3::shell {

// What the indicator shows.
enum IndicatorKindCode : int {
    kIndicatorMusicVariation = 1,
    kIndicatorTrack = 2,
    kIndicatorEffectVolume = 3,
    kIndicatorMusicVolume = 4,
    kIndicatorPointerShadow = 5,
    kIndicatorClock = 6,
};

// Ticks the indicator stays after it was drawn (it goes when its count exceeds this).
inline constexpr int kIndicatorTicks = 100;

// The indicator's text for `kind` from the settings and the clock switch.
std::string IndicatorText(const GameTexts& words, int kind, const records::TSettings& settings,
                          bool clockOn);

// The clock's text for a time of day: hours, minutes and seconds, no AM/PM suffix.
std::string ClockText(const platform::LocalDateTime& now);

class TIndicator {
  public:
    bool On() const { return on_; }
    int Kind() const { return kind_; }
    int Ticks() const { return ticks_; }

    // Shows `kind` from the start at the next tick of play.
    void Show(int kind);
    // One tick of play: draws the text at the first tick, and after kIndicatorTicks more
    // restores the area from boardPicture and goes off.
    void Tick(TSurfaces& surfaces, TTextDrawer& text, const GameTexts& words,
              const records::TSettings& settings, bool clockOn);

  private:
    bool on_ = false;
    int kind_ = 0;
    int ticks_ = 0;
};

// One tick of play with the clock on: its area filled black and the time written.
void DrawClock(TSurfaces& surfaces, TTextDrawer& text, const platform::LocalDateTime& now);
// The clock switched off (or on again): its area restored from boardPicture.
void RestoreClockArea(TSurfaces& surfaces);

}  // namespace k3::shell
