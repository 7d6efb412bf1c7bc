// The two level tables of the variants CONSTRUCT and CLEAR: constant data of the game.
#pragma once

#include <array>
#include <cstdint>

namespace k3::rules {

constexpr int kConstructLevels = 165;  // rows 0..164
constexpr int kClearLevels = 166;      // rows 0..165

// Mark bytes: byte y * 12 + x for row y 0..7 and column x 0..11 (row by row, unlike
// the board, which is stored column by column).
using LevelMarks = std::array<uint8_t, 96>;
inline int MarkIndex(int x, int y) {
    return y * 12 + x;
}

struct ConstructLevel {
    LevelMarks Marks{};       // 1 = a field to fill
    uint8_t StartColumn = 0;  // field of the starting joker
    uint8_t StartRow = 0;
    uint16_t LevelTime = 60;  // seconds in normal mode
};

struct ClearLevel {
    LevelMarks Marks{};  // 1 = a marked stone stands here at the start
    uint16_t LevelTime = 60;
};

const std::array<ConstructLevel, kConstructLevels>& ConstructLevels();
const std::array<ClearLevel, kClearLevels>& ClearLevels();

int CountMarks(const LevelMarks& marks);

}  // namespace k3::rules
