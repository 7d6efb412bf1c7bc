/*
 * Looks up the frame-tick counts of play in constant tables, indexed by column then row or by row
 * alone: the length of a stone's flight, the part of it over the panel, when a points label
 * reaches the panel, and how long a fly-off takes. Positions outside the board or the row range
 * give 0 instead of indexing a table.
 */
#include "game/rules/play_timing.h"

#include <array>

#include "game/rules/game_state.h"

namespace k3::rules {
namespace {

using FieldCounts = std::array<std::array<int, kRows>, kColumns>;

// By column, then row.
constexpr FieldCounts kFlightSteps{{
    {10, 12, 14, 16, 18, 20, 21, 23},
    {9, 10, 12, 14, 16, 18, 20, 21},
    {7, 9, 10, 12, 14, 16, 18, 20},
    {5, 7, 9, 10, 12, 14, 16, 18},
    {3, 5, 7, 9, 10, 12, 14, 16},
    {1, 3, 5, 7, 9, 10, 12, 14},
    {1, 3, 5, 7, 8, 10, 12, 14},
    {3, 5, 7, 8, 10, 12, 14, 16},
    {5, 7, 8, 10, 12, 14, 16, 18},
    {7, 8, 10, 12, 14, 16, 18, 19},
    {8, 10, 12, 14, 16, 18, 19, 21},
    {10, 12, 14, 16, 18, 19, 21, 23},
}};

constexpr FieldCounts kFlightStepsOverPanel{{
    {11, 8, 7, 6, 5, 5, 5, 4},
    {10, 7, 6, 5, 5, 4, 4, 4},
    {8, 6, 5, 5, 4, 4, 4, 4},
    {6, 5, 5, 4, 4, 4, 4, 4},
    {4, 4, 4, 4, 3, 3, 3, 3},
    {2, 3, 3, 3, 3, 3, 3, 3},
    {2, 3, 3, 3, 3, 3, 3, 3},
    {4, 4, 4, 4, 3, 3, 3, 3},
    {6, 5, 4, 4, 4, 4, 4, 4},
    {8, 6, 5, 5, 4, 4, 4, 4},
    {9, 7, 6, 5, 5, 4, 4, 4},
    {11, 8, 7, 6, 5, 5, 5, 4},
}};

// The thresholds grow by 55 ticks per row, from 12 at row 0 to 397 at row 7.
constexpr std::array<int, kRows> kLabelTicksBelowPanel{12, 67, 122, 177, 232, 287, 342, 397};
constexpr std::array<int, kRows> kFlyOffTicks{18, 21, 23, 26, 29, 32, 34, 37};

}  // namespace

int FlightSteps(int x, int y) {
    // For example, FlightSteps(0, 7) is 23.
    return OnBoard(x, y) ? kFlightSteps[x][y] : 0;
}

int FlightStepsOverPanel(int x, int y) {
    return OnBoard(x, y) ? kFlightStepsOverPanel[x][y] : 0;
}

int LabelTicksBelowPanel(int row) {
    return row >= 0 && row < kRows ? kLabelTicksBelowPanel[row] : 0;
}

int FlyOffTicks(int row) {
    return row >= 0 && row < kRows ? kFlyOffTicks[row] : 0;
}

}  // namespace k3::rules
