// The look of each tile set and board design: motifs, face tints and theme colours.
#pragma once

#include <array>

#include "assets/common/colour.h"

namespace k3::assets::pictures {

// The face of the stones of a tile set (the light square inside the colour bands).
struct FaceStyle {
    Colour top;
    Colour bottom;
    Colour rim;  // thin line between bands and face
};

// How the motifs of a tile set are inked.
enum class MotifSides {
    // Every motif is filled with a tint of the stone's colour.
    Tinted,
    // Motifs 1..6 and 7..12 are two sides (chess): the first light with dark lines, the
    // second solid dark with the inner lines of its light twin drawn light (the king's
    // cross, the queen's crown), so the sides and the pieces are told apart at a glance
    // on every colour.
    LightAndDark,
};

struct TileSetTheme {
    std::array<char32_t, 12> motifs;  // Symbola code points, motif 1..12
    FaceStyle face;
    MotifSides sides = MotifSides::Tinted;
};

// Tile set n (1..15).
const TileSetTheme& TileSetThemeOf(int tileSet);
// Faces of the two special-stone sheets (1: SPECIAL.DAT, 2: SPECIAL2.DAT).
const FaceStyle& SpecialFace(int which);

// Colours of board design n (1..10) and of its logo and previews.
struct BoardTheme {
    Colour deep;    // darkest background tone
    Colour mid;     // main background tone
    Colour light;   // highlights
    Colour accent;  // frames, lettering
    Colour accent2;
    unsigned seed;  // for the background texture
};
const BoardTheme& BoardThemeOf(int design);

}  // namespace k3::assets::pictures
