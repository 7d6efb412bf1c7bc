// Texts the rules compose for the presentation: the level-end and game-over boxes.
//
// The wording comes from a table per language (EndBoxTexts); the rules choose which
// lines a box gets, where they stand and fill in the numbers. A "{}" in a pattern stands
// for the next value given to FillIn.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "game/rules/host.h"

namespace k3::rules {

// The wording of the boxes that end a level or a game, with the offset of each line.
struct EndBoxTexts {
    BoxLines LastLevel;  // the level-end box after the last row of a table
    BoxLine LevelEnded;  // pattern: the level number shown
    BoxLine Bonus;       // pattern: the bonus with thousands separators
    BoxLines TimeUp;     // LIMIT: the total playing time is over
    BoxLines AllStonesLaid;
    BoxLines NoCredits;
};

const EndBoxTexts& DutchEndBoxTexts();
const EndBoxTexts& EnglishEndBoxTexts();

// `pattern` with each "{}" replaced by the next of `values`; a "{}" without a value left
// stays as it is, values without a "{}" are ignored.
std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> values);

// Decimal text with the thousands separator before the last three digits (4 to 8
// digits) and before the last six (7 or 8 digits); 9 or more digits stay plain.
std::string FormatThousands(int32_t n, char separator);

// Lines of the level-end box: the special text after the last row of a table, else the
// level line and the bonus line.
BoxLines LevelEndLines(const EndBoxTexts& texts, bool lastRowOfTable, int32_t levelShown,
                       int32_t bonus, char separator);

// Lines of the game-over box.
BoxLines TimeUpLines(const EndBoxTexts& texts);
BoxLines GameOverLines(const EndBoxTexts& texts, bool allStonesLaid);

}  // namespace k3::rules
