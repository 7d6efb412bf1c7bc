// The font files the pictures are drawn with (Debian packages fonts-liberation2 and
// fonts-symbola) and one loaded rasteriser for each, shared by all drawing steps.
#pragma once

#include "assets/common/glyph_rasteriser.h"

namespace k3::assets::pictures {

constexpr const char* kSansBoldPath =
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf";
constexpr const char* kSerifBoldPath =
    "/usr/share/fonts/truetype/liberation2/LiberationSerif-Bold.ttf";
constexpr const char* kSymbolPath = "/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf";

struct FontSet {
    GlyphRasteriser sans{kSansBoldPath};
    GlyphRasteriser serif{kSerifBoldPath};
    GlyphRasteriser symbols{kSymbolPath};
    bool ok() const { return sans.ok() && serif.ok() && symbols.ok(); }
};

}  // namespace k3::assets::pictures
