// What the frame functions draw onto: the back buffer of the display. The program
// implements it with RGB565 surfaces; tests record the calls.
#pragma once

#include <string>

#include "bonusgame/core/geometry.h"
#include "shared/bonus_sheets.h"

namespace bonus {

class Canvas {
  public:
    virtual ~Canvas() = default;

    // Fills the whole back buffer with black.
    virtual void FillBlack() = 0;
    // Copies `source` of `sheet` with its top-left corner at screen (x, y). With
    // `keyed`, pixels of the sheet's colour key are left out. Whatever falls outside
    // the 640 x 480 screen is cut off.
    virtual void Blit(Sheet sheet, const Rect& source, int x, int y, bool keyed) = 0;
    // Writes text in the score-label font (an Arial-compatible face, 20 pixels high)
    // with its top-left corner at (x, y) and a transparent background.
    virtual void DrawGdiText(const std::string& text, int x, int y, TextColour colour) = 0;
    // Writes text as DrawGdiText does but never wider than `max_width` pixels: a
    // text too wide for it is written in narrower glyphs of the same height, and
    // whatever would still stick out is cut off.
    virtual void DrawGdiTextFitted(const std::string& text, int x, int y, TextColour colour,
                                   int max_width) = 0;
};

}  // namespace bonus
