// Stone pictures: the 15 tile sets (72 normal stones each) and the two special-stone
// sheets (stars, joker, triple star and the 68 special stones).
#pragma once

#include "assets/common/image.h"
#include "assets/pictures/font_files.h"
#include "assets/pictures/themes.h"

namespace k3::assets::pictures {

// The colour of side colour value c (1..6, or 13 for grey) as drawn in the side bands.
// The six colours differ in lightness as well as in hue, and each has its own small mark
// in the middle of every band, so they can be told apart without seeing hue.
Colour StoneColour(int c);
constexpr int kBandWidth = 7;  // width of the colour bands of normal stones
// Special stones carry nothing but their side colours, so their bands are wider.
constexpr int kSpecialBandWidth = 13;

Image BuildTileSheet(const FontSet& fonts, int tileSet);
// which 1: SPECIAL.DAT, 2: SPECIAL2.DAT.
Image BuildSpecialSheet(const FontSet& fonts, int which);

// One 52 x 52 normal stone (colour 1..6, motif 1..12) of a tile set.
Image DrawNormalStone(const FontSet& fonts, int tileSet, int colour, int motif);
// The same stone without its motif (bands and empty face).
Image DrawBlankStone(int tileSet, int colour);

}  // namespace k3::assets::pictures
