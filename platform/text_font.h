// Drawing text with a scalable font into a surface (for texts that are not made
// of bitmap glyphs, e.g. the shooter's score labels).
#pragma once

#include <memory>
#include <string>

#include "platform/surface.h"

namespace k3::platform {

// Path of a sans-serif font that is always installed with the suite
// (Liberation Sans Regular); empty when not found.
std::string DefaultSansFontPath();

class TextFont {
  public:
    // Opens a TrueType font whose characters are `pixel_height` pixels high.
    // char_width > 0 stretches or squeezes the glyphs so that an average
    // character is that many pixels wide. Returns null (reason in *error) when
    // the font cannot be opened.
    static std::unique_ptr<TextFont> Open(const std::string& path, int pixel_height,
                                          int char_width = 0, std::string* error = nullptr);
    virtual ~TextFont() = default;

    // Writes Windows-1252 text with its top-left corner at (x, y) in the colour,
    // transparent background, clipped to the surface. Returns the text's width.
    virtual int Draw(Surface& target, int x, int y, const std::string& text_cp1252,
                     Colour colour) = 0;
    // Width in pixels the text would take.
    virtual int Measure(const std::string& text_cp1252) = 0;
};

}  // namespace k3::platform
