// Levels and board set-up: CONSTRUCT and CLEAR levels, the start of a board with its
// joker, and the step to the next level.
#include <algorithm>

#include "game/rules/fit.h"
#include "game/rules/game_flow.h"
#include "game/rules/levels.h"
#include "game/rules/play_clocks.h"
#include "game/rules/stone_stock.h"

namespace k3::rules {
namespace {

constexpr int kClearPoolSize = 151;
constexpr int kClearPoolNormal = 83;     // positions 0..82 hold normal stones
constexpr int kClearPoolStart = 100;     // the search starts at a position 0..99
constexpr int kClearPoolSearched = 150;  // positions 0..149 take part; 150 never does

}  // namespace

void GameFlow::SetUpLevel() {
    switch (c_.Rules().Goal) {
        case LevelGoal::FillMarkedFields:
            SetUpConstructLevel();
            break;
        case LevelGoal::ClearMarkedStones:
            SetUpClearLevel();
            break;
        case LevelGoal::None:
            break;
    }
}

void GameFlow::SetUpConstructLevel() {
    c_.State.TimeWarned = 0;
    c_.State.TimeoutPenaltyTaken = 0;  // the level time-out costs credits once per level
    c_.State.StonesOnBoard = 0;
    const ConstructLevel& level = ConstructLevels()[c_.State.LevelIndex];
    if (c_.State.PlayMode == NORMAL) c_.State.TimeLeft = level.LevelTime;
    clocks_.ReportTime();
    int marked = 0;
    for (int y = 0; y < kRows; ++y) {
        for (int x = 0; x < kColumns; ++x) {
            TStone& field = c_.State.Field(x, y);
            if (level.Marks[MarkIndex(x, y)] == 1) {
                field.Motif = MARKED_FIELD;
                c_.Host.FieldChanged(x, y);
                ++marked;
            } else {
                field.Motif = EMPTY_FIELD;
            }
        }
    }
    c_.State.MarkedFieldsLeft = marked;
    c_.State.StartX = level.StartColumn;
    c_.State.StartY = level.StartRow;
}

void GameFlow::SetUpClearLevel() {
    c_.State.TimeWarned = 0;
    c_.State.TimeoutPenaltyTaken = 0;  // the level time-out costs credits once per level
    c_.State.StonesOnBoard = 0;

    // The pool: normal stones 0..71 and again 0..10, then the special stones, each part
    // shuffled on its own.
    std::array<int32_t, kClearPoolSize> pool{};
    for (int i = 0; i < kClearPoolNormal; ++i) pool[i] = i % kNormalStones;
    for (int i = kClearPoolNormal; i < kClearPoolSize; ++i)
        pool[i] = FIRST_SPECIAL + (i - kClearPoolNormal);
    for (int i = 0; i < kClearPoolNormal; ++i) std::swap(pool[i], pool[c_.Random.Random(82)]);
    for (int i = kClearPoolNormal; i < kClearPoolSize; ++i)
        std::swap(pool[i], pool[kClearPoolSize - 1 - c_.Random.Random(68)]);
    clearPool_ = pool;

    const ClearLevel& level = ClearLevels()[c_.State.LevelIndex];
    if (c_.State.PlayMode == NORMAL) c_.State.TimeLeft = level.LevelTime;
    clocks_.ReportTime();
    int marked = 0;
    for (int y = 0; y < kRows; ++y) {
        for (int x = 0; x < kColumns; ++x) {
            TStone& field = c_.State.Field(x, y);
            if (level.Marks[MarkIndex(x, y)] == 1) {
                ChooseClearStone(x, y);
                ++c_.State.StonesOnBoard;
                field.SetMarkedStone(1);
                c_.Host.FieldChanged(x, y);
                ++marked;
            } else {
                field.SetMarkedStone(0);
                field.Motif = EMPTY_FIELD;
            }
        }
    }
    c_.State.MarkedStonesLeft = marked;
}

// Lays on a marked CLEAR field the first pool stone (from a random start) that fits its
// laid neighbours without repeating one of their numbers; a JOKER when none does.
void GameFlow::ChooseClearStone(int x, int y) {
    int32_t chosen = JOKER;
    const int start = c_.Random.Random(kClearPoolStart);
    for (int k = 0; k < kClearPoolSearched - 1; ++k) {
        const int32_t candidate = clearPool_[(start + k) % kClearPoolSearched];
        const bool fits = FitTestWithEffects(c_.State, x, y, candidate);
        if (c_.State.NeighbourCount == 0) {
            chosen = candidate;
            break;
        }
        if (!fits) continue;
        bool repeats = false;
        static constexpr int kDx[4] = {-1, 1, 0, 0};
        static constexpr int kDy[4] = {0, 0, -1, 1};
        for (int d = 0; d < 4; ++d) {
            const int nx = x + kDx[d], ny = y + kDy[d];
            if (!OnBoard(nx, ny)) continue;
            const TStone& neighbour = c_.State.Field(nx, ny);
            if (neighbour.Occupied() && neighbour.StoneId == candidate) repeats = true;
        }
        if (!repeats) {
            chosen = candidate;
            break;
        }
    }
    c_.State.Field(x, y) = StoneTable()[chosen];
}

void GameFlow::StartBoard() {
    stock_.Shuffle();
    c_.State.PreviousStone = 0;
    TStone& start = c_.State.Field(c_.State.StartX, c_.State.StartY);
    if (c_.Rules().Goal == LevelGoal::FillMarkedFields && start.Motif == MARKED_FIELD)
        --c_.State.MarkedFieldsLeft;
    if (c_.Rules().BoardStartsWithJoker) {
        start = StoneTable()[JOKER];
        ++c_.State.StonesOnBoard;
        c_.Anim.Joker = JokerFade{true, c_.State.StartX, c_.State.StartY, 0};
        c_.State.Busy.JokerFading = 1;
    }
    OfferFirstStone();
}

void GameFlow::OfferFirstStone() {
    // Showing the offered stone includes the panel, so that the count of marked fields
    // or stones left is the new board's from the start.
    stock_.ShowOfferedStone();
    if (c_.LevelClockApplies()) clocks_.SwitchLevelClock(true);
    clocks_.SwitchPlayingSeconds(true);
    clocks_.RestartSpeedGauge();
}

void GameFlow::ClearBoard() {
    for (TStone& field : c_.State.Board) {
        field.Motif = EMPTY_FIELD;
        field.SetHintMark(0);
    }
}

void GameFlow::AdvanceToNextLevel() {
    if (c_.Phase != GamePhase::LevelEnd) return;
    c_.Phase = GamePhase::Playing;
    c_.State.PlayHalted = 0;
    ClearBoard();
    c_.Host.BoardCleared();
    ++c_.State.LevelNumber;
    if (c_.State.PlayMode == LIMIT) {
        c_.State.LevelIndex += 2;
        if (c_.State.LevelIndex < 10) c_.State.LevelIndex = 22;
    } else {
        ++c_.State.LevelIndex;
    }
    clocks_.ReportPanel();
    if (c_.State.LevelIndex > c_.Rules().LevelCount - 1) c_.State.LevelIndex = 0;
    SetUpLevel();
    StartBoard();
}

}  // namespace k3::rules
