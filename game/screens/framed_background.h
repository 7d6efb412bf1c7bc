// The background of the screens framed like the options screen (options, game set-up,
// save lists): the screen cleared, the top frame, the two side frames and the bottom
// piece each of these screens chooses, drawn onto the screen.
#pragma once

#include "game/shell/surfaces.h"
#include "shared/geometry.h"

namespace k3::screens {

void DrawFramedBackground(shell::TSurfaces& surfaces, const geometry::Rect& bottomPiece);

}  // namespace k3::screens
