// TGameState: everything the rules know about the game in progress. The presentation
// reads it (and sets Variant, Difficulty and PlayMode before a new game); save slots
// hold a snapshot of it.
#pragma once

#include <array>
#include <cstdint>

#include "shared/stones.h"

namespace k3::rules {

// Board geometry: 12 columns x 8 rows, stored column by column (field (x, y) is x * 8 + y).
constexpr int kColumns = 12;
constexpr int kRows = 8;
constexpr int kFields = kColumns * kRows;
inline int FieldIndex(int x, int y) {
    return x * kRows + y;
}
inline bool OnBoard(int x, int y) {
    return x >= 0 && x < kColumns && y >= 0 && y < kRows;
}

constexpr int kStockSize = 72;
constexpr int kCrossingListSize = 19;

// Variant codes.
constexpr int32_t CONSTRUCT = 1;
constexpr int32_t CONTINUE = 2;
constexpr int32_t CLEAR = 3;
constexpr int32_t CLASSIC = 4;
// Difficulty codes.
constexpr int32_t EENVOUDIG = 1;
constexpr int32_t MIDDEL = 2;
constexpr int32_t MOEILIJK = 3;
// Play modes.
constexpr int32_t NORMAL = 1;
constexpr int32_t LIMIT = 2;

// Crossing kinds.
constexpr int32_t CROSSING_NONE = 0;
constexpr int32_t CROSSING_COLUMN = 1;
constexpr int32_t CROSSING_ROW = 2;
constexpr int32_t CROSSING_DOUBLE = 3;

// One stone of the crossing being removed.
struct TCrossingEntry {
    int32_t StoneId = 0;
    int32_t Column = 0;
    int32_t Row = 0;
};

// One byte per running play animation; board clicks and give-backs are ignored while
// any of them is set.
struct TBusyFlags {
    uint8_t StoneFlying = 0;
    uint8_t JokerFading = 0;
    uint8_t Crossing = 0;
    uint8_t SingleStar = 0;
    uint8_t TripleStar = 0;
    uint8_t WrongClickBlink = 0;
    uint8_t GiveBackPause = 0;

    bool Any() const {
        return StoneFlying || JokerFading || Crossing || SingleStar || TripleStar ||
               WrongClickBlink || GiveBackPause;
    }
    void Clear() { *this = TBusyFlags{}; }
};

struct TGameState {
    // set-up
    int32_t Variant = CONSTRUCT;
    int32_t Difficulty = EENVOUDIG;
    int32_t PlayMode = NORMAL;

    // progress
    int32_t Score = 0;
    int32_t Credits = 0;
    int32_t TimeLeft = 5;
    int32_t LevelNumber = 0;  // levels finished in this game (shown plus 1)
    int32_t LevelIndex = 0;   // row of the level table in use
    int32_t SecondsPlayed = 0;
    int32_t EarlierSeconds = 0;
    int32_t SaveCount = 0;

    // board
    std::array<TStone, kFields> Board{};
    int32_t StonesOnBoard = 0;
    int32_t MarkedFieldsLeft = 0;
    int32_t MarkedStonesLeft = 0;
    int32_t StartX = 5;
    int32_t StartY = 4;

    // stones
    std::array<int32_t, kStockSize> Stock{};
    int32_t StockPos = 0;
    int32_t CurrentStone = 0;  // 0..71: stock position; 72 and above: the stone number itself
    int32_t PreviousStone = 0;
    int32_t ReturnsInRow = 0;
    int32_t TripleStarVertical = 0;  // 0 along the row, 1 along the column

    // speed
    int32_t SpeedBonus = 0;
    int32_t SpeedGauge = 0;
    int32_t SpeedGaugeTick = 0;
    uint8_t SpeedGaugeRunning = 0;
    int32_t ClickSpeedBonus = 0;

    // last click
    int32_t TargetX = 0;
    int32_t TargetY = 0;
    int32_t NeighbourCount = 0;
    int32_t LastPoints = 0;
    int32_t CrossingKind = CROSSING_NONE;
    std::array<TCrossingEntry, kCrossingListSize> CrossingList{};
    int32_t CrossingCount = 0;  // entries in use: 0, 8, 12 or 19

    // feedback
    int32_t ErrorsInRow = 0;
    uint8_t ExplainNextError = 1;  // set at program start: the first wrong click explains
    uint8_t LowCreditWarned = 0;
    uint8_t TimeWarned = 0;
    uint8_t TimeoutPenaltyTaken = 0;

    // control
    uint8_t PlayHalted = 1;
    uint8_t ReturnByPlayer = 1;
    int32_t ReturnDelay = 0;
    TBusyFlags Busy;

    TStone& Field(int x, int y) { return Board[FieldIndex(x, y)]; }
    const TStone& Field(int x, int y) const { return Board[FieldIndex(x, y)]; }

    // Number of the stone offered now: Stock[CurrentStone] for a stock position, else
    // CurrentStone itself.
    int32_t OfferedStone() const {
        if (CurrentStone >= 0 && CurrentStone < kStockSize) return Stock[CurrentStone];
        return CurrentStone;
    }
    // Picture number of the offered stone (the vertical triple star has its own).
    int32_t OfferedPicture() const {
        const int32_t stone = OfferedStone();
        return (stone == TRIPLE_STAR && TripleStarVertical == 1) ? TRIPLE_STAR_VERTICAL : stone;
    }
};

}  // namespace k3::rules
