// Pictures of the screens around play: menu background, highscore heading, logo,
// menu buttons and the bitmap font sheet.
#pragma once

#include <string>
#include <vector>

#include "assets/bonus/raster.h"

namespace bonus_assets {

Layer MenuBackground();
Layer HighscoreHeading(const std::string& heading);
Layer Logo(const std::string& title, const std::string& subtitle);
// 15 pictures of 225 x 53, two per row: picture 0 at rest, 1..14 a shine running
// across while the label swells and settles.
Layer ButtonSheet(const std::string& label);

struct FontSheet {
    Layer sheet{1, 1};
    // The description "N W H" and one "code row column" line per glyph.
    std::string description;
};
// The glyphs of `characters`, in cells of `cell_w` x `cell_h`, `per_row` per row.
FontSheet MakeFontSheet(const std::string& characters, int cell_w, int cell_h, int per_row,
                        int rows);

}  // namespace bonus_assets
