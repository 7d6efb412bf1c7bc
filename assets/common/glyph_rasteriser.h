// Renders glyphs of a TrueType font into coverage masks with FreeType: outlines only
// (no embedded bitmaps), no hinting, optional horizontal scale so a glyph can be made to
// fit a fixed advance exactly.
#pragma once

#include <memory>
#include <string>

#include "assets/common/image.h"

namespace k3::assets {

struct RenderedGlyph {
    Mask mask;           // coverage; empty for a glyph without ink (space)
    int left = 0;        // mask column 0 lies this many pixels right of the pen
    int top = 0;         // mask row 0 lies this many pixels above the baseline
    double advance = 0;  // pen advance in pixels, after the horizontal scale
    bool found = false;  // false when the font has no glyph for the character
};

class GlyphRasteriser {
  public:
    // Opens the font file; ok() tells whether that worked and error() why not.
    explicit GlyphRasteriser(const std::string& fontPath);
    ~GlyphRasteriser();
    GlyphRasteriser(const GlyphRasteriser&) = delete;
    GlyphRasteriser& operator=(const GlyphRasteriser&) = delete;

    bool ok() const;
    const std::string& error() const { return error_; }
    bool HasGlyph(char32_t character) const;

    // The glyph at the given pixel size (em height), stretched horizontally by scaleX and
    // slanted by shear (x += shear * height above the baseline) and stretched vertically
    // by scaleY.
    RenderedGlyph Render(char32_t character, double pixelSize, double scaleX = 1.0,
                         double shear = 0.0, double scaleY = 1.0) const;
    // Ink extent of the glyph in pixels at this size (left, top above baseline, width, height).
    Rect InkBox(char32_t character, double pixelSize) const;
    // The pixel size at which the capital H is capHeight pixels tall.
    double SizeForCapHeight(double capHeight) const;

    // A line of text as one mask; *baseline receives the baseline row in the mask. Letters
    // are placed at their advances plus tracking pixels.
    Mask RenderLine(const std::u32string& text, double pixelSize, double tracking, int* baseline,
                    double scaleX = 1.0) const;
    // Width in pixels that RenderLine would advance.
    double LineAdvance(const std::u32string& text, double pixelSize, double tracking,
                       double scaleX = 1.0) const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::string error_;
};

// UTF-8 to code points (invalid bytes become U+FFFD).
std::u32string Utf32(const std::string& utf8);

}  // namespace k3::assets
