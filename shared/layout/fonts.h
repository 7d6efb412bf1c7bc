// The three bitmap fonts of the menu sheet: each is one horizontal strip of glyph
// pictures; glyph g (0..50, numbered by the shared character-to-glyph map) has its
// picture at x(g) of the strip and advances the pen by w(g).
#pragma once

#include <array>

#include "shared/geometry.h"
#include "shared/layout/menu_sheet.h"

namespace k3::layout {
using geometry::Intersection;
using geometry::Point;
using geometry::Rect;
}  // namespace k3::layout

namespace k3::layout::fonts {

constexpr int GlyphCount = 51;
// The blank glyph: never drawn, it only advances the pen.
constexpr int BlankGlyph = 46;

struct FontStrip {
    int top;
    int height;
    int pictureExtra;        // picture width of glyph g is w(g) + pictureExtra
    int secondColourOffset;  // 0 when the font has a single colour
    std::array<int, GlyphCount> x;
    std::array<int, GlyphCount> w;

    constexpr int Advance(int g) const { return w[static_cast<std::size_t>(g)]; }
    // The picture of glyph g; secondColour selects the second colour where there is one.
    constexpr Rect Glyph(int g, bool secondColour = false) const {
        return Rect{x[static_cast<std::size_t>(g)] + (secondColour ? secondColourOffset : 0), top,
                    w[static_cast<std::size_t>(g)] + pictureExtra, height};
    }
    // The same strip moved to another top (for a colour variant stacked below).
    constexpr FontStrip WithTop(int newTop) const {
        FontStrip copy = *this;
        copy.top = newTop;
        return copy;
    }
};

constexpr FontStrip Large{
    1286,
    25,
    4,
    0,
    {7,   27,  47,  68,  90,  109, 127, 149, 171, 183, 199, 218, 237, 260, 282, 304, 323,
     345, 365, 384, 403, 424, 444, 470, 490, 510, 527, 548, 569, 591, 610, 629, 646, 664,
     681, 699, 718, 735, 753, 771, 783, 800, 812, 824, 836, 848, 333, 867, 883, 896, 906},
    {13, 13, 14, 13, 12, 11, 15, 15, 5,  8,  13, 12, 16, 15, 15, 12, 16,
     13, 11, 12, 14, 13, 19, 13, 13, 11, 15, 14, 15, 11, 11, 11, 11, 11,
     11, 11, 11, 11, 11, 5,  8,  5,  5,  4,  6,  15, 8,  13, 7,  8,  6},
};

// F, I, L and M advance one pixel less than their cells allow: their letters are
// narrower than the room their cell leaves, and a wider advance opened a gap after them
// ("ANIMAL S").
constexpr FontStrip Medium{
    1424,
    18,
    0,
    645,
    {1,   15,  29,  44,  59,  72,  85,  101, 117, 126, 138, 153, 166, 183, 198, 214, 227,
     243, 257, 271, 284, 299, 313, 331, 345, 359, 371, 385, 400, 418, 430, 442, 455, 468,
     481, 494, 507, 520, 533, 546, 555, 567, 575, 583, 592, 600, 600, 614, 625, 633, 641},
    {11, 11, 11, 12, 10, 9, 12, 12, 5, 8,  11, 9, 12, 11, 12, 10, 12,
     11, 10, 9,  11, 10, 15, 11, 11, 9, 11, 11, 12, 9,  7,  9,  9,  9,
     9,  9,  9,  9,  9,  4,  7,  3,  3, 3,  3,  10, 5,  8,  5,  6,  5},
};

constexpr FontStrip Small{
    1408,
    14,
    0,
    0,
    {803,  813,  823,  833,  844,  853,  862,  873,  884,  890,  899,  909,  918,
     931,  942,  953,  963,  974,  985,  995,  1004, 1015, 1025, 1039, 1049, 1059,
     1071, 1081, 1092, 1103, 1113, 1123, 1133, 1143, 1153, 1163, 1173, 1183, 1193,
     1204, 1210, 1219, 1225, 1232, 1237, 1245, 1254, 1254, 1264, 1270, 1278},
    {7, 7, 7, 7, 6, 6, 7, 7, 3, 5, 7, 6, 9, 7, 8, 7, 8, 7, 7, 7, 7, 7, 11, 7, 7, 6,
     7, 7, 8, 6, 5, 6, 6, 6, 6, 6, 6, 6, 6, 2, 6, 3, 3, 2, 4, 6, 3, 7, 4,  5, 5},
};

// Heading variant of the large font (an extra of this build's sheet).
constexpr FontStrip LargeHeading = Large.WithTop(menu::LargeHeadingFontTop);

// The character each glyph stands for, for drawing the artwork (A..Z, Ä Ü Ö, digits,
// ! ? , . ; :, ß, blank, _ - / '), as Unicode code points.
constexpr std::array<char32_t, GlyphCount> GlyphCharacters{
    U'A', U'B', U'C', U'D', U'E', U'F', U'G', U'H', U'I', U'J', U'K', U'L', U'M',
    U'N', U'O', U'P', U'Q', U'R', U'S', U'T', U'U', U'V', U'W', U'X', U'Y', U'Z',
    U'Ä', U'Ü', U'Ö', U'0', U'1', U'2', U'3', U'4', U'5', U'6', U'7', U'8', U'9',
    U'!', U'?', U',', U'.', U';', U':', U'ß', U' ', U'_', U'-', U'/', U'\''};

}  // namespace k3::layout::fonts
