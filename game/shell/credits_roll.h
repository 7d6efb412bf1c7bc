// The credits roll of the credits screen: 99 lines that scroll up through a window of
// the screen, written centred with the large font, and start again from below once the
// last line has left the window at the top.
#pragma once

#include <array>
#include <string>

#include "game/shell/game_texts.h"
#include "game/shell/surfaces.h"
#include "game/shell/text.h"
#include "shared/geometry.h"

namespace k3::shell {

inline constexpr int CREDIT_LINES = 99;

struct TCreditLine {
    std::string Text;  // empty lines only keep their place
    int Y = 0;
    bool Heading = false;
    int Spacing = 0;
};

// The window the roll runs in: (220, 210)..(580, 550). Lines are written while their
// top is at most at its bottom; strips of 20 pixels above the top and below the bottom
// are blacked out after each frame so that lines enter and leave cleanly.
inline constexpr geometry::Rect kCreditsWindow{220, 210, 360, 340};

// Below this measured frame rate the roll moves 2 pixels per frame instead of 1.
inline constexpr int kSlowFrameRate = 31;

class TCreditsRoll {
  public:
    TCreditsRoll(TSurfaces& surfaces, TTextDrawer& text) : s_(surfaces), text_(text) {}

    // The language of the few words among the names (Dutch until chosen); the next
    // Build uses it.
    void SetLanguage(records::Language language) { words_ = &GameTextsFor(language); }

    // BuildCreditLines: the texts and start positions of all lines; the roll starts
    // again from line 0.
    void Build();
    // ScrollCredits: one frame of the roll onto sceneLayer and the screen, then every
    // line moves up by 1 pixel, or by 2 when `frameRate` is below kSlowFrameRate.
    void Scroll(int frameRate);

    const std::array<TCreditLine, CREDIT_LINES>& Lines() const { return lines_; }
    // firstVisible: the first line still inside the window.
    int FirstVisible() const { return firstVisible_; }

  private:
    TSurfaces& s_;
    TTextDrawer& text_;
    std::array<TCreditLine, CREDIT_LINES> lines_{};
    int firstVisible_ = 0;
    const GameTexts* words_ = &DutchGameTexts();
};

// The frame rate of the frame tick, as the number of ticks in the last full second of
// the loop's clock; 0 until a second has been measured.
class TFrameRateMeter {
  public:
    void Tick(uint64_t nowMs);
    int Rate() const { return rate_; }

  private:
    bool started_ = false;
    uint64_t windowStart_ = 0;
    int ticks_ = 0;
    int rate_ = 0;
};

}  // namespace k3::shell
