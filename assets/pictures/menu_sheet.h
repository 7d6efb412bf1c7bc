// The user-interface sheet Menu.dat: frames, panels with their buttons, highlighted and
// pressed button pictures, signs, marks, animation strips, digits and the font strips.
#pragma once

#include "assets/common/image.h"
#include "assets/pictures/font_files.h"

namespace k3::assets::pictures {

Image BuildMenuSheet(const FontSet& fonts);

}  // namespace k3::assets::pictures
