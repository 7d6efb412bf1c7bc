// The game's journal: records what decides each game (its seed and category, or the
// snapshot it was resumed from; the settings the rules consult; every input with the rules
// tick it came at, the seconds of both clocks among them) into a replay, and gives each
// new or resumed game a seed of its own so that the replay can start the same game.
//
// The first game of a run plays with the program's own seed, so a run plays exactly as
// it did before games were recorded; each later game gets the next seed of a fixed
// sequence. A game that is over leaves its finished replay for the highscore table.
#pragma once

#include <cstdint>
#include <optional>

#include "game/replay/play_journal.h"
#include "game/rules/game_rules.h"
#include "game/rules/random.h"
#include "records/replay_file.h"

namespace k3::replay {

class InputRecorder final : public PlayJournal {
  public:
    InputRecorder(const rules::GameRules& rules, rules::SeededRandom& random,
                  const rules::RulesHost& host)
        : rules_(rules), random_(random), host_(host) {}

    bool PlayerPlays() const override { return true; }
    void ProgramSeeded(uint32_t seed) override;
    void NewGameStarting() override;
    void SlotLoaded(const records::SaveSlotWords& slot) override;
    void BossSlotResumed(const records::SaveSlotWords& slot) override;
    void RulesTick() override;
    void StonePressed(int column, int row) override;
    void GivingBack() override { Record(records::ReplayInputKind::GiveBack); }
    void Pausing() override { Record(records::ReplayInputKind::Pause); }
    void Continuing() override { Record(records::ReplayInputKind::Continue); }
    void LevelNoticeClosed() override { Record(records::ReplayInputKind::ConfirmNotice); }
    void FocusLost() override { Record(records::ReplayInputKind::FocusLost); }
    void ClockSecond(rules::PlayClock clock) override;
    bool GameOverNoticeClosed() override;

    // A game is being recorded (started or resumed, not over, not too long to keep).
    bool Recording() const { return recording_; }
    // The replay of the game that ended last, with its result as claimed, once; empty
    // when there is none (or the game outgrew a replay).
    std::optional<records::Replay> TakeFinishedGame();

  private:
    // A new recording with the next seed, which the random source gets now.
    void Begin(records::ReplayStart start);
    void Record(records::ReplayInputKind kind, uint8_t first = 0, uint8_t second = 0);
    // A changed stone-animation option is recorded before the input it comes with.
    void NoteSettings();

    const rules::GameRules& rules_;
    rules::SeededRandom& random_;
    const rules::RulesHost& host_;
    uint32_t nextSeed_ = 1;
    bool recording_ = false;
    uint32_t ticks_ = 0;
    bool animationOn_ = true;
    records::Replay game_;
    std::optional<records::Replay> finished_;
};

// The seed after `seed` in the sequence of a run's game seeds.
uint32_t NextGameSeed(uint32_t seed);

}  // namespace k3::replay
