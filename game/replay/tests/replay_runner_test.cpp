// The runner against the recorder without the program: games of every category played
// headless reproduce their claimed result; a game left waiting ends unfinished; the
// runner refuses what cannot be played.
#include "game/replay/replay_runner.h"

#include <gtest/gtest.h>

#include <functional>

#include "game/replay/replay_result.h"
#include "game/replay/tests/recorded_games.h"

namespace k3::replay {
namespace {

using testing::RecordedGameOptions;
using testing::RecordGame;

TEST(ReplayRunnerTest, HeadlessGamesOfEveryCategoryAreReproduced) {
    for (int mode = 1; mode <= 2; ++mode) {
        for (int variant = 1; variant <= 4; ++variant) {
            for (int difficulty = 1; difficulty <= 3; ++difficulty) {
                SCOPED_TRACE(std::to_string(mode) + "/" + std::to_string(variant) + "/" +
                             std::to_string(difficulty));
                // The seed variant*31 + difficulty*7 + mode differs for each of the 24
                // combinations, because 7*difficulty + mode stays between 8 and 23, below 31; for
                // example 1/1/1 gives 39.
                RecordedGameOptions options{variant, difficulty, mode,
                                            static_cast<uint32_t>(variant * 31 + difficulty * 7 + mode)};
                const records::Replay game = RecordGame(options);
                // The recorded game must have ended, so that the comparison also covers its
                // ending.
                ASSERT_NE(game.Claimed.Ending, records::ReplayEnding::Unfinished);
                const ReplayOutcome outcome = RunReplay(game);
                ASSERT_TRUE(outcome.Result) << outcome.Refusal;
                EXPECT_EQ(*outcome.Result, game.Claimed);
            }
        }
    }
}

TEST(ReplayRunnerTest, ALimitGameLeftAloneEndsByItsTime) {
    RecordedGameOptions options{rules::CLEAR, rules::MIDDEL, rules::LIMIT, 5};
    // Three moves, then the player lays nothing more, so only the clock can end the game.
    options.Moves = 3;
    const records::Replay game = RecordGame(options);
    EXPECT_EQ(game.Claimed.Ending, records::ReplayEnding::TimeUp);
    EXPECT_EQ(game.Claimed.PlayingSeconds, kLimitGameSeconds);
    const ReplayOutcome outcome = RunReplay(game);
    ASSERT_TRUE(outcome.Result) << outcome.Refusal;
    EXPECT_EQ(*outcome.Result, game.Claimed);
    // 2,700 s of 16 ms ticks: the last second comes before the last of them.
    EXPECT_GE(outcome.Ticks + 1, kLimitGameTicks);
    // A full LIMIT game stays within the default budget.
    EXPECT_LE(outcome.Ticks, kTickBudget);
}

TEST(ReplayRunnerTest, WhatCannotBePlayedIsRefusedWithItsReason) {
    RecordedGameOptions options{rules::CONSTRUCT, rules::MIDDEL, rules::LIMIT, 9};
    options.Moves = 30;
    const records::Replay recorded = RecordGame(options);
    // Removes the input of the given kind whose zero-based position among that kind is skip;
    // nothing changes if there are fewer.
    auto without = [](records::Replay& r, records::ReplayInputKind kind, size_t skip) {
        for (auto it = r.Inputs.begin(); it != r.Inputs.end(); ++it) {
            if (it->Kind == kind && skip-- == 0) {
                r.Inputs.erase(it);
                return;
            }
        }
    };
    struct Case {
        const char* Name;
        std::function<void(records::Replay&)> Change;
        uint32_t Budget;
        const char* Reason;
    };
    // Each case changes one thing in its copy of a good recording, and the refusal must contain
    // Reason. Dropping a LIMIT level second leaves a running clock short, as does dropping a
    // playing second. A pause followed by a second at tick 0 gives a second while the clock
    // stands. A budget of 1000 runs out long before the game ends.
    const std::vector<Case> cases = {
        {"other rules", [](records::Replay& r) { r.RulesVersion += 1; }, kTickBudget, "rules version"},
        {"a seed beyond the generator's", [](records::Replay& r) { r.Seed = uint64_t{1} << 40; },
         kTickBudget, "seed"},
        {"a LIMIT second held back (more time)",
         [&](records::Replay& r) { without(r, records::ReplayInputKind::LevelSecond, 10); },
         kTickBudget, "level clock missed a second"},
        {"a playing second held back",
         [&](records::Replay& r) { without(r, records::ReplayInputKind::PlayingSecond, 3); },
         kTickBudget, "playing-seconds clock missed a second"},
        {"a second while the clock stands",
         [](records::Replay& r) {
             // Both go in at tick 0, ahead of every recorded input, so the level second comes
             // right after the pause.
             r.Inputs.insert(r.Inputs.begin(), {{0, records::ReplayInputKind::Pause, 0, 0},
                                                {0, records::ReplayInputKind::LevelSecond, 0, 0}});
         },
         kTickBudget, "while it stands"},
        {"a budget too small", [](records::Replay&) {}, 1000, "not over within 1000 ticks"},
        {"a snapshot that holds no game",
         [](records::Replay& r) {
             // A default-constructed snapshot is expected to hold no game, so the start is
             // refused.
             r.Start = records::ReplayStart::FromSnapshot;
             r.Snapshot = records::SaveSlotWords{};
         },
         kTickBudget, "holds no game"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        records::Replay changed = recorded;
        c.Change(changed);
        const ReplayOutcome outcome = RunReplay(changed, c.Budget);
        // Every case must be refused, and none may yield a result.
        EXPECT_FALSE(outcome.Result);
        EXPECT_NE(outcome.Refusal.find(c.Reason), std::string::npos) << outcome.Refusal;
    }
}

TEST(ReplayRunnerTest, AGameThatStopsWithoutAnEndIsUnfinishedOrRefused) {
    RecordedGameOptions options{rules::CLASSIC, rules::EENVOUDIG, rules::NORMAL, 13};
    options.Moves = 12;
    records::Replay game = RecordGame(options);
    // The recording of a player who stopped: everything after the twelfth move is gone.
    size_t moves = 0;
    // Cuts the recording right after the twelfth LayStone or GiveBack, dropping every later input,
    // clock seconds included.
    for (size_t i = 0; i < game.Inputs.size(); ++i) {
        const auto kind = game.Inputs[i].Kind;
        if (kind == records::ReplayInputKind::LayStone || kind == records::ReplayInputKind::GiveBack) {
            if (++moves == 12) {
                game.Inputs.resize(i + 1);
                break;
            }
        }
    }
    // The playing seconds still run while the player thinks; the rest of them is cut.
    const ReplayOutcome cut = RunReplay(game);
    EXPECT_FALSE(cut.Result) << "a running clock without its seconds is refused";
    EXPECT_NE(cut.Refusal.find("missed a second"), std::string::npos) << cut.Refusal;

    // Paused after the last move (the program was left there): the clocks stand, the
    // game waits for its player and ends unfinished with the score it has.
    game.Inputs.push_back({game.Inputs.back().Tick, records::ReplayInputKind::Pause, 0, 0});
    // The pause shares the last input's tick, so it is handed together with that input before any
    // further tick runs.
    const ReplayOutcome paused = RunReplay(game);
    ASSERT_TRUE(paused.Result) << paused.Refusal;
    EXPECT_EQ(paused.Result->Ending, records::ReplayEnding::Unfinished);
    // A score above zero shows that the twelve moves still counted.
    EXPECT_GT(paused.Result->Score, 0);
}

}  // namespace
}  // namespace k3::replay
