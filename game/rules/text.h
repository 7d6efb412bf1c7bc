// Texts the rules compose for the presentation: the level-end and game-over boxes.
#pragma once

#include <cstdint>
#include <string>

#include "game/rules/host.h"

namespace k3::rules {

// Decimal text with the thousands separator before the last three digits (4 to 8
// digits) and before the last six (7 or 8 digits); 9 or more digits stay plain.
std::string FormatThousands(int32_t n, char separator);

// Lines of the level-end box: the special text after the last row of a table, else the
// level line and the bonus line.
BoxLines LevelEndLines(bool lastRowOfTable, int32_t levelShown, int32_t bonus, char separator);

// Lines of the game-over box.
BoxLines TimeUpLines();
BoxLines GameOverLines(bool allStonesLaid);

}  // namespace k3::rules
