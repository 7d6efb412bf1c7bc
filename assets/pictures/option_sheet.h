// The options sheet Option.dat: the options panel with its design lists, check boxes and
// labels, and the pictures of its buttons and check boxes.
#pragma once

#include "assets/common/image.h"
#include "assets/pictures/font_files.h"
#include "assets/pictures/sheet_labels.h"

namespace k3::assets::pictures {

// The words come from one language's table (DutchLabels() for DATA/Option.dat).
Image BuildOptionSheet(const FontSet& fonts, const SheetLabels& words);

}  // namespace k3::assets::pictures
