// Board designs (800 x 600 backgrounds with the game screen's panel and field places),
// their logos and the previews of board designs and tile sets.
#pragma once

#include <vector>

#include "assets/common/image.h"
#include "assets/pictures/font_files.h"
#include "assets/pictures/sheet_labels.h"

namespace k3::assets::pictures {

// The board picture without its panel: background, plate and fields.
Image BuildBoardBackground(const FontSet& fonts, int design);
// The whole board picture: the background with the panel, labelled with the words given.
Image BuildBoard(const Image& background, const FontSet& fonts, int design,
                 const SheetLabels& words);
// The logo shows the design's name in the words' language.
Image BuildLogo(const FontSet& fonts, int logo, const SheetLabels& words);
// 176 x 130 previews; the board preview shows some stones of the design's own tile set.
Image BuildBoardPreview(const Image& board, const std::vector<Image>& tileSheets, int design);
Image BuildTileSetPreview(const FontSet& fonts, const Image& tileSheet, const Image& specialSheet,
                          int tileSet);

}  // namespace k3::assets::pictures
