// Levels and board set-up: CONSTRUCT and CLEAR levels, the start of a board with its
// joker, and the step to the next level.
#include <algorithm>

#include "game/rules/game_rules.h"
#include "game/rules/levels.h"

namespace k3::rules {
namespace {

constexpr int kClearPoolSize = 151;
constexpr int kClearPoolNormal = 83;     // positions 0..82 hold normal stones
constexpr int kClearPoolStart = 100;     // the search starts at a position 0..99
constexpr int kClearPoolSearched = 150;  // positions 0..149 take part; 150 never does

}  // namespace

bool GameRules::LevelClockApplies() const {
    return state_.PlayMode == LIMIT || state_.Variant == CONSTRUCT || state_.Variant == CLEAR;
}

void GameRules::SwitchZeittimer(bool on) {
    zeittimerOn_ = on;
    host_.SetZeittimer(on);
}

void GameRules::HoldZeittimer(bool hold) {
    zeittimerOn_ = !hold;
    host_.HoldZeittimer(hold);
}

void GameRules::SwitchSekundenTimer(bool on) {
    sekundenTimerOn_ = on;
    host_.SetSekundenTimer(on);
}

void GameRules::SetUpConstructLevel() {
    state_.TimeWarned = 0;
    state_.TimeoutPenaltyTaken = 0;  // the level time-out costs credits once per level
    state_.StonesOnBoard = 0;
    const ConstructLevel& level = ConstructLevels()[state_.LevelIndex];
    if (state_.PlayMode == NORMAL) state_.TimeLeft = level.LevelTime;
    DrawTime();
    int marked = 0;
    for (int y = 0; y < kRows; ++y) {
        for (int x = 0; x < kColumns; ++x) {
            TStone& field = state_.Field(x, y);
            if (level.Marks[MarkIndex(x, y)] == 1) {
                field.Motif = MARKED_FIELD;
                host_.DrawField(x, y);
                ++marked;
            } else {
                field.Motif = EMPTY_FIELD;
            }
        }
    }
    state_.MarkedFieldsLeft = marked;
    state_.StartX = level.StartColumn;
    state_.StartY = level.StartRow;
}

void GameRules::SetUpClearLevel() {
    state_.TimeWarned = 0;
    state_.TimeoutPenaltyTaken = 0;  // the level time-out costs credits once per level
    state_.StonesOnBoard = 0;

    // The pool: normal stones 0..71 and again 0..10, then the special stones, each part
    // shuffled on its own.
    std::array<int32_t, kClearPoolSize> pool{};
    for (int i = 0; i < kClearPoolNormal; ++i) pool[i] = i % kNormalStones;
    for (int i = kClearPoolNormal; i < kClearPoolSize; ++i)
        pool[i] = FIRST_SPECIAL + (i - kClearPoolNormal);
    for (int i = 0; i < kClearPoolNormal; ++i) std::swap(pool[i], pool[random_.Random(82)]);
    for (int i = kClearPoolNormal; i < kClearPoolSize; ++i)
        std::swap(pool[i], pool[kClearPoolSize - 1 - random_.Random(68)]);
    clearPool_ = pool;

    const ClearLevel& level = ClearLevels()[state_.LevelIndex];
    if (state_.PlayMode == NORMAL) state_.TimeLeft = level.LevelTime;
    DrawTime();
    int marked = 0;
    for (int y = 0; y < kRows; ++y) {
        for (int x = 0; x < kColumns; ++x) {
            TStone& field = state_.Field(x, y);
            if (level.Marks[MarkIndex(x, y)] == 1) {
                ChooseClearStone(x, y);
                ++state_.StonesOnBoard;
                field.SetMarkedStone(1);
                host_.DrawField(x, y);
                ++marked;
            } else {
                field.SetMarkedStone(0);
                field.Motif = EMPTY_FIELD;
            }
        }
    }
    state_.MarkedStonesLeft = marked;
}

// Lays on a marked CLEAR field the first pool stone (from a random start) that fits its
// laid neighbours without repeating one of their numbers; a JOKER when none does.
void GameRules::ChooseClearStone(int x, int y) {
    int32_t chosen = JOKER;
    const int start = random_.Random(kClearPoolStart);
    for (int k = 0; k < kClearPoolSearched - 1; ++k) {
        const int32_t candidate = clearPool_[(start + k) % kClearPoolSearched];
        const bool fits = FitTest(x, y, candidate);
        if (state_.NeighbourCount == 0) {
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
            const TStone& neighbour = state_.Field(nx, ny);
            if (neighbour.Occupied() && neighbour.StoneId == candidate) repeats = true;
        }
        if (!repeats) {
            chosen = candidate;
            break;
        }
    }
    state_.Field(x, y) = StoneTable()[chosen];
}

void GameRules::StartBoard() {
    ShuffleStock();
    state_.PreviousStone = 0;
    TStone& start = state_.Field(state_.StartX, state_.StartY);
    if (state_.Variant == CONSTRUCT && start.Motif == MARKED_FIELD) --state_.MarkedFieldsLeft;
    if (state_.Variant != CLEAR) {
        start = StoneTable()[JOKER];
        ++state_.StonesOnBoard;
        anim_.Joker = JokerFade{true, state_.StartX, state_.StartY, 0};
        state_.Busy.JokerFading = 1;
    }
    OfferFirstStone();
}

void GameRules::OfferFirstStone() {
    // Showing the offered stone includes the panel, so that the count of marked fields
    // or stones left is the new board's from the start.
    ShowOfferedStone();
    if (LevelClockApplies()) SwitchZeittimer(true);
    SwitchSekundenTimer(true);
    RestartSpeedGauge();
}

void GameRules::ClearBoard() {
    for (TStone& field : state_.Board) {
        field.Motif = EMPTY_FIELD;
        field.SetHintMark(0);
    }
}

void GameRules::AdvanceToNextLevel() {
    if (phase_ != GamePhase::LevelEnd) return;
    phase_ = GamePhase::Playing;
    state_.PlayHalted = 0;
    ClearBoard();
    host_.DrawBoardBackground();
    ++state_.LevelNumber;
    if (state_.PlayMode == LIMIT) {
        state_.LevelIndex += 2;
        if (state_.LevelIndex < 10) state_.LevelIndex = 22;
    } else {
        ++state_.LevelIndex;
    }
    DrawPanel();
    if (state_.Variant == CONSTRUCT) {
        if (state_.LevelIndex > kConstructLevels - 1) state_.LevelIndex = 0;
        SetUpConstructLevel();
    } else {
        if (state_.LevelIndex > kClearLevels - 1) state_.LevelIndex = 0;
        SetUpClearLevel();
    }
    StartBoard();
}

}  // namespace k3::rules
