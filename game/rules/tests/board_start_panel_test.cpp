// The panel at the start of a board: it must show the new board's count of marked fields
// (CONSTRUCT) or marked stones (CLEAR) before the first stone is laid, at the start of a
// game and of every further level.
#include <gtest/gtest.h>

#include "game/rules/test_state.h"
#include "game/rules/tests/test_support.h"

namespace k3::rules {
namespace {

// Remembers what the panel's "remaining" number would show at each panel report.
class PanelRecordingHost : public RecordingHost {
  public:
    const TGameState* State = nullptr;
    std::vector<int32_t> RemainingShown;

    void PanelChanged() override {
        RecordingHost::PanelChanged();
        RemainingShown.push_back(State->Variant == CLEAR ? State->MarkedStonesLeft
                                                         : State->MarkedFieldsLeft);
    }
};

struct BoardStartPanel : public ::testing::Test {
    PanelRecordingHost host;
    ScriptedRandom random;
    GameRules rules{host, random};
    TGameState& s = k3::rules::RulesTestState::Of(rules);

    BoardStartPanel() { host.State = &s; }
    void NewGame(int32_t variant) {
        s.Variant = variant;
        s.Difficulty = EENVOUDIG;
        s.PlayMode = NORMAL;
        rules.NewGame();
    }
};

TEST_F(BoardStartPanel, ANewGameShowsTheMarkedCountOfItsFirstLevel) {
    struct Case {
        int32_t Variant;
        int32_t Remaining;  // row 0 of the level table
    };
    // CONSTRUCT row 0 marks ten fields of row 2, one of them the joker's start field;
    // CLEAR row 0 lays ten marked stones.
    for (const Case& c : {Case{CONSTRUCT, 9}, Case{CLEAR, 10}}) {
        SCOPED_TRACE(c.Variant);
        host.RemainingShown.clear();
        NewGame(c.Variant);
        ASSERT_FALSE(host.RemainingShown.empty());
        EXPECT_EQ(host.RemainingShown.back(), c.Remaining);
    }
}

TEST_F(BoardStartPanel, TheNextLevelShowsItsOwnCountBeforeAnyStoneIsLaid) {
    NewGame(CONSTRUCT);
    while (!rules.AnimationsIdle()) rules.Tick();
    GameRulesTestAccess::EndLevelNow(rules);
    host.RemainingShown.clear();
    rules.AdvanceToNextLevel();
    ASSERT_FALSE(host.RemainingShown.empty());
    // CONSTRUCT row 1 marks four fields of row 6; its start field (5, 5) is not marked.
    EXPECT_EQ(s.LevelIndex, 1);
    EXPECT_EQ(host.RemainingShown.back(), 4);
    EXPECT_EQ(host.RemainingShown.back(), s.MarkedFieldsLeft);
}

}  // namespace
}  // namespace k3::rules
