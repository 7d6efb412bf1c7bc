// The user-interface sheet Menu.dat: frames, panels with their buttons, highlighted and
// pressed button pictures, signs, marks, animation strips, digits and the font strips.
#pragma once

#include "assets/common/image.h"
#include "assets/pictures/font_files.h"
#include "assets/pictures/sheet_labels.h"

namespace k3::assets::pictures {

// The words come from one language's table (DutchLabels() for DATA/Menu.dat).
Image BuildMenuSheet(const FontSet& fonts, const SheetLabels& words);

}  // namespace k3::assets::pictures
