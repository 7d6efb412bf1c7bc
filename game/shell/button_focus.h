// Where the keyboard focus goes among a screen's buttons. Tab walks the button table's
// order and wraps at both ends. An arrow key goes to the nearest button that lies in its
// direction (its near edge beyond the focused one's centre, and not further off to the
// side than along the arrow), where a button off to the side counts its sideways gap
// twice against its distance, so one in line is preferred; with none in that direction
// the focus stays. Only the button rectangles are looked at, so any screen's table works.
#pragma once

#include <vector>

#include "shared/geometry.h"

namespace k3::shell {

// The index `step` places (+1 or -1) after `from` among `count` buttons, wrapping;
// -1 when there are none.
int FocusInOrder(int count, int from, int step);

// The index of the button the arrow (dx, dy) (one of them -1 or 1, the other 0) leads to
// from button `from`; `from` itself when no button lies that way.
int FocusInDirection(const std::vector<geometry::Rect>& buttons, int from, int dx, int dy);

}  // namespace k3::shell
