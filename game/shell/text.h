// Texts drawn with the three bitmap fonts of the menu sheet.
//
// A text is a Windows-1252 string; every character maps to a glyph (records'
// CharToGlyph), the blank glyph only advances the pen. Glyphs are copied with black as
// the transparent colour, except that the small font lets the caller choose.
#pragma once

#include <string>

#include "shared/layout/fonts.h"
#include "game/shell/surfaces.h"

namespace k3::shell {

enum class FontId { Large, LargeHeading, Medium, Small };
const layout::fonts::FontStrip& Font(FontId font);

// Where a text goes: the screen (and sceneLayer with it), or one of the sheets, whose
// panels serve as canvases.
enum class TextTarget { Screen = 0, OptionSheet = 1, MenuSheet = 2 };

// W: the sum over all characters of (advance + spacing), blank glyphs included.
int TextWidth(FontId font, const std::string& text, int spacing);

// The pen's start for an alignment code, by the font's rules (see text.cpp).
int TextStartX(FontId font, TextTarget target, int alignment, int x, int width);

// Draws glyphs of `font` into `surface` from (x, y) with no alignment and returns the
// advance; used for canvases of the program's own (points labels).
int DrawGlyphs(Surface& surface, const Surface& menuSheet, FontId font, const std::string& text,
               int x, int y, int spacing, bool secondColour, bool transparent);

class TTextDrawer {
  public:
    explicit TTextDrawer(TSurfaces& surfaces) : s_(surfaces) {}

    // Each returns the pen's end position minus x.
    int DrawLargeText(const std::string& text, int x, int y, int alignment, int spacing,
                      bool intoMenuSheet, bool heading = false);
    int DrawSmallText(const std::string& text, int x, int y, int alignment, int spacing,
                      bool intoMenuSheet, bool transparent);
    // target 0 screen and sceneLayer, 1 optionSheet, 2 menuSheet.
    int DrawMediumText(const std::string& text, int x, int y, int alignment, int spacing,
                       int target, bool secondColour);

  private:
    int Draw(FontId font, TextTarget target, const std::string& text, int x, int y, int alignment,
             int spacing, bool secondColour, bool transparent);

    TSurfaces& s_;
};

}  // namespace k3::shell
