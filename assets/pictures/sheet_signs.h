// Pictures of the menu sheet outside the panels: choice badges, screen frames and bars,
// title lettering and emblem, signs and marks of the board, animation strips, digits.
#pragma once

#include "assets/common/image.h"
#include "assets/pictures/font_files.h"
#include "assets/pictures/sheet_labels.h"

namespace k3::assets::pictures {

// Badges of the game-setup and highscore choices, drawn over what lies in r.
void DrawVariantBadge(Image& image, const Rect& r, int variant);
void DrawDifficultyBadge(Image& image, const Rect& r, int difficulty);
void DrawTableBadge(Image& image, const Rect& r, bool worldwide);
void DrawRowMarker(Image& image, const Rect& r, bool on);

// Frames and bars of the screens, title lettering and credits emblem.
void DrawScreenFrames(Image& sheet, const FontSet& fonts);
// Signs, marks, strips and digits of the game screen; the pause button pictures.
void DrawSigns(Image& sheet, const FontSet& fonts, const SheetLabels& words);
// The pause button of the game screen (26 x 13), also drawn into the board pictures.
void DrawPauseButton(Image& image, const Rect& r, bool highlighted);
// The panel digit d (11 x 16) at (x, y).
void DrawPanelDigit(Image& image, const FontSet& fonts, int x, int y, int d);

}  // namespace k3::assets::pictures
