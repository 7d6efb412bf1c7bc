// The road by which play reaches the rules, as far as a replay is concerned. The screens
// and the program tell the journal of each input just before they hand it to the rules,
// and of each tick of the rules just before it runs. The game keeps an InputRecorder as
// its journal; a replay that is watched keeps a ReplayFeed, which brings the replay's
// inputs itself and keeps the player's and the wall clock's away from the rules.
#pragma once

#include <cstdint>

#include "game/rules/host.h"
#include "records/save_slot.h"

namespace k3::replay {

class PlayJournal {
  public:
    virtual ~PlayJournal() = default;

    // False while a replay plays: the player's input to the board, the pause key, the
    // loss of the focus and the wall clock's seconds do not reach the rules then.
    virtual bool PlayerPlays() const = 0;

    // The program's random source was seeded at start-up.
    virtual void ProgramSeeded(uint32_t seed) = 0;
    // Just before the rules start a new game (its category already chosen).
    virtual void NewGameStarting() = 0;
    // Just after the rules loaded save slot `slot` (from the list) or resumed the boss-key
    // slot at a start; `slot` holds the words as they were before.
    virtual void SlotLoaded(const records::SaveSlotWords& slot) = 0;
    virtual void BossSlotResumed(const records::SaveSlotWords& slot) = 0;

    // Just before the rules' frame tick (the game screen's, also behind a notice).
    virtual void RulesTick() = 0;

    // Just before the input reaches the rules.
    virtual void StonePressed(int column, int row) = 0;
    virtual void GivingBack() = 0;
    virtual void Pausing() = 0;
    virtual void Continuing() = 0;
    virtual void LevelNoticeClosed() = 0;
    virtual void FocusLost() = 0;
    virtual void ClockSecond(rules::PlayClock clock) = 0;
    // The game-over notice has left: the game is over. False when the program is to end
    // here instead of entering the result (a watched replay).
    virtual bool GameOverNoticeClosed() = 0;
};

}  // namespace k3::replay
