// The options sheet Option.dat: the options panel with its design lists, check boxes and
// labels, and the pictures of its buttons and check boxes.
#pragma once

#include "assets/common/image.h"
#include "assets/pictures/font_files.h"

namespace k3::assets::pictures {

Image BuildOptionSheet(const FontSet& fonts);

}  // namespace k3::assets::pictures
