// The chosen value of a list of choice labels (variants, difficulties, tables of the
// game-setup and highscore panels) is marked by its label as well as by its picture:
// the chosen label's "chosen" picture is stamped over its normal picture in the menu
// sheet, the others get their plain picture back. Because a button's normal picture is
// read from that place, the mark stays when the pointer passes over the labels.
#pragma once

#include "game/shell/surfaces.h"

namespace k3::shell {

// The lists of choice labels.
enum class ChoiceList { SetupVariant, SetupDifficulty, HighscoreVariant, HighscoreDifficulty,
                        HighscoreTable };

// Marks value (1-based: variant 1..4, difficulty 1..3, table 1..2) of the list in the
// menu sheet and, with onScreen, also on sceneLayer and the screen at the labels' places
// (for a panel that rests). A value outside the list marks none.
void MarkChosenLabel(TSurfaces& surfaces, ChoiceList list, int value, bool onScreen);

}  // namespace k3::shell
