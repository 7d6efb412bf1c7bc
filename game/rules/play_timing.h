// How many frame ticks the moving pictures of play take, as the rules count them. The
// rules know no pixels: how far a stone flies or a label rises is the presentation's
// affair, but how long it takes and when it covers the panel decide when a move ends and
// when a panel report may come, so those counts are part of the rules. The presentation's
// tests check that its pixel paths take exactly these counts.
#pragma once

namespace k3::rules {

// Steps of the flight of a laid stone from the offered stone to field (x, y) with the
// stone animation on (one step per tick; the landing follows the last).
int FlightSteps(int x, int y);
// The first this many steps of that flight (counted from 0 steps done) pass over the
// panel: the panel report waits while fewer steps are done.
int FlightStepsOverPanel(int x, int y);
// A points label of row `row` covers the panel once it has risen more ticks than this.
int LabelTicksBelowPanel(int row);
// Ticks a crossing stone of row `row` takes to fly off the top of the screen.
int FlyOffTicks(int row);

}  // namespace k3::rules
