// Shared pieces of the rules tests: a generator with scripted answers, access to the
// steps of the rules that have no entry point of their own, and a fixture that sets up
// boards by hand.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "game/rules/autoplay/recording_host.h"
#include "game/rules/game_rules.h"
#include "game/rules/test_state.h"

namespace k3::rules {

// Answers Random(n) from a script first, then from a seeded generator. Records every n
// asked for, so that tests can check the order of the draws.
class ScriptedRandom : public RandomSource {
  public:
    std::deque<int> Script;
    std::vector<int> Asked;

    int Random(int n) override {
        Asked.push_back(n);
        if (!Script.empty()) {
            const int value = Script.front();
            Script.pop_front();
            EXPECT_TRUE(value >= 0 && value < n)
                << "scripted " << value << " for Random(" << n << ")";
            return value;
        }
        return fallback_.Random(n);
    }
    void Expect(std::initializer_list<int> values) {
        Script.assign(values.begin(), values.end());
        Asked.clear();
    }

  private:
    SeededRandom fallback_{12345};
};

class GameRulesTestAccess {
  public:
    static void ChooseNextStone(GameRules& r, bool afterGiveBack) {
        r.stock_.ChooseNextStone(afterGiveBack);
    }
    static void PutBackOfferedStone(GameRules& r) { r.stock_.PutBackOfferedStone(); }
    static void ShuffleStock(GameRules& r) { r.stock_.Shuffle(); }
    static void AfterMoveChecks(GameRules& r) { r.flow_.AfterMoveChecks(); }
    static void ChooseClearStone(GameRules& r, int x, int y) { r.flow_.ChooseClearStone(x, y); }
    static std::array<int32_t, 151>& ClearPool(GameRules& r) { return r.flow_.clearPool_; }
    static void EndLevelNow(GameRules& r) { r.flow_.LevelEnd(); }
    static void ReportPanel(GameRules& r) { r.clocks_.ReportPanel(); }
};

struct RulesFixture : public ::testing::Test {
    RecordingHost host;
    ScriptedRandom random;
    GameRules rules{host, random};
    TGameState& s = RulesTestState::Of(rules);

    // A new game; the starting joker's fade is run to its end.
    void StartGame(int32_t variant, int32_t difficulty = EENVOUDIG, int32_t mode = NORMAL) {
        s.Variant = variant;
        s.Difficulty = difficulty;
        s.PlayMode = mode;
        rules.NewGame();
        Settle();
    }
    // Runs frame ticks until no animation is busy and no label shows.
    int Settle(int limit = 5000) {
        int ticks = 0;
        while (!rules.AnimationsIdle() && ticks < limit) {
            rules.Tick();
            ++ticks;
        }
        EXPECT_LT(ticks, limit) << "animations never ended";
        return ticks;
    }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) rules.Tick();
    }
    // Empties every field (no marks) and the counters.
    void EmptyBoard() {
        for (TStone& field : s.Board) field = TStone{};
        s.StonesOnBoard = 0;
        s.MarkedFieldsLeft = 0;
        s.MarkedStonesLeft = 0;
    }
    // Lays stone `stone` directly and counts it.
    void Put(int x, int y, int32_t stone, bool markedStone = false) {
        s.Field(x, y) = StoneTable()[stone];
        s.Field(x, y).SetMarkedStone(markedStone ? 1 : 0);
        ++s.StonesOnBoard;
        if (markedStone) ++s.MarkedStonesLeft;
    }
    // Makes `stone` the offered stone: a normal stone as the stock stone at StockPos.
    void Offer(int32_t stone) {
        if (stone < kNormalStones) {
            s.Stock[s.StockPos] = stone;
            s.CurrentStone = s.StockPos;
        } else {
            s.CurrentStone = stone;
        }
    }
    int OccupiedFields() const {
        int n = 0;
        for (const TStone& field : s.Board) n += field.Occupied() ? 1 : 0;
        return n;
    }
};

// Normal stone of colour c (1..6) and motif m (1..12).
inline int32_t Normal(int colour, int motif) {
    return (colour - 1) * 12 + (motif - 1);
}

}  // namespace k3::rules
