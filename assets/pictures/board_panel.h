// The panel at the top of the game screen as every board picture shows it: digit
// windows with their labels, the preview well, the two gauge tubes, the pause button.
#pragma once

#include "assets/common/image.h"
#include "assets/pictures/font_files.h"
#include "assets/pictures/sheet_labels.h"
#include "assets/pictures/themes.h"

namespace k3::assets::pictures {

// Height of the panel band at the top of the board pictures.
constexpr int kBoardPanelHeight = 116;

// The panel's plain face, a shade of its metal band: the fill of the indicator and clock
// boxes while they are empty.
Colour PanelFace(const BoardTheme& theme);

void DrawBoardPanel(Image& board, const FontSet& fonts, const BoardTheme& theme,
                    const SheetLabels& words);

}  // namespace k3::assets::pictures
