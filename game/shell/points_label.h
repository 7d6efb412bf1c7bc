// The picture of a points label ("40", "40+58") rising from a laid stone: light letters
// inside a dark rim, so that it reads on every stone colour and on the board.
#pragma once

#include <string>

#include "game/shell/surfaces.h"
#include "platform/surface.h"

namespace k3::shell {

// The letters' fill and the rim around them. Neither is the key black: the rest of the
// label's canvas stays black and is left out when the label is blended over the board.
inline constexpr platform::Colour kPointsLabelFill = platform::Rgb565(255, 255, 255);
inline constexpr platform::Colour kPointsLabelRim = platform::Rgb565(16, 12, 8);

// Writes `text` centred into `canvas` (PointsLabelWidth x PointsLabelHeight, filled black
// first) with the medium font of `menuSheet`: every pixel of a glyph becomes the fill,
// and every pixel next to one (the eight neighbours) that is no glyph pixel the rim.
// `scratch` is working room of the canvas's size.
void WritePointsLabel(Surface& canvas, Surface& scratch, const Surface& menuSheet,
                      const std::string& text);

}  // namespace k3::shell
