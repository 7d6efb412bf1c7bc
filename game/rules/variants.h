// The four variants and what sets them apart, as one table. The rules ask the table
// instead of naming variants; the stored formats (save slots, highscore categories,
// replays) keep the variant as its int code (CONSTRUCT .. CLASSIC in game_state.h),
// converted here at the boundary.
#pragma once

#include <cstdint>
#include <optional>

#include "game/rules/game_state.h"

namespace k3::rules {

enum class Variant : int32_t {
    Construct = CONSTRUCT,
    Continue = CONTINUE,
    Clear = CLEAR,
    Classic = CLASSIC,
};

// What a level asks of the player; None: the variant has no levels.
enum class LevelGoal {
    None,
    FillMarkedFields,   // every marked field of the level gets a stone
    ClearMarkedStones,  // every marked stone of the level leaves the board
};

// What the panel's "remaining" counter shows.
enum class RemainingCount {
    None,       // the counter is unused
    StockLeft,  // stones of the fixed stock not yet offered
    MarkedFieldsLeft,
    MarkedStonesLeft,
};

struct VariantRules {
    Variant Id;
    LevelGoal Goal;
    // Rows of the level table (0 without levels); after the last the levels start over.
    int LevelCount;
    RemainingCount Remaining;
    // A full column or row leaves the board; otherwise it stays where it is.
    bool CrossingsLeaveBoard;
    // A new board starts with a joker on the start field; otherwise it starts as set up.
    bool BoardStartsWithJoker;
    // 72 stones in all: no reshuffle of the stock, the game ends when it is used up and a
    // give-back near its end may bring a surprise.
    bool FixedStock;
    // The random surprise of an offered stone can be a star or triple star; otherwise it
    // becomes a special stone or a joker.
    bool SurpriseStars;
    // A star is sometimes offered when more than 60 stones lie on the board.
    bool StarOnCrowdedBoard;
    // A star is sometimes offered once the level time is up.
    bool StarAfterTimeUp;

    bool HasLevels() const { return Goal != LevelGoal::None; }
    // The level clock runs in LIMIT mode and in the variants with levels.
    bool LevelClockRuns(int32_t playMode) const { return playMode == LIMIT || HasLevels(); }
};

const VariantRules& RulesOf(Variant variant);
// The variant of a stored code; nothing for a code no variant has (0 is "no game").
std::optional<Variant> VariantFromCode(int32_t code);
constexpr int32_t CodeOf(Variant variant) {
    return static_cast<int32_t>(variant);
}
// The row of a game state's code. A new game and a loaded slot always hold a valid code;
// any other code is read as the first variant, as a new game would read it.
const VariantRules& RulesOfCode(int32_t code);

}  // namespace k3::rules
