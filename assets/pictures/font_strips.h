// The bitmap font strips of the menu sheet: every glyph drawn into its own cell at the
// fixed positions and widths of the font tables, with nothing outside the cells.
#pragma once

#include "assets/common/image.h"
#include "assets/pictures/font_files.h"

namespace k3::assets::pictures {

void DrawFontStrips(Image& menu, const FontSet& fonts);

}  // namespace k3::assets::pictures
