// The wording of the boxes that end a level or a game: a table per language, and the
// lines a box gets for what the rules reported (which end, which level, which bonus).
#pragma once

#include <cstdint>

#include "game/rules/host.h"
#include "game/shell/box_lines.h"

namespace k3::shell {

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

// Lines of the level-end box: the special text after the last row of a table, else the
// level line and the bonus line (the bonus with `separator` between thousands).
BoxLines LevelEndLines(const EndBoxTexts& texts, const rules::LevelEndReport& report,
                       char separator);

// Lines of the game-over box for a game that ended as `kind` (None gives no lines).
BoxLines GameOverLines(const EndBoxTexts& texts, rules::GameOverKind kind);

}  // namespace k3::shell
