// Named regions of the options sheet "Option.dat" (optionSheet). The options panel
// rests at (260, 45), so a sheet point (x, y) is shown at (x + 260, y + 45).
#pragma once

#include <array>

#include "shared/geometry.h"

namespace k3::layout {
using geometry::Intersection;
using geometry::Point;
using geometry::Rect;
}  // namespace k3::layout

namespace k3::layout::option {

// The least size that the game accepts; this build's sheet is wider because the
// highlighted labels of the slide and stone-animation options reach x 507 and 509, and
// taller because the highlighted language label lies under the other labels, to y 528.
constexpr int MinWidth = 499;
constexpr int MinHeight = 515;
constexpr int Width = 512;
constexpr int Height = 528;

constexpr Rect Panel{0, 0, 390, 515};    // slides in y -550 -> 45 at x 260
constexpr Point SheetToScreen{260, 45};  // add to a sheet point to get its screen place

// Check boxes, 13 x 13.
constexpr Rect CheckBoxUnticked{472, 447, 13, 13};
constexpr Rect CheckBoxTicked{486, 447, 13, 13};

// Arrow buttons of the two design lists: normal, highlighted and pressed pictures.
constexpr Rect PreviousNormal{395, 249, 25, 29};
constexpr Rect PreviousHover{423, 249, 25, 29};
constexpr Rect PreviousPressed{453, 249, 25, 29};
constexpr Rect NextNormal{395, 287, 25, 29};
constexpr Rect NextHover{423, 287, 25, 29};
constexpr Rect NextPressed{453, 287, 25, 29};

// Highlighted pictures of the option labels and of the OK button.
constexpr Rect SlidePanelsLabelHover{394, 375, 113, 17};
constexpr Rect FieldPictureLabelHover{394, 392, 95, 18};
constexpr Rect OwnPointerLabelHover{394, 410, 78, 14};
constexpr Rect VoiceLabelHover{394, 428, 40, 16};
constexpr Rect SoundLabelHover{394, 444, 55, 16};
constexpr Rect MusicLabelHover{394, 460, 55, 16};
constexpr Rect StoneAnimationLabelHover{394, 476, 115, 17};
constexpr Rect MidiThroughMixerLabelHover{394, 493, 104, 18};
constexpr Rect LanguageLabelHover{394, 511, 113, 17};
constexpr Rect OkHover{396, 325, 35, 46};
constexpr Rect OkPressed{441, 325, 35, 46};

// ---- Design choice area (sheet coordinates) ----------------------------------------------
// The board part; the tile-set part is the same TileSetPartOffset pixels lower.
constexpr int TileSetPartOffset = 159;
constexpr Point PreviewPlace{204, 60};          // 176 x 130 preview
constexpr Rect BannerClear{202, 164, 180, 28};  // filled black before the preview
constexpr Point BannerPlace{204, 164};          // not-installed banner
constexpr std::array<Rect, 3> NameLines{{
    {47, 91, 128, 19},   // previous design
    {47, 116, 128, 19},  // current design
    {47, 141, 128, 19},  // next design
}};
constexpr std::array<Rect, 2> NameRules{{{51, 88, 124, 3}, {51, 139, 124, 3}}};
// The names keep the chosen one's inner margin from the highlight's left edge, the
// margin the other names keep from their box.
constexpr int NameTextX = 51;
constexpr Rect HighlightPlace{46, 88, 129, 73};
constexpr Rect ChoiceCopy{44, 88, 131, 73};  // copied to (304, 133) of the screen
// The tile-set part clears a narrower strip under its preview.
constexpr Rect TileSetBannerClear{202, 323, 160, 28};

// Screen positions of the nine check boxes, in the order SlidePanels, StoneAnimation,
// MusicOn, SoundOn, VoiceOn, FieldPicture, own pointer, MIDI through mixer, English.
constexpr std::array<Point, 9> CheckBoxesOnScreen{{
    {281, 434},
    {281, 450},
    {426, 426},
    {426, 442},
    {426, 458},
    {518, 426},
    {518, 442},
    {518, 458},
    {281, 467},
}};
constexpr Point CheckBoxInSheet(int i) {
    return Point{CheckBoxesOnScreen[static_cast<std::size_t>(i)].x - SheetToScreen.x,
                 CheckBoxesOnScreen[static_cast<std::size_t>(i)].y - SheetToScreen.y};
}

}  // namespace k3::layout::option
