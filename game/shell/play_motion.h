// Where the moving pictures of play stand on the screen: the rules count the ticks and
// steps of each animation, this turns the counts into pixels of the game screen (800 x
// 600). It also gives the counts that follow from the pixel paths, which the rules hold
// as their own constants (play_timing.h); the tests keep both in step.
#pragma once

#include <string>

#include "game/rules/animations.h"
#include "shared/layout/screen.h"

namespace k3::shell {

// Top-left corner of the flying stone after the steps its flight has done.
geometry::Point FlightCorner(const rules::StoneFlight& flight);
// Where a points label may stand: the board with its plate's rim, below the panel.
inline constexpr geometry::Rect kLabelRoom{layout::screen::BoardArea.x - 9,
                                           layout::screen::BoardArea.y - 9,
                                           layout::screen::BoardArea.w + 18,
                                           layout::screen::BoardArea.h + 18};
// Top-left corner of a points label: it rises up and to the right from its field's
// corner, one pixel each way per tick, but stops at the edges of kLabelRoom, so that it
// never covers the panel's counters or leaves the screen.
geometry::Point LabelCorner(const rules::PointsLabel& label);
// Top-left corner of a crossing stone of field (column, row) flying off.
geometry::Point FlyOffCorner(int column, int row, int flownTicks);
// The warning sign of a wrong click: side of the square it is scaled into and its inset
// from the field's corner; it loses a pixel on every side per shrinking tick.
int WarningSignSize(const rules::WrongClickBlink& blink);
int WarningSignInset(const rules::WrongClickBlink& blink);
// What a points label says: "40", or "40+58" with the click's speed bonus.
std::string PointsLabelText(const rules::PointsLabel& label);

// The counts of the pixel paths (see game/rules/play_timing.h).
int FlightStepsByPixels(int x, int y);
int FlightStepsOverPanelByPixels(int x, int y);
int LabelTicksBelowPanelByPixels(int row);
int FlyOffTicksByPixels(int row);

}  // namespace k3::shell
