// The level tables. The rows that players know by heart (the first levels, the great
// level 50 and the closing "END" levels) are drawn by hand; the other rows are composed
// from a small set of board figures whose size grows with the row number, so that the
// tables ramp up from short lines to large, tight figures.
#include "game/rules/levels.h"

#include <algorithm>

namespace k3::rules {
namespace {

constexpr int kMaxComposedConstructMarks = 74;  // row 49 alone has the most
constexpr int kMaxClearMarks = 50;

// Deterministic pseudo-random numbers for the composition (the same on every platform).
class Composer {
  public:
    explicit Composer(uint32_t seed) : state_(seed * 2654435761u + 12345u) {}
    int Next(int n) {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<int>((state_ >> 8) % static_cast<uint32_t>(n));
    }

  private:
    uint32_t state_;
};

void Mark(LevelMarks& marks, int x, int y) {
    if (x >= 0 && x < 12 && y >= 0 && y < 8) marks[MarkIndex(x, y)] = 1;
}
void HorizontalBar(LevelMarks& m, int y, int x0, int x1) {
    for (int x = x0; x <= x1; ++x) Mark(m, x, y);
}
void VerticalBar(LevelMarks& m, int x, int y0, int y1) {
    for (int y = y0; y <= y1; ++y) Mark(m, x, y);
}
void Frame(LevelMarks& m, int x0, int y0, int x1, int y1) {
    HorizontalBar(m, y0, x0, x1);
    HorizontalBar(m, y1, x0, x1);
    VerticalBar(m, x0, y0, y1);
    VerticalBar(m, x1, y0, y1);
}
void Block(LevelMarks& m, int x0, int y0, int x1, int y1) {
    for (int y = y0; y <= y1; ++y) HorizontalBar(m, y, x0, x1);
}
void Checker(LevelMarks& m, int x0, int y0, int x1, int y1, int parity) {
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if ((x + y) % 2 == parity) Mark(m, x, y);
}
void Diagonal(LevelMarks& m, int x, int y, int length, int dx) {
    for (int i = 0; i < length; ++i) Mark(m, x + i * dx, y + i);
}

// One composed figure; `tier` (0..16) sets its size.
LevelMarks ComposeFigure(int row, int tier, Composer& dice) {
    LevelMarks m{};
    const int grow = std::min(tier, 10);
    switch (row % 10) {
        case 0: {  // one long bar
            const int length = std::min(12, 4 + grow);
            const int x0 = dice.Next(13 - length);
            HorizontalBar(m, 1 + dice.Next(6), x0, x0 + length - 1);
            break;
        }
        case 1: {  // two parallel bars
            const int length = std::min(12, 3 + grow);
            const int y0 = dice.Next(4);
            const int x0 = dice.Next(13 - length);
            HorizontalBar(m, y0, x0, x0 + length - 1);
            HorizontalBar(m, y0 + 2 + dice.Next(3), x0, x0 + length - 1);
            break;
        }
        case 2: {  // a column pair
            const int height = std::min(8, 3 + grow / 2);
            const int x = dice.Next(9);
            VerticalBar(m, x, 0, height - 1);
            VerticalBar(m, x + 2 + dice.Next(2), 8 - height, 7);
            break;
        }
        case 3: {  // frame
            const int w = std::min(11, 3 + grow);
            const int h = std::min(7, 2 + grow / 2);
            const int x0 = dice.Next(12 - w);
            const int y0 = dice.Next(8 - h);
            Frame(m, x0, y0, x0 + w, y0 + h);
            break;
        }
        case 4: {  // plus sign
            const int arm = std::min(5, 1 + grow / 2);
            const int cx = 4 + dice.Next(4);
            const int cy = 3 + dice.Next(2);
            HorizontalBar(m, cy, cx - arm, cx + arm);
            VerticalBar(m, cx, cy - arm, cy + arm);
            break;
        }
        case 5: {  // staircase
            const int steps = std::min(8, 2 + grow / 2);
            const int x0 = dice.Next(3);
            for (int i = 0; i < steps; ++i) HorizontalBar(m, i, x0 + i, x0 + i + 2);
            break;
        }
        case 6: {  // filled block
            const int w = std::min(10, 2 + grow);
            const int h = std::min(7, 2 + grow / 3);
            const int x0 = dice.Next(13 - w);
            const int y0 = dice.Next(9 - h);
            Block(m, x0, y0, x0 + w - 1, y0 + h - 1);
            break;
        }
        case 7: {  // crossing diagonals
            const int length = std::min(8, 3 + grow / 2);
            const int x0 = dice.Next(3);
            Diagonal(m, x0, 0, length, 1);
            Diagonal(m, x0 + length + 1, 0, length, -1);
            break;
        }
        case 8: {  // chequered patch
            const int w = std::min(12, 4 + grow);
            const int h = std::min(8, 3 + grow / 2);
            const int x0 = dice.Next(13 - w);
            const int y0 = dice.Next(9 - h);
            Checker(m, x0, y0, x0 + w - 1, y0 + h - 1, dice.Next(2));
            break;
        }
        default: {  // the letter U
            const int w = std::min(11, 3 + grow);
            const int h = std::min(7, 3 + grow / 2);
            const int x0 = dice.Next(12 - w);
            const int y0 = dice.Next(8 - h);
            VerticalBar(m, x0, y0, y0 + h);
            VerticalBar(m, x0 + w, y0, y0 + h);
            HorizontalBar(m, y0 + h, x0, x0 + w);
            break;
        }
    }
    // Higher tiers add a second, smaller figure for a busier board.
    if (tier >= 6) {
        const int y = dice.Next(8);
        const int x0 = dice.Next(6);
        HorizontalBar(m, y, x0, x0 + 2 + tier / 3);
    }
    return m;
}

// Drops marks from the bottom right until at most `limit` remain.
void Trim(LevelMarks& marks, int limit) {
    int count = CountMarks(marks);
    for (int i = 95; i >= 0 && count > limit; --i) {
        if (marks[i]) {
            marks[i] = 0;
            --count;
        }
    }
    if (count == 0) marks[MarkIndex(5, 3)] = 1;
}

// Level time from the work of the level: seconds per mark shrink as the rows go on.
uint16_t TimeFor(int marks, int row, int rows, int slowest, int fastest) {
    const int perMark = slowest - (slowest - fastest) * row / rows;
    int seconds = 30 + marks * perMark;
    seconds = (seconds + 29) / 30 * 30;
    return static_cast<uint16_t>(std::clamp(seconds, 60, 1200));
}

// Start of the joker: the marked field nearest to the figure's centre, or on odd rows
// the plain field above or left of it, so that some levels begin beside the figure.
void ChooseStart(ConstructLevel& level, int row) {
    int sumX = 0, sumY = 0, count = 0;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 12; ++x)
            if (level.Marks[MarkIndex(x, y)]) sumX += x, sumY += y, ++count;
    int bestX = 0, bestY = 0, bestDistance = 1 << 30;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 12; ++x) {
            if (!level.Marks[MarkIndex(x, y)]) continue;
            const int distance = std::abs(x * count - sumX) + std::abs(y * count - sumY);
            if (distance < bestDistance) bestDistance = distance, bestX = x, bestY = y;
        }
    }
    if (row % 2 == 1) {
        if (bestY > 0 && !level.Marks[MarkIndex(bestX, bestY - 1)]) {
            --bestY;
        } else if (bestX > 0 && !level.Marks[MarkIndex(bestX - 1, bestY)]) {
            --bestX;
        }
    }
    level.StartColumn = static_cast<uint8_t>(bestX);
    level.StartRow = static_cast<uint8_t>(bestY);
}

// The word "END" over rows 1..6: E in columns 0..2, N in 4..7, D in 9..11.
LevelMarks EndLetters() {
    LevelMarks m{};
    VerticalBar(m, 0, 1, 6);
    HorizontalBar(m, 1, 1, 2);
    HorizontalBar(m, 3, 1, 2);
    HorizontalBar(m, 6, 1, 2);
    VerticalBar(m, 4, 1, 6);
    VerticalBar(m, 7, 1, 6);
    Mark(m, 5, 2), Mark(m, 5, 3), Mark(m, 6, 4), Mark(m, 6, 5);
    VerticalBar(m, 9, 1, 6);
    Mark(m, 10, 1), Mark(m, 10, 6);
    VerticalBar(m, 11, 2, 5);
    return m;
}

std::array<ConstructLevel, kConstructLevels> BuildConstructLevels() {
    std::array<ConstructLevel, kConstructLevels> levels{};
    for (int row = 0; row < kConstructLevels; ++row) {
        Composer dice(static_cast<uint32_t>(row) + 1);
        ConstructLevel& level = levels[row];
        level.Marks = ComposeFigure(row, row / 10, dice);
        Trim(level.Marks, kMaxComposedConstructMarks);
        level.LevelTime = TimeFor(CountMarks(level.Marks), row, kConstructLevels, 12, 5);
        ChooseStart(level, row);
    }

    auto set = [&levels](int row, LevelMarks marks, int startX, int startY, int time) {
        levels[row].Marks = marks;
        levels[row].StartColumn = static_cast<uint8_t>(startX);
        levels[row].StartRow = static_cast<uint8_t>(startY);
        levels[row].LevelTime = static_cast<uint16_t>(time);
    };
    LevelMarks m{};
    HorizontalBar(m, 2, 1, 10);
    set(0, m, 5, 2, 150);
    m = {};
    HorizontalBar(m, 6, 4, 7);
    set(1, m, 5, 5, 90);
    m = {};
    Mark(m, 11, 7);
    set(7, m, 11, 0, 90);
    m = {};
    Block(m, 0, 0, 11, 7);  // the whole board but a hole of 7 x 3: 75 marks, the most
    for (int y = 3; y <= 5; ++y)
        for (int x = 2; x <= 8; ++x) m[MarkIndex(x, y)] = 0;
    set(49, m, 0, 0, 1200);
    set(164, EndLetters(), 0, 1, 240);
    return levels;
}

std::array<ClearLevel, kClearLevels> BuildClearLevels() {
    std::array<ClearLevel, kClearLevels> levels{};
    for (int row = 0; row < kClearLevels; ++row) {
        Composer dice(static_cast<uint32_t>(row) + 1001);
        ClearLevel& level = levels[row];
        level.Marks = ComposeFigure(row + 3, row / 10, dice);
        Trim(level.Marks, kMaxClearMarks);
        level.LevelTime = TimeFor(CountMarks(level.Marks), row, kClearLevels, 20, 8);
    }
    LevelMarks m{};
    HorizontalBar(m, 3, 1, 10);
    levels[0] = {m, 60};
    m = {};
    VerticalBar(m, 2, 1, 6);
    HorizontalBar(m, 6, 3, 9);
    levels[1] = {m, 120};
    levels[165] = {EndLetters(), 240};
    return levels;
}

}  // namespace

int CountMarks(const LevelMarks& marks) {
    int count = 0;
    for (uint8_t mark : marks) count += mark ? 1 : 0;
    return count;
}

const std::array<ConstructLevel, kConstructLevels>& ConstructLevels() {
    static const auto levels = BuildConstructLevels();
    return levels;
}

const std::array<ClearLevel, kClearLevels>& ClearLevels() {
    static const auto levels = BuildClearLevels();
    return levels;
}

}  // namespace k3::rules
