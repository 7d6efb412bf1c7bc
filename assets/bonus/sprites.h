// The drawings of the shooter's pictures. Each function paints into a layer; the
// sheet builders place the pictures in their cells.
#pragma once

#include "assets/bonus/raster.h"

namespace bonus_assets {

enum class HenKind { kWhite, kBrown };

// A chicken flying to the right, drawn in a 100 x 120 cell placed by `cell`.
// Pictures 0..11 are the wing-beat cycle, 12..17 the tumbling fall after a hit.
void DrawChicken(Layer& layer, const Transform& cell, HenKind kind, int picture, float outline);

// Sheets of 6 x 3 cells; the left-flying sheet is the mirror of the whole sheet.
Layer ChickenSheet(int cell_w, int cell_h, HenKind kind, float outline);

// The plane flying right, in a 220 x 60 layer.
Layer PlanePicture();
// One parachutist picture (150 x 180): variant 0 or 1, step 0 intact, 1..3 the
// canopy torn by a shot and collapsing.
void DrawParachutist(Layer& layer, int left, int top, int variant, int step);
Layer TreePicture();
Layer CursorPicture();
Layer CartridgePicture();
// The dark plates the seconds and the score of the play screen stand on, so they read
// over whatever flies behind them.
Layer StatusPlates();
// The 1280 x 480 landscape; the two halves are its left and right parts.
Layer Landscape();

}  // namespace bonus_assets
