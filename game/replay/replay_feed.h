// The journal of a replay that is watched in the game window: the replay's inputs reach
// the rules at their ticks instead of the player's, and its clock seconds instead of the
// wall clock's. The program starts the replayed game (StartGame) through its own screens
// and carries out what only it can: closing the level-end notice as its button does,
// switching the stone animation, ending when the game is over.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/replay/play_journal.h"
#include "game/rules/game_rules.h"
#include "game/rules/random.h"
#include "records/replay_file.h"

namespace k3::replay {

struct FeedActions {
    std::function<void()> CloseLevelNotice;        // as the notice's button does
    std::function<void(bool on)> SetStoneAnimation;  // for this run only
    std::function<void()> End;                       // the game is over: the program ends
};

class ReplayFeed final : public PlayJournal {
  public:
    ReplayFeed(rules::GameRules& rules, rules::SeededRandom& random, records::Replay replay)
        : rules_(rules), random_(random), replay_(std::move(replay)) {}

    void SetActions(FeedActions actions) { actions_ = std::move(actions); }
    const records::Replay& Game() const { return replay_; }
    // Every input has reached the rules.
    bool Finished() const { return next_ >= replay_.Inputs.size(); }
    uint32_t TicksDone() const { return ticks_; }

    bool PlayerPlays() const override { return false; }
    void ProgramSeeded(uint32_t) override {}
    // The replay's seed, just before the program's new game of the replay's category.
    void NewGameStarting() override;
    void SlotLoaded(const records::SaveSlotWords&) override {}
    void BossSlotResumed(const records::SaveSlotWords&) override {}
    void RulesTick() override;
    void StonePressed(int, int) override {}
    void GivingBack() override {}
    void Pausing() override {}
    void Continuing() override {}
    // The notice closed as the replay asked: the replay's ticks go on.
    void LevelNoticeClosed() override { awaitingNotice_ = false; }
    void FocusLost() override {}
    void ClockSecond(rules::PlayClock) override {}
    bool GameOverNoticeClosed() override;

  private:
    rules::GameRules& rules_;
    rules::SeededRandom& random_;
    records::Replay replay_;
    FeedActions actions_;
    size_t next_ = 0;
    uint32_t ticks_ = 0;
    // The level-end notice slides away before the rules go on; the replay's ticks wait.
    bool awaitingNotice_ = false;
};

}  // namespace k3::replay
